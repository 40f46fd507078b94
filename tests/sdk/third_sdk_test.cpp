#include "sdk/third_sdk.hpp"

#include <gtest/gtest.h>

#include "sdk/kesto_hw_sdk_local.hpp"
#include "sdk/publisher_sdk.hpp"
#include "tests/sdk/sdk_test_support.hpp"

using platform::android::JavaMessageQueue;
using platform::engine::LogLevel;

namespace {

// Heads the log of login answers too, although its text speaks of initialisation, so counting it
// counts the callbacks that arrived.
constexpr const char* kCallbackHeading = "***SDK初始化回调  无retCode***";

class ThirdSDKTest : public ::testing::Test {
 protected:
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const auto& line : scene_.log().captured()) out.push_back(line.text);
    return out;
  }
  // The lines a callback logged after its heading and data lines.
  std::vector<std::string> lines_after_data() {
    auto all = texts();
    // An ASSERT cannot be used in a function that returns a value, so the size is checked twice:
    // once to report, once to leave before the indexing below.
    EXPECT_GE(all.size(), 2u);
    if (all.size() < 2) return {};
    EXPECT_EQ(all[0], kCallbackHeading);
    EXPECT_EQ(all[1].rfind("***1.data = ", 0), 0u) << all[1];
    return {all.begin() + 2, all.end()};
  }
  void callback(const std::string& data) {
    scene_.log().clear_capture();
    scene_.third_sdk->kestoHwSDKCallback(data);
  }

  // Declared before scene_, which is built with references to both, so they exist first and are
  // destroyed last.
  RecordingSdk sdk_;
  JavaMessageQueue answers_;
  SdkScene scene_{sdk_, answers_, "SDK节点"};
};

TEST_F(ThirdSDKTest, FirstFrameLogsAndInitialisesWithItsObjectNameAndTheAppVersion) {
  scene_.step();
  EXPECT_EQ(texts(), (std::vector<std::string>{"***SDK初始化开始***", "***1.节点名称  SDK节点"}));
  EXPECT_EQ(sdk_.inits, (std::vector<RecordingSdk::InitCall>{{"SDK节点", "1.4.2", ""}}));
  // A second frame must not start the SDK again, and no login happens because no answer has come.
  scene_.step();
  EXPECT_EQ(sdk_.inits.size(), 1u);
  EXPECT_EQ(sdk_.logins, 0);
}

// The lines expected after the heading and data. A failed initialisation still logs the start of
// the login, so only the login count and the closing line tell it from success.
struct CallbackCase {
  const char* data;
  std::vector<std::string> lines;
  int logins;
};

TEST_F(ThirdSDKTest, CallbacksLogAndLogInOnlyAfterASuccessfulInitialisation) {
  // No frame is stepped here, so Init has not run: the login depends on the callback's text alone.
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
      // The integer value of a whole number written with a point or an exponent.
      {R"({"event":1.0,"data":{"ret":0,"msg":"登录失败"}})", {"登录失败", "***登录 结束***"}, 0},
      {R"({"event":0.0,"data":{"ret":1e0,"msg":"ok"}})",
       {"ok", "***2.开始登录***", "***SDK初始化回调 结束 无retCode***"},
       1},
      // The last of a member named twice counts, as a parser that builds the object keeps it.
      {R"({"event":1,"data":{"ret":0,"msg":"a"},"event":0,"data":{"ret":1,"msg":"b"}})",
       {"b", "***2.开始登录***", "***SDK初始化回调 结束 无retCode***"},
       1},
  };
  for (const auto& c : cases) {
    // The cases share one SDK, so a login of the case before would otherwise be counted again.
    sdk_.logins = 0;
    callback(c.data);
    EXPECT_EQ(lines_after_data(), c.lines) << c.data;
    EXPECT_EQ(sdk_.logins, c.logins) << c.data;
  }
}

TEST_F(ThirdSDKTest, MalformedCallbackIsDroppedWithAnError) {
  // Some numbers are chosen for what narrowing would make of them: 4294967296 is 2^32 and would
  // become 0 in 32 bits, a valid event, while 2147483648.0 is one above the largest 32-bit int.
  // Both must be refused, not wrapped.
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
      R"({"event":0.5,"data":{"ret":1}})",
      R"({"event":2147483648.0,"data":{"ret":1}})",
      R"({"event":4294967296,"data":{"ret":1}})",
      R"({"event":{"v":0},"data":{"ret":1}})",
      R"({"event":0,"data":{"ret":1},"data":7})",
      R"({"event":0,"data":{"ret":true}})",
      R"({"event":0,"data":{"ret":1.5}})",
      R"({"event":0,"data":{"ret":18446744073709551615}})",
      R"({"event":0,"data":{"ret":1,"msg":5}})",
      R"({"event":1,"data":{"ret":1,"msg":null}})",
      // Numbers beyond a double stop the parser with another kind of error.
      "2E402",
      R"({"event":0,"data":{"ret":1e999}})",
  };
  for (const char* data : cases) {
    callback(data);
    auto lines = lines_after_data();
    // Heading and data are logged even for a refused answer, then one error and nothing else. The
    // ASSERT also guards lines[0] below.
    ASSERT_EQ(lines.size(), 1u) << data;
    EXPECT_EQ(scene_.log().captured().back().level, LogLevel::error) << data;
    EXPECT_NE(lines[0].find("kestoHwSDKCallback"), std::string::npos) << lines[0];
    EXPECT_EQ(sdk_.logins, 0) << data;
  }
}

