/*
 * Flattens the scene first, because the world panels and the camera that places them are read from
 * that result. The panels' commands are then added before the main view's, and without a stage
 * only the scene is built.
 */
#include "frontend/bridge/frame_builder.hpp"

namespace frontend::bridge {

FrameBuilder::FrameBuilder(platform::engine::Engine& engine, platform::ui::Stage* stage)
    : engine_(engine), stage_(stage), scene_(engine.registry()) {
  // The icons exist exactly when the stage does, so build() may dereference them once it has
  // checked the stage.
  if (stage_) icons_.emplace(stage_->package().icons());
}

void FrameBuilder::build(const DesignViewport& viewport, GLuint atlas, UiCommandWriter& out) {
  scene_.build(engine_.scene());
  if (!stage_) return;
  add_world_panels(viewport, atlas, out);
  items_.clear();
  platform::ui::append_draw_list(stage_->main_view(), stage_->package().icons(), items_);
  append_items(out, items_, *icons_, atlas);
}

void FrameBuilder::add_world_panels(const DesignViewport& viewport, GLuint atlas,
                                    UiCommandWriter& out) {
  const glm::vec2 drawable(viewport.drawable);
  for (const WorldPanel& panel : scene_.panels()) {
    const glm::vec3 at = screen_point(scene_.view().camera, panel.position, drawable);
    if (at.z < 0.0f || at.z > 1.0f) continue;
    // Laid out at its own rectangle, the panel is moved to stand centred on its object.
    const platform::ui::Rect& r = panel.root->rect();
    const glm::vec2 foot = viewport.to_design(glm::vec2(at));
    // A panel at (10, 20) sized 100 by 40 has its bottom centre at (60, 60); for a foot at (300,
    // 200) the offset is (240, 140).
    const glm::vec2 offset = foot - glm::vec2(r.x + 0.5f * r.w, r.y + r.h);
    // The buffer is shared by the panels and the main view; uncleared, earlier items would be
    // added again at this offset.
    items_.clear();
    platform::ui::append_draw_list(*panel.root, stage_->package().icons(), items_);
    append_items(out, items_, *icons_, atlas, offset);
  }
}

}  // namespace frontend::bridge
