/*
 * Ties a scene object's life to a view: creation takes the main view or makes a copy, and
 * destruction gives a copy back.
 */
#include "platform/ui/ui_panel.hpp"

#include "platform/engine/engine.hpp"

namespace platform::ui {

void UIPanel::declare(engine::Declaration<UIPanel>& d) {
  d.field("view", &UIPanel::view);
  d.field("main", &UIPanel::main);
}

void UIPanel::on_created() {
  Stage* stage = engine().service<Stage>();
  if (!stage) {
    engine().log().error("{}: UIPanel without an interface stage", object().path());
    return;
  }
  if (main) {
    // stage_ stays null here, so on_destroyed leaves the main view alone.
    root_ = &stage->main_view();
    return;
  }
  root_ = stage->create_view(view);
  if (!root_) {
    engine().log().error("{}: UIPanel: the UI package has no view \"{}\"", object().path(), view);
    return;
  }
  stage_ = stage;
}

void UIPanel::on_destroyed() {
  if (stage_ && root_) stage_->destroy_view(root_);
  root_ = nullptr;
  stage_ = nullptr;
}

void install_stage(engine::Engine& engine, std::shared_ptr<Stage> stage) {
  engine.registry().add<UIPanel>("UIPanel");
  engine.provide<Stage>(*stage);
  // The hook owns the shared pointer, which keeps the stage provided above alive.
  engine.add_frame_hook([stage = std::move(stage)](float dt) { stage->advance(dt); });
}

}  // namespace platform::ui