TEST_F(ThirdSDKTest, LogsTheCallbackWithEveryValueButEventRetAndMsgMasked) {
  // The three names are shown at any depth, as the msg inside user is. Other values become the
  // string "***" whatever their type, while member names, order and array lengths stay. Text that
  // does not parse is replaced whole.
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
    callback(data);
    ASSERT_GE(scene_.log().captured().size(), 2u);
    EXPECT_EQ(scene_.log().captured()[1].text, std::string("***1.data = ") + shown);
    // Covers the lines after the data as well, such as the error for an answer without a data
    // object.
    for (const auto& line : scene_.log().captured()) {
      EXPECT_EQ(line.text.find("tk-5e3a"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("48151623"), std::string::npos) << line.text;
    }
  }
}

// An answer that is not read can hold a token anywhere: what is logged of it is its length and
// the kind of fault, no byte of its text, whatever the parser would have quoted.
TEST_F(ThirdSDKTest, ACallbackThatIsNotReadIsLoggedByItsLengthAndFaultOnly) {
  const std::string secret = "tk-5e3a";
  const std::string deep = std::string(10000, '[') + secret + std::string(10000, ']');
  const std::pair<std::string, const char*> cases[] = {
      {R"({"event":0,"token":")" + secret, "not JSON (a syntax error at byte"},
      {R"({"event":0,"token":)" + secret + "}", "not JSON (a syntax error at byte"},
      {R"({"event":0,"data":{"ret":1e999,"token":")" + secret + R"("}})", "a number too large"},
      {R"({"event":2,"data":{"ret":1,"deep":)" + deep, "not JSON (a syntax error at byte"},
  };
  for (const auto& [data, fault] : cases) {
    callback(data);
    const auto& lines = scene_.log().captured();
    ASSERT_FALSE(lines.empty());
    // The length is that of the whole answer: the first case has 20 bytes before the 7 of the
    // token, so its line says "27 bytes".
    EXPECT_NE(lines.back().text.find(std::to_string(data.size()) + " bytes"), std::string::npos)
        << lines.back().text;
    EXPECT_NE(lines.back().text.find(fault), std::string::npos) << lines.back().text;
    // Looks for the token's first characters only, so that a quoted fragment is caught as well as
    // the whole.
    for (const auto& line : lines) EXPECT_EQ(line.text.find("tk-"), std::string::npos) << line.text;
  }
}

// However long or deep an answer is, it is read as any other: only what the log keeps of it is
// bounded, nested values past 32 levels shown as "***" and a text past 64 KiB cut and marked.
TEST_F(ThirdSDKTest, AnAnswerOfAnySizeOrNestingIsReadAndLoggedWithinBounds) {
  const std::string secret = "tk-5e3a";
  const std::string deep = std::string(100000, '[') + '"' + secret + '"' + std::string(100000, ']');
  callback(R"({"event":0,"data":{"ret":1,"msg":"ok","deep":)" + deep + "}}");
  EXPECT_EQ(sdk_.logins, 1);
  std::string shown = R"({"event":0,"data":{"ret":1,"msg":"ok","deep":)";
  // The outer object and data are levels 1 and 2, so 30 of the 100000 arrays fit within 32 levels
  // and "***" stands for the rest.
  for (int i = 0; i < 30; ++i) shown += '[';
  shown += R"("***")" + std::string(30, ']') + "}}";
  EXPECT_EQ(texts()[1], "***1.data = " + shown);

  const std::string long_msg(200 << 10, 'm');
  callback(R"({"event":1,"data":{"ret":1,"msg":")" + long_msg + R"(","token":")" + secret +
           R"("}})");
  const auto lines = texts();
  ASSERT_EQ(lines.size(), 4u);
  // The limit applies to the data without its 12-byte heading: 12 + 65536 + 34 bytes of cut mark
  // make 65582. The message on the next line is cut on its own, with its own total.
  EXPECT_EQ(lines[1].size(), std::string("***1.data = ").size() + (64 << 10) +
                                 std::string("... (cut at 65536 of 204871 bytes)").size());
  EXPECT_EQ(lines[2], std::string(64 << 10, 'm') + "... (cut at 65536 of 204800 bytes)");
  EXPECT_EQ(lines[3], "***登录 结束***");
  for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos);
}

