/*
 * Checks how interface packages and string tables are loaded, above all that bad input becomes a
 * list of problems while the readable rest stays usable. Packages go from a resource store through
 * load_package, whose result holds both the package and its problems; a Stage built on that
 * package then shows what was kept. String tables are parsed from inline XML into a caller's
 * problem list, then looked up by id, translated by shape or compared with another language.
 * Problem counts are asserted before entries are indexed.
 */
#include "platform/ui/package.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "tests/platform/ui/ui_fixture.hpp"
#include "tests/support/files.hpp"

using namespace platform::ui;

namespace {

using RealPackageTest = ui_test::RealPackage;

TEST_F(RealPackageTest, StartsOnTheStartScreenWithTheHudHidden) {
  EXPECT_EQ(package_.design_size(), (Vec2{750, 1624}));
  EXPECT_EQ(c2().selected(), 0);
  EXPECT_TRUE(get("点击进入游戏按钮")->shown());
  EXPECT_FALSE(get("金币文本")->shown());
}

// Two views made from one name are separate components, each destroyed on its own. An unknown name
// gives a null pointer, so callers have to check the result.
TEST_F(RealPackageTest, MakesAWorldPanelWhoseRootIsAProgressBar) {
  Component* a = stage_->create_view("采树进度条");
  Component* b = stage_->create_view("采树进度条");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->kind(), Kind::progress_bar);
  EXPECT_EQ(stage_->create_view("无此视图"), nullptr);
  stage_->destroy_view(a);
  stage_->destroy_view(b);
}

// Loads a package full of deliberate mistakes once for each test. The store is local to SetUp and
// gone when the test body runs, so the tests also rely on the loaded package not needing it any
// more.
class BrokenPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.set_stderr_level(platform::engine::LogLevel::off);
    platform::engine::ResourceStore store(std::string(COCOA_TEST_FIXTURES) + "/ui_broken", log_);
    load_ = load_package(store, "UI/package");
  }

  // The problem of that file and place, or nullptr.
  const Problem* at(std::string_view file, std::string_view place) const {
    // Both file and place must match exactly, and the first match wins. The pointer leads into
    // load_.problems, so it holds only while that list is unchanged.
    auto it = std::find_if(load_.problems.begin(), load_.problems.end(),
                           [&](const Problem& p) { return p.file == file && p.place == place; });
    return it == load_.problems.end() ? nullptr : &*it;
  }

  platform::engine::Log log_;
  PackageLoad load_;
};

TEST_F(BrokenPackage, ReportsEveryProblemWithItsFileAndPlace) {
  struct Case {
    const char* file;
    const char* place;
    const char* says;
  };
  // Places inside readable JSON are paths with indexes from 0: "/components/1/rect" is the rect of
  // the second component. A file that does not parse has no such path and gives a line and column
  // instead. The last column is only a part of the message, so the wording around it may change.
  const Case cases[] = {
      {"UI/package.json", "/views/1/colour", "unknown field \"colour\""},
      {"UI/package.json", "/views/0/panels/1", "cannot read \"UI/missing.json\""},
      {"UI/icons.json", "/icons/bad/0/shape", "\"hexagon\" is not one of"},
      {"UI/syntax.json", "line 3 column 25", "not valid JSON: syntax error"},
      // A number beyond a double stops the parser without a position.
      {"UI/number_overflow.json", "", "not valid JSON: [json.exception.out_of_range.406]"},
      {"UI/broken.json", "/components/0/kind", "\"buton\" is not one of"},
      {"UI/broken.json", "/components/1/rect", "array of 4 numbers"},
      {"UI/broken.json", "/components/1/text", "must be a string"},
      {"UI/broken.json", "/components/2/icon", "unknown icon \"no_such_icon\""},
      {"UI/broken.json", "/components/2/look/fill", "\"#zz0000\" is not a colour"},
      {"UI/broken.json", "/components/2/bleed/1", "\"up\" is not one of: left, top, right, bottom"},
      {"UI/broken.json", "/components/3/titel", "unknown field \"titel\""},
      {"UI/broken.json", "/components/3/page_switches/0/controller", "unknown controller \"c9\""},
      {"UI/broken.json", "/components/3/page_switches/1/page", "page 7 is not a page of"},
      {"UI/broken.json", "/components/4/gears/0/controller", "unknown controller \"c3\""},
      {"UI/broken.json", "/components/4/transitions/0/tracks/0/target", "no component \"无\""},
      {"UI/broken.json", "/components/4/children/0/style", "unknown style \"fancy\""},
      {"UI/broken.json", "/components/5/name", "a second \"面板\""},
  };
  for (const Case& c : cases) {
    const Problem* p = at(c.file, c.place);
    ASSERT_TRUE(p) << "no problem at " << c.file << ": " << c.place << "\n"
                   << ui_test::problems_text(load_.problems);
    EXPECT_NE(p->message.find(c.says), std::string::npos) << p->text();
  }
  // The cases name 18 different places and each was found above, so an equal count means that
  // nothing else was reported. A new mistake in the fixture needs a new case here.
  EXPECT_EQ(load_.problems.size(), std::size(cases)) << ui_test::problems_text(load_.problems);
}

