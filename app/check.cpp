#include "app/check.hpp"

#include <cstdio>
#include <filesystem>

#include "app/game_setup.hpp"
#include "data/table_check.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/package.hpp"
#include "platform/ui/strings.hpp"
#include "ui/layout_requirements.hpp"
#include "world/world_check.hpp"

namespace app {

namespace fs = std::filesystem;
namespace engine = platform::engine;

// Resource paths of every file below a folder of the assets, without the extension.
static std::vector<std::string> assets_in(const fs::path& root, const std::string& folder) {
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

std::vector<std::string> check_assets(const Options& options) {
  engine::Engine e(engine::EngineConfig{options.assets, {}, COCOA_VERSION});
  e.log().set_stderr_level(engine::LogLevel::off);
  register_game(e);
  std::vector<std::string> problems;
  engine::ResourceStore tables(options.assets, e.log());
  problems = data::validate_tables(tables);
  platform::ui::Problems ui_problems;
  platform::ui::Strings strings;
  if (auto xml = tables.try_load_text("Data/语言_英文", nullptr))
    strings = platform::ui::Strings::parse(*xml, "Data/语言_英文.xml", ui_problems);
  else
    problems.push_back("Data/语言_英文.xml: missing");
  auto package = platform::ui::load_package(tables, "UI/package", &strings);
  for (const auto& p : ui_problems) problems.push_back(p.text());
  for (const auto& p : package.problems) problems.push_back(p.text());
  for (auto& line : check_layout(package.package)) problems.push_back(std::move(line));
  auto report = e.load_scene(options.scene);
  problems.insert(problems.end(), report.errors.begin(), report.errors.end());
  if (!report.roots.empty()) {
    auto world = world::check_world(e);
    problems.insert(problems.end(), world.begin(), world.end());
  }
  for (const auto& path : assets_in(e.resources().root(), "Prefab")) {
    auto errors = e.check_template(path);
    problems.insert(problems.end(), errors.begin(), errors.end());
  }
  for (const auto& path : assets_in(e.resources().root(), "Animations")) {
    e.log().clear_capture();
    e.log().set_capture(engine::LogLevel::error);
    e.animator_asset(path);
    for (const auto& line : e.log().captured()) problems.push_back(line.text);
  }
  return problems;
}

int run_check(const Options& options) {
  auto problems = check_assets(options);
  for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "check: %zu problem%s\n", problems.size(),
                 problems.size() == 1 ? "" : "s");
    return 1;
  }
  std::fprintf(stderr, "check: assets are fine\n");
  return 0;
}

}  // namespace app
