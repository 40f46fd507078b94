/*
 * Loads a scene and checks it in a callback that works on the loaded roots. Problems found are
 * added to the report's errors, and the callback accepts the scene only if that list is still
 * empty at the end.
 */
#include "app/startup_check.hpp"

#include "ui/screen_setup.hpp"
#include "ui/tutorial.hpp"
#include "ui/ui_game.hpp"
#include "world/world_check.hpp"

namespace app {

namespace engine = platform::engine;

namespace {

bool holds_screens(const engine::SceneObject& object) {
  for (const auto& component : object.components())
    if (dynamic_cast<const UI_Game*>(component.get()) ||
        dynamic_cast<const UI_引导*>(component.get()))
      return true;
  for (const engine::SceneObject* child : object.children())
    if (holds_screens(*child)) return true;
  return false;
}

}  // namespace

engine::LoadReport load_game_scene(engine::Engine& engine, std::string_view scene) {
  return engine.load_scene(scene, [&engine](engine::LoadReport& report) {
    // A scene that did not load whole is no scene to play.
    if (!report.errors.empty()) return false;
    // A failed check does not stop the ones after it, so one report lists the problems of them
    // all.
    for (auto& line : world::check_world(engine, report.roots, world::Owners::at_most_one))
      report.errors.push_back(std::move(line));
    // The chain hands goods over at points its animations mark.
    for (auto& line : engine.check_animators(report.roots))
      report.errors.push_back(std::move(line));
    // Screens are checked only if some object under the roots holds one, so a scene without UI is
    // not refused on their account.
    const bool screens =
        std::any_of(report.roots.begin(), report.roots.end(),
                    [](const engine::SceneObject* root) { return holds_screens(*root); });
    if (screens)
      for (auto& line : screen_problems(engine)) report.errors.push_back(std::move(line));
    return report.errors.empty();
  });
}

}  // namespace app
