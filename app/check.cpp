#include "app/check.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "app/game_setup.hpp"
#include "app/startup_check.hpp"
#include "data/table_check.hpp"
#include "frontend/bridge/sound_director.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/package.hpp"
#include "platform/ui/strings.hpp"
#include "ui/layout_requirements.hpp"
#include "world/languages.hpp"
#include "world/world_check.hpp"

namespace app {

namespace fs = std::filesystem;
namespace engine = platform::engine;

namespace {

// Every sound the game names in its assets (the package's click, each button's own, the music)
// and every sound file of the folder, by name.
std::set<std::string> sounds_of(const platform::ui::Package& package, const fs::path& root) {
  std::set<std::string> sounds = {std::string(frontend::bridge::music_object_name)};
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root / "Audio", ec))
    if (entry.is_regular_file()) sounds.insert(entry.path().stem().string());
  if (!package.click_sound().empty()) sounds.insert(package.click_sound());
  for (const auto& name : package.view_names())
    if (auto view = package.instantiate(name, nullptr))
      for (const auto* button : view->buttons)
        if (!button->sound().empty()) sounds.insert(button->sound());
  return sounds;
}

}  // namespace

std::vector<std::string> check_assets(const Options& options) {
  engine::Engine e(engine::EngineConfig{options.assets, {}, COCOA_VERSION});
  e.log().set_stderr_level(engine::LogLevel::off);
  // From the very start, so that nothing read on the way is missed.
  e.log().set_capture(engine::LogLevel::error);
  register_game(e);
  std::vector<std::string> problems;
  engine::ResourceStore tables(options.assets, e.log());
  problems = data::validate_tables(tables);
  platform::ui::Problems ui_problems;
  // Every language's words, and what each translation lacks of the English.
  platform::ui::Strings strings;
  std::string error;
  for (const world::Language& language : world::languages()) {
    const std::string file = std::string(language.strings_file) + ".xml";
    const auto xml = tables.try_load_text(language.strings_file, &error);
    if (!xml) {
      problems.push_back(error);
      continue;
    }
    auto words = platform::ui::Strings::parse(*xml, file, ui_problems);
    if (&language == &world::english())
      strings = std::move(words);
    else
      for (auto& p : platform::ui::translation_problems(strings, words, file))
        ui_problems.push_back(std::move(p));
  }
  auto package = platform::ui::load_package(tables, "UI/package", &strings);
  for (const auto& p : ui_problems) problems.push_back(p.text());
  for (const auto& p : package.problems) problems.push_back(p.text());
  for (auto& line : check_layout(package.package)) problems.push_back(std::move(line));
  for (const auto& sound : sounds_of(package.package, tables.root())) {
    if (!frontend::bridge::read_sound_asset(tables, sound, error))
      problems.push_back("sound \"" + sound + "\": " + error);
  }

  // Built and looked at, never placed: no component of a check starts, so nothing of a run
  // (a record, a frame) happens in one.
  auto report = e.load_scene(options.scene, [&](engine::LoadReport& loaded) {
    if (!loaded.roots.empty())
      for (auto& line : world::check_world(e, loaded.roots))
        loaded.errors.push_back(std::move(line));
    for (auto& line : e.check_animators(loaded.roots)) loaded.errors.push_back(std::move(line));
    return false;
  });
  problems.insert(problems.end(), report.errors.begin(), report.errors.end());
  for (auto& line : template_problems(e)) problems.push_back(std::move(line));
  // The folder's files too, whether named or not.
  for (const auto& path : asset_paths_in(e.resources().root(), "Animations"))
    for (auto& line : e.check_animator_asset(path)) problems.push_back(std::move(line));

  // Whatever else was logged as an error on the way is a problem too; each is told once.
  for (const auto& line : e.log().captured()) problems.push_back(line.text);
  std::vector<std::string> once;
  for (auto& line : problems)
    if (std::find(once.begin(), once.end(), line) == once.end()) once.push_back(std::move(line));
  return once;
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