TEST_F(BrokenPackage, KeepsWhatCouldBeRead) {
  Stage stage(load_.package);
  Component& main = stage.main_view();
  // The good part of the bad file is there; the component of unknown kind is left out.
  EXPECT_EQ(main.child("按钮"), nullptr);
  ASSERT_NE(main.child("门"), nullptr);
  EXPECT_EQ(main.child("门")->kind(), Kind::button);
  // Its panel gear holds: page 1 of c2.
  EXPECT_FALSE(main.child("门")->shown());
  main.controller("c2")->set_selected(1);
  EXPECT_TRUE(main.child("门")->shown());
}

// The problem carries the path as it was asked for, without an extension, unlike the
// "UI/package.json" of a manifest that was found. The package that comes back is empty but can
// still be staged.
TEST(PackageLoad, AMissingManifestIsOneProblem) {
  platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  platform::engine::ResourceStore store(COCOA_TEST_FIXTURES, log);
  auto load = load_package(store, "UI/none");
  ASSERT_EQ(load.problems.size(), 1u);
  EXPECT_EQ(load.problems[0].file, "UI/none");
  Stage stage(load.package);
  EXPECT_EQ(stage.main_view().child_count(), 0);
}

TEST(StringsFile, ReportsBadEntriesAndKeepsTheGoodOnes) {
  Problems problems;
  Strings s = Strings::parse(R"(<strings language="en">
  <string id="a">Apple</string>
  <string>no id</string>
  <text id="b">wrong element</text>
  <string id="a">again</string>
  <string id="c">Cherry &amp; cream</string>
</strings>)",
                             "Data/语言_英文.xml", problems);
  EXPECT_EQ(s.language(), "en");
  // The first entry of an id wins: the later "again" is reported and dropped.
  EXPECT_EQ(*s.find("a"), "Apple");
  EXPECT_EQ(*s.find("c"), "Cherry & cream");
  EXPECT_EQ(s.find("b"), nullptr);
  ASSERT_EQ(problems.size(), 3u) << ui_test::problems_text(problems);
  EXPECT_EQ(problems[0].place, "/strings/*[2] (line 3)");
  EXPECT_NE(problems[1].message.find("<text>"), std::string::npos);
  EXPECT_NE(problems[2].message.find("\"a\" appears twice"), std::string::npos);
}

TEST(StringsFile, BrokenXmlNamesTheLine) {
  Problems problems;
  Strings s =
      Strings::parse("<strings>\n<string id=\"a\">x</strin>\n</strings>", "f.xml", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "f.xml");
  EXPECT_EQ(problems[0].place, "line 2");
  EXPECT_EQ(s.size(), 0u);
}

