/*
 * Checks the layout checker from both sides: the shipped interface package must give no errors,
 * and a deliberately incomplete one must give the expected messages. Both tests load a package
 * from a root folder, run check_layout on it and join the lines into one text for searching or for
 * the failure message.
 */
#include "ui/layout_requirements.hpp"

#include <gtest/gtest.h>

#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"

namespace {

platform::ui::PackageLoad load(const std::string& root) {
  platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  platform::engine::ResourceStore store(root, log);
  return platform::ui::load_package(store, "UI/package");
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(LayoutRequirements, TheRealPackageHasEveryNameTheScreensUse) {
  auto loaded = load(COCOA_ASSETS);
  ASSERT_TRUE(loaded.ok());
  auto errors = check_layout(loaded.package);
  EXPECT_TRUE(errors.empty()) << joined(errors);
}

}  // namespace

namespace {

// The incomplete package must still load: its faults lie in names, kinds and counts, which
// check_layout reports, not in reading the files.
TEST(LayoutRequirements, NamesEveryMissingOrWrongComponent) {
  auto loaded = load(std::string(COCOA_TEST_FIXTURES) + "/ui_incomplete");
  ASSERT_TRUE(loaded.ok());
  auto errors = check_layout(loaded.package);
  std::string all = joined(errors);
  for (const char* expected : {
           "\"金币文本\" is of kind \"image\"; a text field is needed",
           "\"设置列表/音乐按钮\" is of kind \"button\"; a toggle button is needed",
           "\"任务界面/n4\" is missing (a text field is needed)",
           "controller \"c2\" has 3 pages, needs 10",
           "controller \"引导\" is missing",
           "transition \"文字动效\" is missing",
           "\"n520\" is missing",
           "\"种植区列表\" has 2 items, needs 5",
           "item 0 of \"种植区列表\" is \"人工数量\", needs \"采集速度\"",
           "no view \"采树进度条\"",
       })
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
  // What is there and right is not reported; what sits in a missing parent is not repeated.
  EXPECT_EQ(all.find("任务界面/n5"), std::string::npos);
  // `n520` is reported missing once; its child `第二步` must not add a line of its own.
  EXPECT_EQ(all.find("n520/第二步"), std::string::npos);
}

}  // namespace
