// Headless runs of the command as a player would play them: a script of clicks and taps, and
// the report the run leaves behind. Most run the real game on the shipped assets.

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/config_parser.hpp"
#include "data/production_table.hpp"
#include "data/task_table.hpp"
#include "screen_fixture.hpp"
#include "tests/support/files.hpp"

namespace screen_test {
namespace {

using nlohmann::json;

struct PlayResult {
  int code = 0;
  std::string output;
  json report;
  std::string log;

  const json& record() const { return report["record"]; }
  int level(std::string_view tech) const {
    return record()["科技数据"][std::string(tech)]["等级"].get<int>();
  }
  double money() const { return record()["金币"].get<double>(); }
  // What the quit paid for the moments between storing the record and the start of the run.
  double paid_at_quit() const {
    return record()["离线时长"].get<double>() *
           static_cast<double>(record()["离线1分钟收益"].get<float>());
  }
  bool shows(std::string_view name) const {
    const auto& v = report["visible"];
    return std::find(v.begin(), v.end(), name) != v.end();
  }
  // Error lines other than start-up's two, which report whether a record was stored.
  std::vector<std::string> errors() const {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
      if (line.find(" error ") != std::string::npos && !line.ends_with("存在qiaokeli"))
        lines.push_back(line);
    return lines;
  }
};

class HeadlessPlay : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "data"); }

  // A returning player's stored record: a new player's after `prepare`, last present now.
  template <class Prepare>
  void store(Prepare&& prepare) {
    PlayerData r;
    r.Init();
    r.新手引导已完成 = true;
    r.离线时间 = player::DateTime::from(std::chrono::system_clock::now());
    prepare(r);
    json prefs = {{std::string(GameGlobal::kRecordKey), player::encode_record(r)}};
    std::ofstream(dir_ / "data" / "prefs.json") << prefs.dump();
  }

  PlayResult play(double seconds, const std::string& script, const std::string& assets = "",
                  const std::string& scene = "") {
    std::ofstream(dir_ / "script.txt") << script;
    fs::remove(dir_ / "log.txt");
    fs::remove(dir_ / "report.json");
    std::string command = std::string(COCOA_BINARY) + " run --headless --seconds " +
                          std::to_string(seconds) + " --data-dir " + (dir_ / "data").string() +
                          " --script " + (dir_ / "script.txt").string() + " --report " +
                          (dir_ / "report.json").string() + " --log-level info --log-file " +
                          (dir_ / "log.txt").string();
    if (!assets.empty()) command += " --assets " + assets;
    if (!scene.empty()) command += " --scene " + scene;
    PlayResult r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = ::pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream report(dir_ / "report.json");
    if (report) r.report = json::parse(report, nullptr, false);
    std::ifstream log(dir_ / "log.txt");
    r.log.assign(std::istreambuf_iterator<char>(log), {});
    return r;
  }

  test::TestFolder dir_{"cocoa-play"};
};

// The first level's price of a technology, from the shipped table.
double first_price(std::string_view area, std::string_view tech) {
  platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  platform::engine::ResourceStore store(COCOA_ASSETS, log);
  ConfigParser::reset();
  ConfigParser::LoadAll(store, log);
  return 生产配置表::通过科技等级查找(area, tech, 1)->消耗金币();
}

// The first task the shipped table offers (the table stays loaded for the test to read).
任务定义 first_task() {
  first_price("种植区", "采集速度");
  return 任务配置表::任务列表().front();
}

// The page of the technology panel's area controller for an area.
int area_page(std::string_view area) {
  return area == "种植区" ? 1 : area == "生产区" ? 2 : 3;
}

constexpr const char* kTutorialScript =
    "1 click 点击进入游戏按钮\n"
    "2 click 引导开始按钮\n"
    "3 click 第一步\n"
    "4 click 第二步\n"
    "5 click 第三步\n"
    "6 click 第四步\n"
    "7 click 第五步\n"
    "8 click 第六步\n"
    "9 click 第七步\n"
    "10 click 第八步\n"
    "11 click 第九步\n"
    "12 click 第十步\n"
    "13 click 第十一步\n"
    "14 click 第十二步\n"
    "15 click 第十三步\n"
    "16 click 第十四步\n";

