/*
 * Builds the interface of a run and hands it to the engine. install_screens() reads the English
 * strings, loads the package against them and makes one Screens object holding the stage, the
 * current language and the problems found; the engine gets it as two services and as the installed
 * stage. New words, whether passed to set_strings_source() or loaded by set_language(), take one
 * path: parse, fill the gaps from English, replace the stage's strings. screen_problems() later
 * finds the object through its service and adds the layout check to the stored problems.
 */
#include "ui/screen_setup.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/ui/package.hpp"
#include "platform/ui/ui_panel.hpp"
#include "ui/layout_requirements.hpp"
#include "ui/tutorial.hpp"
#include "ui/ui_game.hpp"
#include "world/ui_strings.hpp"

namespace {

constexpr std::string_view kPackage = "UI/package";

std::string xml_file(std::string_view strings_file) {
  return std::string(strings_file) + ".xml";
}

// A file that does not load gives empty strings and adds nothing to `problems`.
platform::ui::Strings read_strings(platform::engine::Engine& engine, std::string_view file,
                                   platform::ui::Problems& problems) {
  const auto xml = engine.resources().load_text(file);
  return xml ? platform::ui::Strings::parse(*xml, xml_file(file), problems)
             : platform::ui::Strings();
}

// The interface of one run: the stage, the language it speaks, and the way by which the world
// owner's strings file reaches it at start-up. Words a language lacks are English ones.
class Screens : public world::UiStrings, public ScreenLanguage {
 public:
  // Members are initialised in declaration order, so `stage` reads `english` before it is moved
  // into `english_`; declaring `english_` above `stage` would hand the stage moved-from strings.
  Screens(platform::engine::Engine& engine, platform::ui::Package package,
          platform::ui::Strings english, const world::Language& language,
          std::vector<std::string> package_problems)
      : stage(std::move(package), english),
        package_problems(std::move(package_problems)),
        engine_(engine),
        english_(std::move(english)),
        language_(&language) {}

  std::string_view strings_file() const override { return language_->strings_file; }

  void set_strings_source(std::string_view file, std::string_view xml) override {
    platform::ui::Problems problems;
    auto strings = platform::ui::Strings::parse(xml, xml_file(file), problems);
    for (const auto& problem : problems) engine_.log().error("{}", problem.text());
    // Gaps are filled before the stage gets the strings. Missing texts are one warning together,
    // while each parse problem is an error of its own.
    if (const auto missing = strings.fill_from(english_); !missing.empty())
      engine_.log().warning("{}: {} text{} shown in English, not translated: {}", xml_file(file),
                            missing.size(), missing.size() == 1 ? "" : "s",
                            fmt::join(missing, ", "));
    stage.set_strings(std::move(strings));
  }

  const world::Language& language() const override { return *language_; }
  const platform::ui::Strings& english() const override { return english_; }

  // The choice is stored before the file is read; if the file does not load, the stage keeps the
  // words it had.
  void set_language(const world::Language& language) override {
    language_ = &language;
    engine_.preferences().set(world::kLanguagePreference, language.code);
    if (const auto xml = engine_.resources().load_text(language.strings_file))
      set_strings_source(language.strings_file, *xml);
  }

  platform::ui::Stage stage;
  std::vector<std::string> package_problems;

 private:
  platform::engine::Engine& engine_;
  platform::ui::Strings english_;
  const world::Language* language_;
};

}  // namespace

void install_screens(platform::engine::Engine& engine, const world::Language& language) {
  auto& log = engine.log();
  platform::ui::Problems found;
  // The package is checked against the English words, which every language falls back to.
  platform::ui::Strings english = read_strings(engine, world::english().strings_file, found);
  auto load = platform::ui::load_package(engine.resources(), kPackage, &english);
  found.insert(found.end(), load.problems.begin(), load.problems.end());
  std::vector<std::string> problems;
  // Logged at once and also kept as text, so that screen_problems() can report them at a later
  // time.
  for (const auto& problem : found) {
    log.error("{}", problem.text());
    problems.push_back(problem.text());
  }

  auto screens = std::make_shared<Screens>(engine, std::move(load.package), std::move(english),
                                           language, std::move(problems));
  engine.provide<world::UiStrings>(*screens);
  engine.provide<ScreenLanguage>(*screens);
  // The stage's owner keeps the whole of the screens alive.
  platform::ui::install_stage(engine,
                              std::shared_ptr<platform::ui::Stage>(screens, &screens->stage));
  engine.registry().add<UI_Game>("UI_Game");
  engine.registry().add<UI_引导>("UI_引导");
}

std::vector<std::string> screen_problems(platform::engine::Engine& engine) {
  // The cast gives null both without a service and when another class provides it; the list is
  // empty either way.
  const auto* screens = dynamic_cast<const Screens*>(engine.service<world::UiStrings>());
  if (!screens) return {};
  // Works on a copy, so repeated calls do not pile up layout lines in the stored list.
  std::vector<std::string> problems = screens->package_problems;
  for (auto& line : check_layout(screens->stage.package())) problems.push_back(std::move(line));
  return problems;
}
