#include "sdk/third_sdk.hpp"

#include <gtest/gtest.h>

#include "sdk/kesto_hw_sdk_android.hpp"
#include "sdk/kesto_hw_sdk_local.hpp"
#include "sdk/publisher_sdk.hpp"
#include "tests/sdk/sdk_test_support.hpp"

using platform::engine::Log;
using platform::engine::LogLevel;

namespace {

constexpr const char* kCallbackHeading = "***SDK初始化回调  无retCode***";

class ThirdSDKTest : public ::testing::Test {
 protected:
  ThirdSDKTest() {
    log_.set_stderr_level(LogLevel::off);
    log_.set_capture(LogLevel::info);
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& line : log_.captured()) out.push_back(line.text);
    return out;
  }
  // The lines a callback logged after its heading and data lines.
  std::vector<std::string> lines_after_data() const {
    auto all = texts();
    EXPECT_GE(all.size(), 2u);
    if (all.size() < 2) return {};
    EXPECT_EQ(all[0], kCallbackHeading);
    EXPECT_EQ(all[1].rfind("***1.data = ", 0), 0u) << all[1];
    return {all.begin() + 2, all.end()};
  }

  Log log_;
  RecordingSdk sdk_;
  ThirdSDK third_sdk_{log_, "SDK节点", "1.4.2", sdk_};
};

TEST_F(ThirdSDKTest, FirstFrameLogsAndInitialisesWithItsObjectName) {
  third_sdk_.first_frame();
  EXPECT_EQ(texts(), (std::vector<std::string>{"***SDK初始化开始***", "***1.节点名称  SDK节点"}));
  EXPECT_EQ(sdk_.inits, (std::vector<RecordingSdk::InitCall>{{"SDK节点", "1.4.2", ""}}));
  EXPECT_EQ(sdk_.logins, 0);
}

struct CallbackCase {
  const char* data;
  std::vector<std::string> lines;
  int logins;
};

TEST_F(ThirdSDKTest, CallbacksLogAndLogInOnlyAfterASuccessfulInitialisation) {
  const CallbackCase cases[] = {
      {R"({"event":0,"data":{"ret":1,"msg":"初始化成功"}})",
       {"初始化成功", "***2.开始登录***", "***SDK初始化回调 结束 无retCode***"},
       1},
      {R"({"event":0,"data":{"ret":0,"msg":"网络错误"}})", {"网络错误", "***2.开始登录***"}, 0},
      {R"({"event":1,"data":{"ret":0,"msg":"登录失败"}})", {"登录失败", "***登录 结束***"}, 0},
      {R"({"event":1,"data":{"ret":1,"msg":"登录成功"}})", {"登录成功", "***登录 结束***"}, 0},
      {R"({"event":2,"data":{}})", {}, 0},
      {R"({"event":18,"data":{"ret":1,"msg":"x"}})", {}, 0},
      // Missing members read as 0 and as no text.
      {R"({"data":{"ret":1}})", {"", "***2.开始登录***", "***SDK初始化回调 结束 无retCode***"}, 1},
      {R"({"event":0,"data":{"msg":"无结果"}})", {"无结果", "***2.开始登录***"}, 0},
      {R"({"event":0,"data":{"ret":1,"msg":"ok","extra":[1,2]},"more":true})",
       {"ok", "***2.开始登录***", "***SDK初始化回调 结束 无retCode***"},
       1},
  };
  for (const auto& c : cases) {
    log_.clear_capture();
    sdk_.logins = 0;
    third_sdk_.kestoHwSDKCallback(c.data);
    EXPECT_EQ(lines_after_data(), c.lines) << c.data;
    EXPECT_EQ(sdk_.logins, c.logins) << c.data;
  }
}

TEST_F(ThirdSDKTest, MalformedCallbackIsDroppedWithAnError) {
  const char* cases[] = {
      "",
      "not json",
      R"({"event":0,"data":{"ret":1})",
      R"([{"event":0,"data":{"ret":1}}])",
      R"("text")",
      R"({"event":0})",
      R"({"event":0,"data":null})",
      R"({"event":0,"data":[]})",
      R"({"event":"0","data":{"ret":1}})",
      R"({"event":0.0,"data":{"ret":1}})",
      R"({"event":4294967296,"data":{"ret":1}})",
      R"({"event":0,"data":{"ret":true}})",
      R"({"event":0,"data":{"ret":1.5}})",
      R"({"event":0,"data":{"ret":18446744073709551615}})",
      R"({"event":0,"data":{"ret":1,"msg":5}})",
      R"({"event":1,"data":{"ret":1,"msg":null}})",
  };
  for (const char* data : cases) {
    log_.clear_capture();
    third_sdk_.kestoHwSDKCallback(data);
    auto lines = lines_after_data();
    ASSERT_EQ(lines.size(), 1u) << data;
    EXPECT_EQ(log_.captured().back().level, LogLevel::error) << data;
    EXPECT_NE(lines[0].find("kestoHwSDKCallback"), std::string::npos) << lines[0];
    EXPECT_EQ(sdk_.logins, 0) << data;
  }
}

