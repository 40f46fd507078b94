// Headless runs of the command as a user starts them: a script of clicks on the screen and the
// report the run leaves behind.

#include <fstream>
#include <nlohmann/json.hpp>

#include "screen_fixture.hpp"

namespace screen_test {
namespace {

struct PlayResult {
  int code;
  std::string output;
  nlohmann::json report;
};

class HeadlessPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("cocoa-play-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  PlayResult play(double seconds, const std::string& script, const std::string& extra = "") {
    std::ofstream(dir_ / "script.txt") << script;
    const std::string command = std::string(COCOA_BINARY) + " run --headless --seconds " +
                                std::to_string(seconds) + " --assets " + assets_dir().string() +
                                " --scene Scenes/screen --data-dir " + (dir_ / "data").string() +
                                " --script " + (dir_ / "script.txt").string() + " --report " +
                                (dir_ / "report.json").string() + " " + extra + " 2>&1";
    PlayResult r{0, {}, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = ::pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dir_ / "report.json");
    if (in) r.report = nlohmann::json::parse(in, nullptr, false);
    return r;
  }

  fs::path dir_;
};

TEST_F(HeadlessPlay, ReportHoldsTheScreenTheSceneAndTheTime) {
  auto r = play(3, "1 click 点击进入游戏按钮\n2 click 第二步\n");
  ASSERT_EQ(r.code, 0) << r.output;
  ASSERT_TRUE(r.report.is_object()) << r.output;
  EXPECT_NEAR(r.report["seconds"].get<double>(), 3.0, 1e-5);
  EXPECT_EQ(r.report["controllers"]["c2"], 1);
  EXPECT_EQ(r.report["controllers"]["引导"], 1);
  EXPECT_EQ(r.report["controllers"]["n520/c1"], 0);
  const auto& visible = r.report["visible"];
  auto has = [&](const char* name) {
    return std::find(visible.begin(), visible.end(), name) != visible.end();
  };
  EXPECT_TRUE(has("n520"));
  EXPECT_TRUE(has("金币文本"));
  EXPECT_FALSE(has("点击进入游戏按钮"));
  EXPECT_EQ(r.report["record"]["金币"], 300.0);
  EXPECT_EQ(r.report["record"]["新手引导已完成"], false);
  EXPECT_EQ(r.report["active"]["UI_Game"], 1);
  EXPECT_EQ(r.report["active"]["GameInit"], 1);
  EXPECT_EQ(r.report["active"]["Camera"], 1);
  EXPECT_NE(r.output.find("script.txt:2: no visible interface component \"第二步\""),
            std::string::npos)
      << r.output;
}

}  // namespace
}  // namespace screen_test