TEST_F(ThirdSDKTest, FailingSdkIsLoggedAndStopsTheOperation) {
  sdk_.fail = true;
  // Init throws inside the frame, yet step returns: the exception ends up as an error in the log.
  scene_.step();
  EXPECT_EQ(scene_.log().captured().back().level, LogLevel::error);
  EXPECT_TRUE(scene_.log().captured_contains("bridge unavailable"));

  callback(R"({"event":0,"data":{"ret":1,"msg":"ok"}})");
  // The capture was cleared by callback, so this error comes from the failed Login, and the
  // closing line that would follow a login is absent.
  EXPECT_EQ(scene_.log().captured().back().level, LogLevel::error);
  EXPECT_FALSE(scene_.log().captured_contains("***SDK初始化回调 结束 无retCode***"));
}

TEST_F(ThirdSDKTest, QueuedAnswersReachTheNamedObjectAtTheEndOfTheFrame) {
  scene_.step();
  // Pushing only queues an answer, hence no login before the next step. The second one names an
  // object that the scene lacks.
  answers_.push({"SDK节点", "kestoHwSDKCallback", R"({"event":0,"data":{"ret":1,"msg":"ok"}})"});
  answers_.push({"别的节点", "kestoHwSDKCallback", R"({"event":0,"data":{"ret":1,"msg":"ok"}})"});
  EXPECT_EQ(sdk_.logins, 0);
  scene_.log().clear_capture();
  scene_.step();
  EXPECT_EQ(sdk_.logins, 1);
  EXPECT_EQ(scene_.log().captured_count(kCallbackHeading), 1u);
  // The undeliverable answer was queued last, so its warning is the last line; it does not hold up
  // the answer before it.
  EXPECT_EQ(scene_.log().captured().back().level, LogLevel::warning);
  EXPECT_TRUE(scene_.log().captured_contains("别的节点"));
}

TEST(ThirdSDK, LocalSdkAnswersOnLaterFramesSoTheGameRunsTheWholeFlow) {
  // Order matters: the SDK keeps to this queue and the scene is given both, so the scene must go
  // first.
  JavaMessageQueue answers;
  KestoHwSDKLocal local(answers);
  SdkScene scene(local, answers);
  auto& log = scene.log();
  scene.step();  // starts the SDK; its answer comes at the end of the frame and asks to log in
  EXPECT_TRUE(log.captured_contains("***SDK初始化回调 结束 无retCode***"));
  EXPECT_FALSE(log.captured_contains("***登录 结束***"));
  scene.step();  // the log-in's answer
  EXPECT_EQ(log.captured_count("***登录 结束***"), 1u);
  scene.step();
  // One heading for the initialisation and one for the login; the third frame brings no further
  // answer.
  EXPECT_EQ(log.captured_count(kCallbackHeading), 2u);
  for (const auto& line : log.captured()) EXPECT_NE(line.level, LogLevel::error) << line.text;
}

TEST(ThirdSDK, WithoutAnSdkItLogsAnError) {
  platform::engine::Engine engine{platform::engine::EngineConfig{COCOA_TEST_FIXTURES, {}, "1"}};
  engine.log().set_stderr_level(LogLevel::off);
  engine.log().set_capture(LogLevel::info);
  // The component is registered by hand because install_publisher_sdk is left out on purpose.
  engine.registry().add<ThirdSDK>("ThirdSDK");
  engine.scene().create("ThirdSDK")->add<ThirdSDK>();
  engine.step(1.0f / 30);
  EXPECT_EQ(engine.log().captured().back().level, LogLevel::error);
  EXPECT_TRUE(engine.log().captured_contains("no publisher SDK"));
}

TEST(PublisherSdk, SettingPicksTheLocalSdkUnlessAskedForTheJvm) {
  platform::engine::Log log;
  log.set_stderr_level(LogLevel::off);
  log.set_capture(LogLevel::info);
  KestoHwSDK& local = publisher_sdk(nullptr, log);
  EXPECT_NE(dynamic_cast<KestoHwSDKLocal*>(&local), nullptr);
  EXPECT_EQ(&publisher_sdk("local", log), &local);
  EXPECT_TRUE(log.captured().empty());
  // An unknown setting falls back to the same local object, compared by address, and logs one line
  // naming the variable. Null and "local" log nothing.
  EXPECT_EQ(&publisher_sdk("java", log), &local);
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_NE(log.captured()[0].text.find("COCOA_SDK_BRIDGE"), std::string::npos);
}

#ifndef COCOA_JVM_BRIDGE
// The JVM's own pick is tested beside the bridge, in the program that has one.
TEST(PublisherSdk, WithoutAJavaBridgeTheJvmSettingGivesTheLocalSdk) {
  platform::engine::Log log;
  log.set_stderr_level(LogLevel::off);
  log.set_capture(LogLevel::info);
  // The call with null logs nothing, so the single line captured belongs to "jvm".
  EXPECT_EQ(&publisher_sdk("jvm", log), &publisher_sdk(nullptr, log));
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_NE(log.captured()[0].text.find("no Java bridge"), std::string::npos);
}
#endif

}  // namespace
