#pragma once
// One frame's values for the renderers, from the game as it stands: the scene flattened, then
// the interface's commands (the panels floating in the world, then the screen over them). No
// GL work, so the benchmarks measure it on its own; the icons' texture is the caller's.

#include <optional>
#include <vector>

#include "frontend/bridge/interface_commands.hpp"
#include "frontend/bridge/scene_snapshot.hpp"
#include "frontend/design_viewport.hpp"
#include "frontend/ui_command_writer.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/stage.hpp"

namespace frontend::bridge {

class FrameBuilder {
 public:
  // The stage may be null (a scene without an interface).
  FrameBuilder(platform::engine::Engine& engine, platform::ui::Stage* stage);

  // `atlas` is the texture made of icons()->atlas().
  void build(const DesignViewport& viewport, GLuint atlas, UiCommandWriter& out);

  const SceneSnapshot& scene() const { return scene_; }
  // The package's icons painted; null without a stage.
  const PackageIcons* icons() const { return icons_ ? &*icons_ : nullptr; }

 private:
  void add_world_panels(const DesignViewport& viewport, GLuint atlas, UiCommandWriter& out);

  platform::engine::Engine& engine_;
  platform::ui::Stage* stage_;
  SceneSnapshot scene_;
  std::optional<PackageIcons> icons_;
  std::vector<platform::ui::DrawItem> items_;
};

}  // namespace frontend::bridge
