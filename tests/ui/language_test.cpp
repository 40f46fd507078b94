// The screens in each language: every English id translated with its fields, every English text
// of the tables and the map translated by its phrase, the settings panel's language row, the
// system's language at a first start, and English words where a translation lacks some.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "chain/raw/drying_yard.hpp"
#include "data/production_table.hpp"
#include "data/task_table.hpp"
#include "platform/engine/builtin_components.hpp"
#include "screen_fixture.hpp"
#include "tests/support/game_engine.hpp"
#include "ui/screen_setup.hpp"
#include "world/languages.hpp"
#include "world/ui_strings.hpp"

namespace screen_test {
namespace {

// Parses a language's file through a store of its own, so no engine has to be running. A file that
// does not load is parsed as empty text.
ui::Strings read_strings(const world::Language& language) {
  engine::Log log;
  engine::ResourceStore store(COCOA_ASSETS, log);
  ui::Problems problems;
  auto strings = ui::Strings::parse(store.load_text(language.strings_file).value_or(""),
                                    language.strings_file, problems);
  // EXPECT is used because a fatal assertion cannot stand in a function that returns a value. The
  // message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front().text();
  return strings;
}

// Only ASCII letters count: a text such as "12/50", or one wholly in Chinese, needs no phrase.
// Plain ranges also suit UTF-8 bytes, which are negative where char is signed.
bool has_letters(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Gathers the problems of a language into one message, so a failing run lists them together
// instead of stopping at the first.
TEST(Translations, EveryLanguageHoldsTheEnglishIdsWithTheirFields) {
  const ui::Strings english = read_strings(world::english());
  for (const world::Language& language : world::languages()) {
    std::string found;
    for (const auto& p :
         ui::translation_problems(english, read_strings(language), language.strings_file))
      found += p.text() + "\n";
    EXPECT_TRUE(found.empty()) << found;
  }
}

// The tables' texts, the map's signs and the drying yard's offers, as the factory has them.
TEST(Translations, EveryEnglishTextOfTheTablesAndTheMapHasItsPhrase) {
  // Booting the game loads the tables and the scene. It must outlive the `yards` pointers
  // collected below, which point into that scene.
  auto game = test::make_game_engine();
  std::vector<std::string> texts;
  for (const 任务定义& task : 任务配置表::任务列表())
    texts.insert(texts.end(), {task.areaTitle, task.name, task.description});
  for (const 生产定义& row : 生产配置表::rows()) texts.push_back(row.描述);
  std::vector<晾晒场*> yards;
  // A std::function, since the lambda calls itself by name to walk down the children of each root.
  std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& o) {
    if (const auto* label = o.get<engine::Label>()) texts.push_back(label->text);
    if (auto* yard = o.get<晾晒场>()) yards.push_back(yard);
    for (engine::SceneObject* child : o.children()) visit(*child);
  };
  for (engine::SceneObject* root : game->engine.scene().roots()) visit(*root);
  ASSERT_FALSE(yards.empty());
  // Takes the place of the unlock panel: the two presses below hand their title and description to
  // this callback, which adds them to `texts`. It has to be set before those presses.
  晾晒场::显示解锁界面() = [&](const std::string& title, const std::string& describe,
                             const std::string&) {
    texts.insert(texts.end(), {title, describe});
  };
  yards.front()->OnClickUnlockBattery(0);
  yards.front()->OnClickUnlockBattery(1);
  // Guards against an empty pass: with few or no texts collected, the loop below would find
  // nothing untranslated and succeed.
  ASSERT_GT(texts.size(), 300u);
  for (const world::Language& language : world::languages()) {
    // English is told apart by address, so this relies on languages() holding the very object that
    // english() returns.
    if (&language == &world::english()) continue;
    const ui::Strings strings = read_strings(language);
    std::set<std::string> untranslated;
    for (const std::string& text : texts)
      if (has_letters(text) && !strings.translate(text)) untranslated.insert(text);
    std::string all;
    for (const auto& text : untranslated) all += "\n  " + ui::Strings::shape_of(text);
    EXPECT_TRUE(untranslated.empty()) << language.strings_file << " has no phrase for:" << all;
  }
}

class Language : public ScreenTest {
 protected:
  // Looks in the view first and then among the rows of the settings list, so one helper serves
  // both. The name must belong to a button, as the cast is used unchecked.
  std::string title(std::string_view name) {
    ui::Component* c = find(name) ? find(name) : find("设置列表")->child(name);
    return c->as<ui::Button>()->title();
  }
};

TEST_F(Language, TheSettingsRowSwitchesEveryTextAtOnceAndTheNextStartKeepsIt) {
  start();
  enter_finished_player();
  // Kept from before the switch, to show afterwards that a text already written on the screen was
  // written anew.
  const std::string task = find("任务未完成")->child("任务文本")->text();
  ASSERT_TRUE(click("设置按钮"));
  EXPECT_EQ(title("语言按钮"), "Language: English");
  ASSERT_TRUE(click("语言按钮"));
  EXPECT_EQ(title("语言按钮"), "语言：简体中文");
  EXPECT_EQ(title("设置完成按钮"), "完成") << "a text of a text id";
  EXPECT_NE(find("任务未完成")->child("任务文本")->text(), task) << "a text the screen wrote";
  EXPECT_EQ(engine().preferences().get(world::kLanguagePreference), "zh-Hans");
  EXPECT_EQ(object("/车库名牌").get<engine::Label>()->text, "车库") << "a sign of the map";

  kept_preferences_[std::string(world::kLanguagePreference)] = "zh-Hans";
  engine_->shutdown();
  // With no language forced, the next start has only the kept preference to go by.
  language_.reset();
  start();
  EXPECT_EQ(title("点击进入游戏按钮"), "点击开始");
  // The row goes round the languages, English again after the last.
  ASSERT_TRUE(click("点击进入游戏按钮"));
  ASSERT_TRUE(click("设置按钮"));
  ASSERT_TRUE(click("语言按钮"));
  EXPECT_EQ(title("语言按钮"), "Language: English");
  EXPECT_EQ(object("/车库名牌").get<engine::Label>()->text, "Garage");
}

TEST_F(Language, AFirstStartFollowsTheSystemsLanguageAndTheCommandLineWins) {
  const char* was = std::getenv("LANGUAGE");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv.
  const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
  // A list in order of preference: French is not among the game's languages, so the second entry
  // decides and the screens come up in Chinese.
  setenv("LANGUAGE", "fr_FR:zh_CN", 1);
  language_.reset();
  start();
  EXPECT_EQ(title("点击进入游戏按钮"), "点击开始");
  EXPECT_FALSE(engine().preferences().has(world::kLanguagePreference)) << "followed, not chosen";
  engine_->shutdown();
  // The environment still asks for Chinese here, so an English title shows that the forced
  // language goes first.
  language_ = "en";
  start();
  EXPECT_EQ(title("点击进入游戏按钮"), "Tap to Play");
  // The environment belongs to the whole process, so later tests would see the change. A variable
  // that was not set is removed, not left empty.
  if (saved)
    setenv("LANGUAGE", saved->c_str(), 1);
  else
    unsetenv("LANGUAGE");
}

TEST_F(Language, WordsATranslationLacksAreEnglishWithOneLogLine) {
  language_ = "zh-Hans";
  start();
  auto* strings = engine().service<world::UiStrings>();
  // The replacement holds a single id: `start.enter` comes from it, while `start.title` falls back
  // to English.
  strings->set_strings_source("Data/partial", R"(<strings language="zh-Hans">
  <string id="start.enter">开始</string></strings>)");
  EXPECT_EQ(title("点击进入游戏按钮"), "开始");
  EXPECT_EQ(*stage().strings().find("start.title"), "Cocoa Factory");
  EXPECT_EQ(engine().log().captured_count("Data/partial.xml: "), 1u);
  EXPECT_TRUE(engine().log().captured_contains("shown in English, not translated: "));

  // A text from a table with no phrase shows as it is, told once however often it shows.
  EXPECT_EQ(screen().phrase("A brand new row 7"), "A brand new row 7");
  EXPECT_EQ(screen().phrase("A brand new row 8"), "A brand new row 8");
  // Rows 7 and 8 are different texts and log one line each, making 2; asking for row 7 again
  // leaves the count at 2.
  EXPECT_EQ(engine().log().captured_count("A brand new row"), 2u);
  screen().phrase("A brand new row 7");
  EXPECT_EQ(engine().log().captured_count("A brand new row"), 2u);
}

}  // namespace
}  // namespace screen_test
