/*
 * Loads the strings and the UI package at start-up and hands the interface to the engine.
 * install_screens gathers the problems of both loads, puts them with the stage into one Screens
 * object, provides that as the strings service, installs its stage and registers two classes by
 * name. screen_problems finds the same object again through the service, so it has something to
 * report only after install_screens has run on that engine.
 */
#include "ui/screen_setup.hpp"

#include "platform/ui/package.hpp"
#include "platform/ui/ui_panel.hpp"
#include "ui/layout_requirements.hpp"
#include "ui/tutorial.hpp"
#include "ui/ui_game.hpp"
#include "world/ui_strings.hpp"

namespace {

constexpr std::string_view kStringsFile = "Data/语言_英文";
constexpr std::string_view kPackage = "UI/package";

platform::ui::Strings parse_strings(std::string_view file, std::string_view xml,
                                    platform::engine::Log& log) {
  platform::ui::Problems problems;
  auto strings = platform::ui::Strings::parse(xml, file, problems);
  for (const auto& problem : problems) log.error("{}", problem.text());
  return strings;
}

// The interface of one run: the stage, and the way by which the world owner's strings file
// reaches it at start-up.
class Screens : public world::UiStrings {
 public:
  Screens(platform::ui::Package package, platform::ui::Strings strings, platform::engine::Log& log,
          std::vector<std::string> package_problems)
      : stage(std::move(package), std::move(strings)),
        package_problems(std::move(package_problems)),
        log_(log) {}

  // Problems in a file set here go to the log only and do not join package_problems.
  void set_strings_source(std::string_view file, std::string_view xml) override {
    stage.set_strings(parse_strings(file, xml, log_));
  }

  platform::ui::Stage stage;
  std::vector<std::string> package_problems;

 private:
  platform::engine::Log& log_;
};

}  // namespace

void install_screens(platform::engine::Engine& engine) {
  auto& log = engine.log();
  platform::ui::Problems found;
  platform::ui::Strings strings;
  // Comes before the package load, which is given these strings; they are moved into Screens only
  // after that.
  if (auto xml = engine.resources().load_text(kStringsFile))
    strings = platform::ui::Strings::parse(*xml, "Data/语言_英文.xml", found);
  auto load = platform::ui::load_package(engine.resources(), kPackage, &strings);
  found.insert(found.end(), load.problems.begin(), load.problems.end());
  std::vector<std::string> problems;
  for (const auto& problem : found) {
    log.error("{}", problem.text());
    problems.push_back(problem.text());
  }

  auto screens = std::make_shared<Screens>(std::move(load.package), std::move(strings), log,
                                           std::move(problems));
  engine.provide<world::UiStrings>(*screens);
  // The stage's owner keeps the whole of the screens alive.
  platform::ui::install_stage(engine,
                              std::shared_ptr<platform::ui::Stage>(screens, &screens->stage));
  engine.registry().add<UI_Game>("UI_Game");
  engine.registry().add<UI_引导>("UI_引导");
}

std::vector<std::string> screen_problems(platform::engine::Engine& engine) {
  // A null service or one of another type gives an empty list, the same answer as for a package
  // without problems.
  const auto* screens = dynamic_cast<const Screens*>(engine.service<world::UiStrings>());
  if (!screens) return {};
  std::vector<std::string> problems = screens->package_problems;
  // The layout is checked anew on each call, and its lines follow the ones kept from loading.
  for (auto& line : check_layout(screens->stage.package())) problems.push_back(std::move(line));
  return problems;
}
