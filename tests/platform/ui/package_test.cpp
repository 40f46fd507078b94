#include "platform/ui/package.hpp"

#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/text_field.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using namespace platform::ui;

namespace {

using RealPackageTest = ui_test::RealPackage;

TEST_F(RealPackageTest, LoadsWithoutProblemsAndStartsOnTheStartScreen) {
  EXPECT_EQ(package_.design_size(), (Vec2{750, 1624}));
  EXPECT_EQ(c2().selected(), 0);
  EXPECT_TRUE(get("点击进入游戏按钮")->shown());
  EXPECT_FALSE(get("金币文本")->shown());
}

}  // namespace
