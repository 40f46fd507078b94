// The world refresh on the real scene: what a new player sees, what each level and purchase
// shows, how the worker counts are truncated; and the world reset's transient objects.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/game_global.hpp"
#include "tests/data/table_fixture.hpp"
#include "tests/world/world_fixture.hpp"

namespace {

using data::Tech;
using platform::engine::ObjectRef;

// An empty reference, or one whose object was destroyed, counts as hidden, so a false result does
// not prove that the object exists.
bool shown(const ObjectRef& object) {
  return object && object->active_self();
}
template <class T>
bool shown(const platform::engine::Ref<T>& component) {
  return shown(component.object());
}

std::size_t shown_count(const std::vector<ObjectRef>& list) {
  std::size_t n = 0;
  for (const auto& object : list) n += shown(object);
  return n;
}

// Which of the first objects of a list are shown, in order.
std::vector<bool> shown_flags(const std::vector<ObjectRef>& list) {
  std::vector<bool> flags;
  for (const auto& object : list) flags.push_back(shown(object));
  return flags;
}

class WorldRefresh : public test::WorldTest {
 protected:
  void SetUp() override { boot(); }
  PlayerData& record() { return GameGlobal::当前角色(); }
  // The technology must already be in the record, as the result of find is dereferenced at once.
  // The scene follows only at the next refresh().
  void set_level(Tech tech, int level) { record().科技数据.find(tech)->等级 = level; }
  void refresh() { owner().刷新游戏数据(); }
};

// No refresh() is called here, so the expectations describe the world as boot() leaves it.
TEST_F(WorldRefresh, ANewPlayerSeesPlotOneAndOneOfEachVehicleAndEveryLock) {
  const GameInit& g = owner();
  EXPECT_EQ(shown_count(g.采树工列表), 1u);
  EXPECT_TRUE(shown(g.采树工列表.front()));
  EXPECT_EQ(shown_count(g.叉车列表), 1u);
  EXPECT_EQ(shown_count(g.货车列表), 1u);
  EXPECT_THAT(shown_flags(g.生产线列表), testing::ElementsAre(false, false));
  EXPECT_THAT(shown_flags(g.生产线锁列表), testing::ElementsAre(true, true));
  EXPECT_FALSE(shown(g._牛奶厂));
  EXPECT_TRUE(shown(g._牛奶厂锁));
  EXPECT_FALSE(shown(g._电池组1));
  EXPECT_FALSE(shown(g._电池组2));
  EXPECT_TRUE(shown(g._电池组1加号));
  EXPECT_TRUE(shown(g._电池组2加号));
  EXPECT_TRUE(shown(g._晾晒搬运工人));
  EXPECT_FALSE(shown(g._搅拌机));
  EXPECT_TRUE(shown(g._搅拌机锁));
  EXPECT_FALSE(shown(g._牛奶生产线));
  EXPECT_TRUE(shown(g._牛奶生产线锁));
  for (const auto* trees : {&g.区域2树, &g.区域3树, &g.区域4树}) EXPECT_FALSE(shown(*trees));
  for (const auto* lock : {&g.区域2锁, &g.区域3锁, &g.区域4锁}) EXPECT_TRUE(shown(*lock));
  for (const auto* decoration : {&g._办公室装饰, &g._前台装饰, &g._巧克力店装饰})
    EXPECT_FALSE(shown(*decoration));
  for (const auto* lock : {&g._办公室锁, &g._前台锁, &g._巧克力店锁}) EXPECT_TRUE(shown(*lock));
  // Hidden workers are not even created until shown.
  EXPECT_FALSE(g.采树工列表.back()->active());
  EXPECT_TRUE(g.采树工列表.front()->active());
}

TEST_F(WorldRefresh, EachSectionLogsBeforeAndAfterItsWork) {
  // Emptied so that the list below holds one refresh only. ElementsAre compares order as well as
  // text, so moving a section or adding a log line to it fails here.
  engine().log().clear_capture();
  refresh();
  std::vector<std::string> lines;
  for (const auto& line : engine().log().captured()) lines.push_back(line.text);
  EXPECT_THAT(
      lines, testing::ElementsAre(
                 "加载采树工 1", "加载采树工 2", "加载叉车 1", "加载叉车 1", "加载货车 1",
                 "加载货车 1", "生产线", "生产线", "奶场", "奶场", "晾晒场", "晾晒场", "牛奶生产线",
                 "牛奶生产线", "搅拌机", "搅拌机", "种植区地块2", "种植区地块2", "种植区地块3",
                 "种植区地块3", "种植区地块4", "种植区地块4", "办公室装饰", "办公室装饰",
                 "前台装饰", "前台装饰", "巧克力店装饰", "巧克力店装饰"));
}

TEST_F(WorldRefresh, TheMilkFarmShowsFromManagementLevelTwo) {
  set_level(Tech::管理区, 2);
  refresh();
  EXPECT_TRUE(shown(owner()._牛奶厂));
  EXPECT_FALSE(shown(owner()._牛奶厂锁));
}

TEST_F(WorldRefresh, PlotsOpenWithThePlantingLevel) {
  const GameInit& g = owner();
  // The levels climb on one running world. At level 3 the trees read true, true, false and the
  // locks false, false, true; level 5 checks that nothing closes again past the last threshold.
  for (int level = 1; level <= 5; ++level) {
    set_level(Tech::种植区, level);
    refresh();
    SCOPED_TRACE(level);
    EXPECT_THAT((std::vector<bool>{shown(g.区域2树), shown(g.区域3树), shown(g.区域4树)}),
                testing::ElementsAre(level >= 2, level >= 3, level >= 4));
    EXPECT_THAT((std::vector<bool>{shown(g.区域2锁), shown(g.区域3锁), shown(g.区域4锁)}),
                testing::ElementsAre(level < 2, level < 3, level < 4));
  }
}

TEST_F(WorldRefresh, BatteryPacksReplaceTheirPlusSignsAndTheSecondRetiresTheCarrier) {
  const GameInit& g = owner();
  struct Case {
    int packs;
    bool pack_1, pack_2, plus_1, plus_2, carrier;
  };
  // One pack swaps only the first plus sign and leaves the carrier shown; the second swaps the
  // other and hides the carrier.
  for (const Case& c :
       {Case{0, false, false, true, true, true}, Case{1, true, false, false, true, true},
        Case{2, true, true, false, false, false}}) {
    SCOPED_TRACE(c.packs);
    record().晾晒场电池组等级 = c.packs;
    refresh();
    EXPECT_EQ(shown(g._电池组1), c.pack_1);
    EXPECT_EQ(shown(g._电池组2), c.pack_2);
    EXPECT_EQ(shown(g._电池组1加号), c.plus_1);
    EXPECT_EQ(shown(g._电池组2加号), c.plus_2);
    EXPECT_EQ(shown(g._晾晒搬运工人), c.carrier);
  }
  // The robot arm comes with the second pack.
  EXPECT_TRUE(g._机械臂.object()->active());
}

// 生产线3 holds the second place in both line lists, so only that place changes. 前台装饰 gets no level
// and must stay hidden while 办公室装饰 shows.
TEST_F(WorldRefresh, BoughtLinesAndMachinesShowInPlaceOfTheirLocks) {
  const GameInit& g = owner();
  set_level(Tech::生产线3, 1);
  set_level(Tech::搅拌机, 1);
  set_level(Tech::牛奶巧克力, 1);
  record().办公室装饰等级 = 1;
  refresh();
  EXPECT_THAT(shown_flags(g.生产线列表), testing::ElementsAre(false, true));
  EXPECT_THAT(shown_flags(g.生产线锁列表), testing::ElementsAre(true, false));
  EXPECT_TRUE(shown(g._搅拌机));
  EXPECT_FALSE(shown(g._搅拌机锁));
  EXPECT_TRUE(shown(g._牛奶生产线));
  EXPECT_FALSE(shown(g._牛奶生产线锁));
  EXPECT_TRUE(shown(g._办公室装饰));
  EXPECT_FALSE(shown(g._办公室锁));
  EXPECT_FALSE(shown(g._前台装饰));
}

// The harvester count of the table, truncated toward zero; no row reads 0.
TEST_F(WorldRefresh, WorkerCountsAreTruncated) {
  // Rounding would make 2.9 show 3 and 0.99 show 1. A table value of 40 shows no more harvesters
  // than 16 does. The cases share one world, so the last one also checks that all 16 are hidden
  // again.
  const std::pair<const char*, std::size_t> cases[] = {{"2.9", 2}, {"0", 0},   {"0.99", 0},
                                                       {"16", 16}, {"40", 16}, {nullptr, 0}};
  for (const auto& [value, harvesters] : cases) {
    SCOPED_TRACE(value ? value : "no row");
    std::string table =
        "//区域\t科技名\t描述\t等级\t数值\t消耗金币\t等级上限\t区域名称限制\t区域等级限制\n";
    if (value) table += std::string("种植区\t人工数量\tx\t1\t") + value + "\t0\t2\t种植区\t1\n";
    test::load_tables(engine().log(), table);
    refresh();
    EXPECT_EQ(shown_count(owner().采树工列表), harvesters);
  }
}

// With a count of 2 the first two places are shown. The fourth lies beyond the count but holds the
// first harvester again: setting each place in turn would hide it at the end and give false, true,
// false, false.
TEST_F(WorldRefresh, AnObjectListedTwiceFollowsItsFirstPlace) {
  GameInit& g = owner();
  const std::vector<ObjectRef> harvesters = g.采树工列表;
  g.采树工列表 = {harvesters[0], harvesters[1], harvesters[2], harvesters[0]};
  test::load_tables(engine().log(), "种植区\t人工数量\tx\t1\t2\t0\t2\t种植区\t1\n");
  refresh();
  EXPECT_THAT(shown_flags(g.采树工列表), testing::ElementsAre(true, true, false, true));
}

// levelUptoMax() has to bring the scene up to date itself, as refresh() is not called here. The
// expected counts come from the record, so they follow changes to the tables.
TEST_F(WorldRefresh, LevellingEverythingUpRefreshesTheWholeWorld) {
  record().levelUptoMax();
  const GameInit& g = owner();
  const auto top = [](float count) { return static_cast<std::size_t>(count); };
  EXPECT_EQ(shown_count(g.采树工列表), top(record().人工数量()));
  EXPECT_EQ(shown_count(g.叉车列表), top(record().叉车数量()));
  EXPECT_EQ(shown_count(g.货车列表), top(record().货车数量()));
  // Without this, a levelUptoMax() that did nothing could still match the counts above.
  EXPECT_GT(record().人工数量(), 1) << "the levels rose";
  EXPECT_THAT(shown_flags(g.生产线列表), testing::ElementsAre(true, true));
  EXPECT_TRUE(shown(g._牛奶厂));
  EXPECT_TRUE(shown(g.区域4树));
  EXPECT_TRUE(shown(g._巧克力店装饰));
}

TEST_F(WorldRefresh, TheResetDestroysTheTransientObjectsStillThereAndChangesNoFlag) {
  auto& scene = engine().scene();
  auto* kept = scene.create("传送中");
  auto* gone = scene.create("已结束");
  const ObjectRef transient(kept);
  // Both references are taken while the objects live; destroying one afterwards leaves a dead
  // entry in the list, which Init() has to cope with.
  GameGlobal::实例化物体() = {transient, ObjectRef(gone)};
  scene.destroy_immediate(*gone);
  const auto before = shown_flags(owner().采树工列表);

  owner().Init();
  EXPECT_TRUE(GameGlobal::实例化物体().empty());
  // The list must be empty as soon as Init() returns, but the object is checked only after a step,
  // which leaves room for a destruction put off to the end of the frame.
  engine().step(0.125f);
  EXPECT_FALSE(transient);
  EXPECT_EQ(shown_flags(owner().采树工列表), before);
}

}  // namespace