TEST_F(HeadlessPlay, ReportHoldsTheScreenTheRecordTheSceneAndTheTime) {
  // The game's own scene: a run starts only on a world whose references are all there.
  auto r = play(3, "1 click 点击进入游戏按钮\n2 click 第二步\n");
  ASSERT_EQ(r.code, 0) << r.output;
  ASSERT_TRUE(r.report.is_object()) << r.output;
  EXPECT_NEAR(r.report["seconds"].get<double>(), 3.0, 1e-5);
  EXPECT_EQ(r.report["controllers"]["c2"], 1);
  EXPECT_EQ(r.report["controllers"]["引导"], 1);
  EXPECT_EQ(r.report["controllers"]["n520/c1"], 0);
  EXPECT_TRUE(r.shows("n520"));
  EXPECT_TRUE(r.shows("金币文本"));
  EXPECT_FALSE(r.shows("点击进入游戏按钮"));
  EXPECT_EQ(r.money(), 300.0);
  EXPECT_EQ(r.record()["新手引导已完成"], false);
  EXPECT_EQ(r.report["active"]["UI_Game"], 1);
  EXPECT_EQ(r.report["active"]["GameInit"], 1);
  EXPECT_EQ(r.report["active"]["Camera"], 1);
  EXPECT_NE(r.log.find("script.txt:2: no visible interface component \"第二步\""),
            std::string::npos)
      << r.log;
}

TEST_F(HeadlessPlay, NewPlayerFollowingTheTutorialEndsItWithThreeLevelsBought) {
  auto r = play(80, std::string(kTutorialScript) + "75 click 结束按钮\n");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.record()["新手引导已完成"], true);
  EXPECT_EQ(r.report["controllers"]["引导"], 0);
  EXPECT_EQ(r.level("叉车容量"), 2);
  EXPECT_EQ(r.level("生产线1"), 2);
  EXPECT_EQ(r.level("商品售价"), 2);
  const double spent = first_price("种植区", "叉车容量") + first_price("生产区", "生产线1") +
                       first_price("管理区", "商品售价");
  // The demonstration truck sells its 50 chocolates at the sale price just bought.
  const double demonstration = 50 * 5.6f;
  EXPECT_GE(r.money(), 300 - spent + demonstration);
  EXPECT_TRUE(r.errors().empty()) << r.errors().front();
}

TEST_F(HeadlessPlay, UpgradeWithTooLittleMoneyFailsAndExactlyThePriceBuys) {
  const 任务定义 task = first_task();
  const double price = first_price(task.area, task.target);
  struct Case {
    double money;
    int level;
    double left;
  };
  for (const Case& c : {Case{price - 1, 1, price - 1}, Case{price, 2, 0}}) {
    SCOPED_TRACE(c.money);
    store([&](PlayerData& p) { p.金币(c.money); });
    // The current task's go button opens its area's panel on the technology it asks for.
    auto r = play(6,
                  "1 click 点击进入游戏按钮\n2 click 任务未完成\n3 click 未完成\n"
                  "4 click 科技升级按钮\n");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.level(task.target), c.level);
    EXPECT_DOUBLE_EQ(r.money(), c.left + r.paid_at_quit());
    EXPECT_EQ(r.log.find("金币不足") != std::string::npos, c.level == 1);
    EXPECT_EQ(r.report["controllers"]["c2"], 5);
  }
}

// A script's finger: a tap lasts a frame, as a player's short tap, and opens the area's panel;
// a press held longer than a tap opens nothing.
TEST_F(HeadlessPlay, ScriptTapOnAHotSpotOpensItsPanelAndALongPressDoesNot) {
  struct Case {
    const char* action;
    int page;
  };
  for (const Case& c : {Case{"tap 种植区热点", 5}, Case{"press 种植区热点 0.05", 5},
                        Case{"press 种植区热点 0.5", 1}}) {
    SCOPED_TRACE(c.action);
    store([](PlayerData&) {});
    auto r = play(3, std::string("1 click 点击进入游戏按钮\n2 ") + c.action + "\n");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.report["controllers"]["c2"], c.page);
    if (c.page == 5) {
      EXPECT_EQ(r.report["controllers"]["c4"], 1);
    }
  }
}

// The other areas are at the top: the planting area's last level brings every area to Lv.10,
// the third star of the two that every area at Lv.4 and Lv.7 gave at start-up.
TEST_F(HeadlessPlay, AreaAtItsCapsRisesAndTheLastAreaAtTheTopAddsAStar) {
  store([](PlayerData& p) {
    p.科技数据.find("种植区")->等级 = 9;
    p.科技数据.find("生产区")->等级 = 10;
    p.科技数据.find("管理区")->等级 = 10;
    for (const char* tech : {"采集速度", "人工数量", "叉车容量", "叉车数量", "生长时间"})
      p.科技数据.find(tech)->等级 = 100;
  });
  auto r = play(6,
                "1 click 点击进入游戏按钮\n2 click 任务未完成\n3 click 未完成\n"
                "4 click 区域升级按钮\n");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.level("种植区"), 10);
  EXPECT_EQ(r.record()["当前星级"], 3);
  EXPECT_TRUE(r.shows("3星"));
  EXPECT_FALSE(r.shows("4星"));
}

