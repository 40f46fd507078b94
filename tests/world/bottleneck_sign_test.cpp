// The sign over the map's slowest station, on the real factory: over the station itself, moved
// when a purchase makes another station the slowest, and only once the tutorial is done.

#include <gtest/gtest.h>

#include "platform/engine/scene_object.hpp"
#include "platform/ui/ui_panel.hpp"
#include "player/chain_model.hpp"
#include "player/game_global.hpp"
#include "tests/world/world_fixture.hpp"
#include "ui/ui_game.hpp"

namespace {

using player::Station;

class BottleneckSignTest : public test::WorldTest {
 protected:
  void step(double seconds) {
    for (int i = 0; i < int(seconds * 10 + 0.5); ++i) engine().step(0.1f);
  }
  const BottleneckSign& sign() { return UI_Game::Ptr()->bottleneck_sign(); }
};

TEST_F(BottleneckSignTest, StandsOverTheSlowestStationAndFollowsIt) {
  boot();
  step(1.1);
  EXPECT_FALSE(sign().shown()) << "not during the tutorial";
  PlayerData& record = GameGlobal::当前角色();
  record.新手引导已完成 = true;
  step(1.1);
  // A new player's single forklift carries less than the first harvester brings.
  ASSERT_EQ(sign().shown(), Station::forklifts);
  platform::engine::SceneObject& object = *sign().sign();
  EXPECT_TRUE(object.active());
  const glm::vec3 forklifts = owner()._叉车上货队列管理.object()->position();
  EXPECT_EQ(object.position(), forklifts + glm::vec3(0, BottleneckSign::kHeight, 0));
  const auto* panel = object.get<platform::ui::UIPanel>();
  ASSERT_TRUE(panel && panel->root());
  EXPECT_EQ(panel->root()->child("瓶颈文字")->text(), "Slowest: forklifts");

  // Forklifts enough to carry more than the harvesters bring: the harvest is the slowest now.
  record.科技数据.find(data::Tech::叉车数量)->等级 = 3;
  step(1.1);
  ASSERT_EQ(sign().shown(), Station::harvesters);
  EXPECT_EQ(object.position(),
            owner()._堆放采集点.object()->position() + glm::vec3(0, BottleneckSign::kHeight, 0));
  EXPECT_EQ(panel->root()->child("瓶颈文字")->text(), "Slowest: harvest");
}

}  // namespace