// A package from outside is bounded like a scene: a file nested thousands of levels deep is a
// problem at its line, and a manifest that names big files over and over stops at a total.
TEST(PackageLimits, DeepFilesAndEndlessRepeatsAreProblemsOfTheirFiles) {
  const test::TestFolder root("cocoa-ui-limits");
  std::filesystem::create_directories(root / "UI");
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(root / "UI" / name, std::ios::binary) << text;
  };
  // The object is level 1 and its nine characters up to the first bracket put that bracket, level
  // 2, at column 10. Level 65, the first past the limit of 64, is therefore at column 9 + 64 = 73.
  write("deep.json", R"({"root": )" + std::string(5000, '[') + std::string(5000, ']') + "}");
  // Some 4 MiB, within a file's limit, named by forty views.
  write("big.json", R"({"root": {"kind": "component", "rect": [0, 0, 1, 1]}, "comment": ")" +
                        std::string(60'000, 'x') + "\"}" + std::string(4u << 20, ' '));
  std::string views = R"([{"name": "deep", "root": "deep.json"})";
  // Every mention of the file has to count again for the total to be reached: seven readings come
  // to about 29.8 million bytes, the eighth to about 34.0 million, past 33554432.
  for (int i = 0; i < 40; ++i)
    views += R"(, {"name": "v)" + std::to_string(i) + R"(", "root": "big.json"})";
  write("package.json", R"({"design_size": [750, 1624], "views": )" + views + "]}");

  platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  const platform::engine::ResourceStore store(root, log);
  const auto load = load_package(store, "UI/package");
  const auto said = [&](std::string_view file, std::string_view text) {
    return std::any_of(load.problems.begin(), load.problems.end(), [&](const Problem& p) {
      return p.file == file && p.text().find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(said("UI/deep.json", "line 1 column 73: values nested deeper than 64 levels"))
      << ui_test::problems_text(load.problems);
  EXPECT_TRUE(said("UI/package.json", "takes the package's files past 33554432 bytes in all"))
      << ui_test::problems_text(load.problems);
  // The manifest lists 41 views, so a small count shows that loading stopped at the total and did
  // not merely report it.
  EXPECT_LT(load.package.view_names().size(), 10u);
}

// Texts that reach the screen in English (a table's, a sign's) are translated by their shape:
// the numbers come out as {0}, {1}, ... and go back where the translation puts them.
TEST(StringsFile, PhrasesTranslateTextsByTheirShape) {
  Problems problems;
  Strings s = Strings::parse(R"(<strings language="zh-Hans">
  <phrase source="Harvest time {0}s">采摘耗时{0}秒</phrase>
  <phrase source="Line {0} stores {1} chocolates">{1}块巧克力在{0}号线</phrase>
  <phrase source="Lv.{0}">等级{0}</phrase>
  <phrase source="Reach level {0}.">升到{0}级。</phrase>
  <phrase source="Garage">车库</phrase>
</strings>)",
                             "zh.xml", problems);
  ASSERT_TRUE(problems.empty()) << ui_test::problems_text(problems);
  struct Case {
    const char* english;
    std::optional<std::string> shown;
  };
  const Case cases[] = {
      {"Harvest time 10.5s", "采摘耗时10.5秒"},
      {"Line 2 stores 1,200 chocolates", "1,200块巧克力在2号线"},
      {"Lv.7", "等级7"},
      {"Reach level 3.", "升到3级。"},  // a full stop after a number is no decimal point
      {"Garage", "车库"},
      {"Harvest time s", std::nullopt},
      {"Garage 2", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(s.translate(c.english), c.shown) << c.english;
  // Points between digits belong to the number, so 3.2.1 is one field, while the point after "v"
  // stays text.
  EXPECT_EQ(Strings::shape_of("1.5k in 3.2.1 v. 4"), "{0}k in {1} v. {2}");
}

// A source must look like what a text's shape can be. Numbers in a text become fields, so a source
// with a written 2 could not match, and fields are numbered from {0} in the order they appear.
TEST(StringsFile, ReportsPhrasesThatCannotTranslate) {
  Problems problems;
  Strings s = Strings::parse(R"(<strings language="zh-Hans">
  <phrase>没有来源</phrase>
  <phrase source="Line 2">写死的数字</phrase>
  <phrase source="Line {1} of {0}">次序不对</phrase>
  <phrase source="Garage">车库</phrase>
  <phrase source="Garage">又一个</phrase>
</strings>)",
                             "zh.xml", problems);
  ASSERT_EQ(problems.size(), 4u) << ui_test::problems_text(problems);
  EXPECT_NE(problems[0].message.find("without a source"), std::string::npos);
  EXPECT_NE(problems[1].message.find("\"Line 2\" is not a shape"), std::string::npos);
  EXPECT_NE(problems[2].message.find("\"Line {1} of {0}\" is not a shape"), std::string::npos);
  EXPECT_NE(problems[3].message.find("appears twice"), std::string::npos);
  // The first "Garage" stays in use although its repeat was reported.
  EXPECT_EQ(s.translate("Garage"), "车库");
}

// A translation holds every English id with the same fields, and nothing more.
TEST(StringsFile, ATranslationIsComparedWithTheEnglish) {
  Problems problems;
  const Strings english = Strings::parse(R"(<strings language="en">
  <string id="a">Apple</string>
  <string id="b">{n} boxes of {kind}</string>
  <string id="c">Cherry</string>
</strings>)",
                                         "en.xml", problems);
  Strings chinese = Strings::parse(R"(<strings language="zh-Hans">
  <string id="a">苹果</string>
  <string id="b">{n}箱</string>
  <string id="z">多余</string>
  <phrase source="Line {0}">{0}号线</phrase>
  <phrase source="Cows {0}">奶牛</phrase>
</strings>)",
                                   "zh.xml", problems);
  // Each table is valid by itself; the mistakes show only when the two are compared.
  ASSERT_TRUE(problems.empty()) << ui_test::problems_text(problems);
  std::vector<std::string> found;
  for (const Problem& p : translation_problems(english, chinese, "zh.xml"))
    found.push_back(p.text());
  // Fields are listed in sorted order, so {kind} comes before {n} although the English text has
  // them the other way round. A phrase is compared with its own source, which is why "Line {0}"
  // passes with no phrase in the English table.
  EXPECT_EQ(found, (std::vector<std::string>{
                       R"(zh.xml: text id "b": fields "{n}" where the English has "{kind} {n}")",
                       R"(zh.xml: text id "c": missing: the English is shown)",
                       R"(zh.xml: text id "z": not in the English words)",
                       R"(zh.xml: phrase "Cows {0}": fields "" where its source has "{0}")",
                   }));
  EXPECT_TRUE(translation_problems(english, english, "en.xml").empty());
  // Filled from the English, the missing words are the English ones, and named.
  EXPECT_EQ(chinese.fill_from(english), std::vector<std::string>{"c"});
  // Filling changes the table, so it has to follow the comparison, which would otherwise not find
  // "c" missing. Words already translated are left alone.
  EXPECT_EQ(*chinese.find("c"), "Cherry");
  EXPECT_EQ(*chinese.find("a"), "苹果");
}

}  // namespace