TEST_F(ThirdSDKTest, LogsTheCallbackWithEveryValueButEventRetAndMsgMasked) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"event":1,"data":{"ret":1,"msg":"登录成功","token":"tk-5e3a","user":{"uid":48151623,)"
       R"("msg":"你好","tags":["vip",7],"ok":true,"none":null}}})",
       R"({"event":1,"data":{"ret":1,"msg":"登录成功","token":"***","user":{"uid":"***",)"
       R"("msg":"你好","tags":["***","***"],"ok":"***","none":"***"}}})"},
      {R"({"token":"tk-5e3a","event":0})", R"({"token":"***","event":0})"},
      {R"("tk-5e3a")", R"("***")"},
      {"tk-5e3a not json", "***"},
  };
  for (const auto& [data, shown] : cases) {
    log_.clear_capture();
    third_sdk_.kestoHwSDKCallback(data);
    ASSERT_GE(log_.captured().size(), 2u);
    EXPECT_EQ(log_.captured()[1].text, std::string("***1.data = ") + shown);
    for (const auto& line : log_.captured()) {
      EXPECT_EQ(line.text.find("tk-5e3a"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("48151623"), std::string::npos) << line.text;
    }
  }
}

TEST_F(ThirdSDKTest, FailingSdkIsLoggedAndStopsTheOperation) {
  sdk_.fail = true;
  third_sdk_.first_frame();
  EXPECT_EQ(log_.captured().back().level, LogLevel::error);
  EXPECT_TRUE(log_.captured_contains("bridge unavailable"));

  log_.clear_capture();
  third_sdk_.kestoHwSDKCallback(R"({"event":0,"data":{"ret":1,"msg":"ok"}})");
  EXPECT_EQ(log_.captured().back().level, LogLevel::error);
  EXPECT_FALSE(log_.captured_contains("***SDK初始化回调 结束 无retCode***"));
}

TEST_F(ThirdSDKTest, LocalSdkAnswersOnLaterFramesSoTheGameRunsTheWholeFlow) {
  platform::android::JavaMessageQueue queue;
  KestoHwSDKLocal local(queue);
  ThirdSDK third_sdk(log_, "ThirdSDK", "1.0", local);
  third_sdk.first_frame();
  EXPECT_FALSE(log_.captured_contains(kCallbackHeading));  // nothing answers at once

  EXPECT_EQ(deliver_answers(queue, third_sdk, "ThirdSDK"), 1);  // the initialisation only
  EXPECT_TRUE(log_.captured_contains("***SDK初始化回调 结束 无retCode***"));
  EXPECT_FALSE(log_.captured_contains("***登录 结束***"));

  EXPECT_EQ(deliver_answers(queue, third_sdk, "ThirdSDK"), 1);  // the log-in
  EXPECT_EQ(log_.captured_count("***登录 结束***"), 1u);
  for (const auto& line : log_.captured()) EXPECT_NE(line.level, LogLevel::error) << line.text;
  EXPECT_EQ(deliver_answers(queue, third_sdk, "ThirdSDK"), 0);
}

TEST_F(ThirdSDKTest, BridgeSettingPicksTheLocalSdkUnlessAskedForTheJvm) {
  KestoHwSDK& local = publisher_sdk(nullptr, log_);
  EXPECT_NE(dynamic_cast<KestoHwSDKLocal*>(&local), nullptr);
  EXPECT_EQ(&publisher_sdk("local", log_), &local);
  EXPECT_EQ(&publisher_sdk("jvm", log_), &KestoHwSDKAndroid::Instance());
  EXPECT_TRUE(log_.captured().empty());
  EXPECT_EQ(&publisher_sdk("java", log_), &local);
  ASSERT_EQ(log_.captured().size(), 1u);
  EXPECT_NE(log_.captured()[0].text.find("COCOA_SDK_BRIDGE"), std::string::npos);
}

}  // namespace
