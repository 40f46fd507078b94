#include "app/startup_check.hpp"

#include <algorithm>

#include "data/table_check.hpp"
#include "ui/screen_setup.hpp"
#include "ui/tutorial.hpp"
#include "ui/ui_game.hpp"
#include "world/game_init.hpp"
#include "world/world_check.hpp"

namespace app {

namespace engine = platform::engine;
namespace fs = std::filesystem;

namespace {

// Whether a component of one of the classes is on the object or below it.
template <class... Classes>
bool holds(const engine::SceneObject& object) {
  for (const auto& component : object.components())
    if ((dynamic_cast<const Classes*>(component.get()) || ...)) return true;
  for (const engine::SceneObject* child : object.children())
    if (holds<Classes...>(*child)) return true;
  return false;
}

template <class... Classes>
bool any_holds(const std::vector<engine::SceneObject*>& roots) {
  return std::any_of(roots.begin(), roots.end(),
                     [](const engine::SceneObject* root) { return holds<Classes...>(*root); });
}

}  // namespace

std::vector<std::string> asset_paths_in(const fs::path& root, const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root / folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    auto relative = fs::relative(it->path(), root, ec);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<std::string> template_problems(engine::Engine& engine) {
  std::vector<std::string> problems;
  for (const auto& path : asset_paths_in(engine.resources().root(), "Prefab")) {
    auto errors = engine.check_template(path, [&](engine::SceneObject& root) {
      for (auto& line : engine.check_animators({&root})) problems.push_back(std::move(line));
    });
    problems.insert(problems.end(), errors.begin(), errors.end());
  }
  return problems;
}

engine::LoadReport load_game_scene(engine::Engine& engine, std::string_view scene) {
  return engine.load_scene(scene, [&engine](engine::LoadReport& report) {
    // The tables judge the record and the templates are made during play: either damaged, the
    // run would lower what the player owns or stop half way.
    const bool scene_whole = report.errors.empty();
    if (any_holds<GameInit>(report.roots))
      for (auto& line : data::validate_tables(engine.resources()))
        report.errors.push_back(std::move(line));
    for (auto& line : template_problems(engine)) report.errors.push_back(std::move(line));
    // A scene that did not load whole is no scene to play.
    if (!scene_whole) return false;
    for (auto& line : world::check_world(engine, report.roots, world::Owners::at_most_one))
      report.errors.push_back(std::move(line));
    // The chain hands goods over at points its animations mark.
    for (auto& line : engine.check_animators(report.roots))
      report.errors.push_back(std::move(line));
    if (any_holds<UI_Game, UI_引导>(report.roots))
      for (auto& line : screen_problems(engine)) report.errors.push_back(std::move(line));
    return report.errors.empty();
  });
}

}  // namespace app
