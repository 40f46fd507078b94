// Scripts of timed actions.

#include "app/script.hpp"

#include <gtest/gtest.h>

namespace {

// The input is out of order on purpose: the action at second 1 stands on the fourth line and must
// come first. A trailing comment and the spaces before it are cut from the name while the space
// inside it stays, and a tab and a CRLF ending are accepted.
TEST(Script, ReadsActionsInTimeOrderAndSkipsComments) {
  auto s = app::parse_script("play.txt",
                             "# the tutorial\n"
                             "2.5 click 点击进入游戏按钮\n"
                             "\n"
                             "1 tap 区域热点 种植区   # a name with a space\n"
                             "3\tkey a\r\n");
  ASSERT_TRUE(s.errors.empty()) << s.errors.front();
  ASSERT_EQ(s.actions.size(), 3u);
  EXPECT_EQ(s.actions[0].kind, app::ScriptAction::Kind::tap);
  EXPECT_EQ(s.actions[0].target, "区域热点 种植区");
  // Comment lines and blank lines count, so the number matches what an editor shows.
  EXPECT_EQ(s.actions[0].line, 4);
  EXPECT_EQ(s.actions[1].target, "点击进入游戏按钮");
  EXPECT_DOUBLE_EQ(s.actions[1].at, 2.5);
  EXPECT_EQ(s.actions[2].kind, app::ScriptAction::Kind::key);
  EXPECT_EQ(s.actions[2].target, "a");
}

// A bad line does not stop the parser: each one adds its own error, in line order, and the good
// fourth line still gives an action.
TEST(Script, BadLinesAreErrorsNamingFileAndLine) {
  auto s = app::parse_script("bad.txt",
                             "soon click x\n1 wave hello\n2 click\n3 tap ok\n4 press 热点\n"
                             "5 press 热点 long\n6 press 热点 -1\n");
  EXPECT_EQ(
      s.errors,
      (std::vector<std::string>{
          "bad.txt:1: expected \"<seconds> <action> <name>\", got \"soon click x\"",
          "bad.txt:2: unknown action \"wave\" (click, tap, press, key)",
          "bad.txt:3: \"click\" needs a name",
          "bad.txt:5: expected \"<seconds> press <name> <seconds held>\", got \"4 press 热点\"",
          "bad.txt:6: expected \"<seconds> press <name> <seconds held>\", got \"5 press 热点 "
          "long\"",
          "bad.txt:7: expected \"<seconds> press <name> <seconds held>\", got \"6 press 热点 -1\"",
      }));
  ASSERT_EQ(s.actions.size(), 1u);
  EXPECT_EQ(s.actions[0].target, "ok");
}

// For press the last word is the time held and all between the action and it is the name, so "2
// press 区域热点 种植区 0.5" starts at 2 and holds for 0.5.
TEST(Script, PressHoldsANamedObjectForItsSeconds) {
  auto s = app::parse_script("hold.txt", "2 press 区域热点 种植区 0.5\n");
  ASSERT_TRUE(s.errors.empty()) << s.errors.front();
  ASSERT_EQ(s.actions.size(), 1u);
  EXPECT_EQ(s.actions[0].kind, app::ScriptAction::Kind::press);
  EXPECT_EQ(s.actions[0].target, "区域热点 种植区");
  EXPECT_DOUBLE_EQ(s.actions[0].held, 0.5);
}

}  // namespace