TEST_F(HeadlessPlay, BoostEntryReturnsTwoHundredSecondsAfterTheBoostEnds) {
  store([](PlayerData&) {});
  const std::string script =
      "1 click 点击进入游戏按钮\n2 click 采集加速显示按钮\n3 click 采集加速按钮\n";
  struct Case {
    double seconds;
    bool timer;
    bool entry;
  };
  // Started at 3 s: runs to 103 s, the entry comes back at 303 s.
  for (const Case& c : {Case{50, true, false}, Case{110, false, false}, Case{300, false, false},
                        Case{306, false, true}}) {
    SCOPED_TRACE(c.seconds);
    store([](PlayerData&) {});
    auto r = play(c.seconds, script);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.shows("计时文本1"), c.timer);
    EXPECT_EQ(r.shows("采集加速显示按钮"), c.entry);
    EXPECT_EQ(r.record()["采集加速比例"], c.timer ? 1.75 : 1.0);
  }
}

TEST_F(HeadlessPlay, InvestmentPaysFiveMinutesOfOfflineIncome) {
  store([](PlayerData& p) { p.金币(0); });
  auto r = play(5, "1 click 点击进入游戏按钮\n2 click 投资显示按钮\n3 click 投资按钮\n");
  ASSERT_EQ(r.code, 0) << r.output;
  const float per_minute = r.record()["离线1分钟收益"].get<float>();
  ASSERT_GT(per_minute, 0);
  EXPECT_DOUBLE_EQ(r.money(), static_cast<double>(per_minute * 5.0f) + r.paid_at_quit());
  EXPECT_FALSE(r.shows("投资显示按钮"));
}

TEST_F(HeadlessPlay, TaskPaysOnceItsLevelIsReachedAndTheNextTaskMovesOntoTheHud) {
  const 任务定义 task = first_task();
  const double price = first_price(task.area, task.target);
  ASSERT_EQ(task.targetParams, 2);
  const 任务定义 next = 任务配置表::任务列表().at(1);
  store([&](PlayerData& p) { p.金币(price); });
  auto r = play(10,
                "1 click 点击进入游戏按钮\n"
                "2 click 任务未完成\n"
                "3 click 未完成\n"        // to the task's technology, still level 1
                "4 click 科技升级按钮\n"  // level 2: the task is reached
                "5 click 科技面板关闭按钮\n"
                "6 click 任务完成\n"
                "7 click 完成\n"        // pays the reward and closes the panel
                "8 click 任务未完成\n"  // the next task
                "9 click 未完成\n");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_DOUBLE_EQ(r.money(), task.reward + r.paid_at_quit());
  EXPECT_EQ(r.record()["已领取奖励任务ID"], json::array({task.id}));
  EXPECT_EQ(r.report["controllers"]["c4"], area_page(next.area)) << "the next task's area";
  EXPECT_TRUE(r.errors().empty()) << r.errors().front();
}

// Every panel, a purchase in each area (the tutorial's), a facility, every boost and the
// investment, then two game hours of the running factory.
TEST_F(HeadlessPlay, TwoHoursOfPlayLogNoError) {
  store([](PlayerData& p) {
    p.新手引导已完成 = false;
    p.金币(1e6);
    p.离线时间 =
        player::DateTime::from(std::chrono::system_clock::now() - std::chrono::minutes(30));
  });
  const std::string script = std::string(kTutorialScript) +
                             "14.5 click 员工标签按钮\n"
                             "75 click 结束按钮\n"
                             "77 click 离线收益按钮\n"
                             "80 click 设置按钮\n"
                             "81 click 音乐按钮\n"
                             "82 click 音效按钮\n"
                             "83 click 设置完成按钮\n"
                             "84 click 任务完成\n"
                             "85 click 任务关闭按钮\n"
                             "86 tap 电池组1加号\n"
                             "87 click 接受解锁按钮\n"
                             "88 click 视频激励显示按钮\n"
                             "89 click 视频激励按钮\n"
                             "90 click 采集加速显示按钮\n"
                             "91 click 采集加速按钮\n"
                             "92 click 叉车加速显示按钮\n"
                             "93 click 叉车加速按钮\n"
                             "94 click 货车加速显示按钮\n"
                             "95 click 货车加速按钮\n"
                             "96 click 投资显示按钮\n"
                             "97 click 投资按钮\n"
                             "99 key a\n";
  auto r = play(7200, script);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(r.errors().empty()) << r.errors().size() << " error lines, the first:\n"
                                  << r.errors().front();
  EXPECT_EQ(r.record()["新手引导已完成"], true);
  EXPECT_EQ(r.record()["晾晒场电池组等级"], 1);
  EXPECT_NEAR(r.report["seconds"].get<double>(), 7200, 0.01);
}

}  // namespace
}  // namespace screen_test
