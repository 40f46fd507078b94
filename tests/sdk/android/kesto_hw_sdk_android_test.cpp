/*
 * Drives the Android side of the SDK through a running Java VM, in both directions. Calls go from
 * the KestoHwSDK interface through the KestoHwSDKAndroid singleton to a static Java class, which
 * writes them down as text for take_calls() to fetch. Answers start on a Java thread, wait in the
 * java_messages() queue and are handed over by a drain, either the test's own or the one at the
 * end of an engine frame. The singleton, the Java class and the queue last for the whole process,
 * so BridgeTest empties them before each test.
 */
#include "sdk/android/kesto_hw_sdk_android.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/android/java_error.hpp"
#include "platform/android/java_messages.hpp"
#include "platform/android/java_vm.hpp"
#include "tests/sdk/sdk_test_support.hpp"

using namespace std::string_literals;
using platform::android::java_messages;
using platform::android::JavaArg;
using platform::android::JavaClass;
using platform::android::JavaError;
using platform::android::JavaMessage;

namespace {

// The Java stand-in of the SDK's bridge class, on the test class path.
const JavaClass& stand_in() {
  // Created at the first use and never deleted, so no destructor touches the VM while the process
  // exits.
  static const JavaClass* bridge = new JavaClass(KestoHwSDKAndroid::bridge_class_name());
  return *bridge;
}

// Returns the calls recorded since the last take, one per line, and empties the record. Comparing
// the result therefore also shows that nothing else was called in between.
std::string take_calls() {
  return stand_in().call_static<std::string>("takeCalls");
}
void await_answers() {
  stand_in().call_static<void>("awaitAnswers");
}

class BridgeTest : public ::testing::Test {
 protected:
  // The order matters: answers still under way from an earlier test must first land in the queue,
  // or they would arrive after the drain and be counted in this test. The record of calls is
  // emptied last.
  void SetUp() override {
    await_answers();
    java_messages().drain([](const JavaMessage&) {});
    take_calls();
  }
  KestoHwSDK& sdk_ = KestoHwSDKAndroid::Instance();
};

struct OperationCase {
  std::function<void(KestoHwSDK&)> call;
  const char* reached_java;
};

TEST_F(BridgeTest, EveryOperationReachesItsAndroidMethodWithArgumentsInOrder) {
  // The strings include the cases where JNI's modified UTF-8 differs from plain UTF-8: a NUL
  // inside the text, which needs the s suffix to survive in the literal, and a four-byte
  // character, which must arrive as the single code point 1F36B. The integers include both ends of
  // the 32-bit range.
  const OperationCase cases[] = {
      {[](KestoHwSDK& s) { s.Init("ThirdSDK", "1.4.2", ""); },
       R"(init(String "ThirdSDK", String "1.4.2", String ""))"},
      {[](KestoHwSDK& s) { s.Login(); }, "login()"},
      {[](KestoHwSDK& s) { s.CustomLoginToken(); }, "customLoginToken()"},
      {[](KestoHwSDK& s) { s.CustomLogin("游客"); }, R"(customLogin(String "\u{6E38}\u{5BA2}"))"},
      {[](KestoHwSDK& s) { s.GetLinkedList(); }, "getLinkedList()"},
      {[](KestoHwSDK& s) { s.Link("google", true); }, R"(link(String "google", boolean true))"},
      {[](KestoHwSDK& s) { s.Logout(); }, "logout()"},
      {[](KestoHwSDK& s) { s.PushEvent("level\0up"s, "\xF0\x9F\x8D\xAB", false); },
       R"(pushEvent(String "level\u{0}up", String "\u{1F36B}", boolean false))"},
      {[](KestoHwSDK& s) { s.RewardAdPreload("r1"); }, R"(rewardAdPreload(String "r1"))"},
      {[](KestoHwSDK& s) { s.RewardAdShow("r1", "shop", "{}"); },
       R"(rewardAdShow(String "r1", String "shop", String "{}"))"},
      {[](KestoHwSDK& s) { s.FullVideoAdPreload("f1"); }, R"(fullVideoAdPreload(String "f1"))"},
      {[](KestoHwSDK& s) { s.FullVideoAdShow("f1", "end", "o"); },
       R"(fullVideoAdShow(String "f1", String "end", String "o"))"},
      {[](KestoHwSDK& s) { s.NativeAdPreload("n1", 320, 50); },
       R"(nativeAdPreload(String "n1", int 320, int 50))"},
      {[](KestoHwSDK& s) { s.NativeAdShow("n1", "main", 320, 50, -1, 2147483647); },
       R"(nativeAdShow(String "n1", String "main", int 320, int 50, int -1, int 2147483647))"},
      {[](KestoHwSDK& s) { s.NativeAdClose("n1", "main"); },
       R"(nativeAdClose(String "n1", String "main"))"},
      {[](KestoHwSDK& s) { s.PageBannerAdShow("top"); }, R"(pageBannerAdShow(String "top"))"},
      {[](KestoHwSDK& s) { s.ShowPrivate(); }, "showPrivate()"},
      {[](KestoHwSDK& s) { s.ShowUser(); }, "showUser()"},
      {[](KestoHwSDK& s) { s.RemoteDataSave("role", "{\"金币\":1}"); },
       R"(remoteDataSave(String "role", String "{\u{22}\u{91D1}\u{5E01}\u{22}:1}"))"},
      {[](KestoHwSDK& s) { s.RemoteDataRead("role"); }, R"(remoteDataRead(String "role"))"},
      {[](KestoHwSDK& s) { s.RequestReview(); }, "requestReview()"},
      {[](KestoHwSDK& s) { s.AbtestConfig(); }, "abtestConfig()"},
      {[](KestoHwSDK& s) { s.GetCutoutHeight(-3); }, "getCutoutHeight(int -3)"},
      {[](KestoHwSDK& s) { s.GetUserInfo(); }, "getUserInfo()"},
      {[](KestoHwSDK& s) { s.UpdateUserInfo("u"); }, R"(updateUserInfo(String "u"))"},
      {[](KestoHwSDK& s) { s.SocialInvite("line"); }, R"(socialInvite(String "line"))"},
      {[](KestoHwSDK& s) { s.SocialInviteCount(); }, "socialInviteCount()"},
      {[](KestoHwSDK& s) { s.SocialFromType(); }, "socialFromType()"},
      {[](KestoHwSDK& s) { s.SocialInviteReward(); }, "socialInviteReward()"},
      {[](KestoHwSDK& s) { s.LeaderboardScore(-2147483647 - 1); },
       "leaderboardScore(int -2147483648)"},
      {[](KestoHwSDK& s) { s.LeaderboardQueryInit("week", 20, ""); },
       R"(leaderboardQueryInit(String "week", int 20, String ""))"},
      {[](KestoHwSDK& s) { s.LeaderboardQuery("week", false); },
       R"(leaderboardQuery(String "week", boolean false))"},
      {[](KestoHwSDK& s) { s.GetTime(); }, "getTime()"},
  };
  // Taking the record after each call ties a mismatch to its own case.
  for (const auto& c : cases) {
    c.call(sdk_);
    EXPECT_EQ(take_calls(), c.reached_java);
  }
}

TEST_F(BridgeTest, ResultsComeBackAsStringsAndInts) {
  // The way back needs the same care: Java holds the four-byte character as a surrogate pair, and
  // it must return as ordinary UTF-8.
  EXPECT_EQ(sdk_.GetLinkedList(), "google,\xF0\x9F\x8D\xAB巧克力");
  EXPECT_EQ(sdk_.GetUserInfo(), "{\"name\":\"可可\xF0\x9F\x98\x80\"}");
  // The Java side adds 1000 to the argument, which shows that the number went over and came back.
  EXPECT_EQ(sdk_.GetCutoutHeight(25), 1025);
  EXPECT_EQ(sdk_.SocialFromType(), -7);
}

TEST_F(BridgeTest, JavaFailureStopsTheOperationAsAnError) {
  // The Java class throws when an argument starts with "throw:", with the rest as the exception's
  // message.
  EXPECT_THROW(sdk_.CustomLogin("throw:no network"), JavaError);
  try {
    sdk_.RemoteDataSave("role", "throw:disk full");
  } catch (const JavaError& e) {
    EXPECT_NE(std::string(e.what()).find("IllegalStateException: disk full"), std::string::npos)
        << e.what();
  }
  // call() takes the method's name as text, so it can ask for a name that does not exist, or for
  // login with an argument it does not take. Both end as the same error type as an exception
  // thrown in Java.
  EXPECT_THROW(KestoHwSDKAndroid::Instance().call("noSuchMethod", {"x"}), JavaError);
  EXPECT_THROW(KestoHwSDKAndroid::Instance().call("login", {"unexpected"}), JavaError);
  // None of the failed calls was recorded. A Java exception left pending would also break the
  // calls that follow.
  EXPECT_EQ(take_calls(), "");
  sdk_.Logout();  // the bridge still works
  EXPECT_EQ(take_calls(), "logout()");
}

TEST(KestoHwSDKAndroid, MissingBridgeClassIsAnErrorOfTheFirstOperation) {
  // The threadsafe style starts the test program anew for the child instead of only forking, which
  // a process with VM threads would not survive reliably.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A fresh process, so that its bridge object is looked up under the other name.
  EXPECT_EXIT(
      {
        setenv("COCOA_SDK_BRIDGE_CLASS", "com.cocoafactory.sdk.NoSuchBridge", 1);
        try {
          KestoHwSDKAndroid::Instance().Login();
        } catch (const JavaError& e) {
          std::fprintf(stderr, "%s\n", e.what());
          // The exit code tells the outcomes apart: 0 for an error that names the class, 1 for
          // another JavaError, 2 when Login returned without any.
          std::exit(std::string(e.what()).find("NoSuchBridge") != std::string::npos ? 0 : 1);
        }
        std::exit(2);
      },
      ::testing::ExitedWithCode(0), "no class com/cocoafactory/sdk/NoSuchBridge");
}

TEST_F(BridgeTest, ManyCallsReleaseEveryLocalReference) {
  // Recording is off during the loop, so the Java side does not collect 100000 lines of calls.
  stand_in().call_static<void>("setRecording", std::vector<JavaArg>{false});
  // Inside a frame this small, -Xcheck:jni reports any reference that a call leaves behind.
  JNIEnv* env = platform::android::java_env();
  ASSERT_EQ(env->PushLocalFrame(16), 0);
  // Four operations a round, with string arguments, a string result and plain integers, so that
  // both kinds of reference are covered.
  for (int i = 0; i < 25000; ++i) {
    sdk_.PushEvent("tick", std::to_string(i), true);
    sdk_.GetCutoutHeight(i);
    sdk_.NativeAdShow("n", "p", i, i, i, i);
    sdk_.GetUserInfo();
  }
  // The Java side holds the last string argument and result only weakly: a local reference
  // left behind would keep one alive until the frame ends.
  std::string last_crossed = stand_in().call_static<std::string>("lastCrossedState");
  // Must come after the question above: popping the frame frees its local references, and a leaked
  // one would then look collected.
  env->PopLocalFrame(nullptr);
  // The switch belongs to the Java class and outlives this test; later tests compare recorded
  // calls and need it on.
  stand_in().call_static<void>("setRecording", std::vector<JavaArg>{true});
  EXPECT_EQ(last_crossed, "collected");
}

TEST_F(BridgeTest, AnswersFromAJavaThreadArriveInOrderAtTheNextDrain) {
  const JavaArg args[] = {"ThirdSDK", 500};
  stand_in().call_static<void>("sendNumbered", args);
  // All 500 answers must be in the queue before the single drain below, which does not wait for
  // more.
  await_answers();
  std::vector<std::string> delivered;
  java_messages().drain([&](const JavaMessage& m) {
    EXPECT_EQ(m.object_name, "ThirdSDK");
    EXPECT_EQ(m.method, kKestoHwSDKCallback);
    delivered.push_back(m.data);
  });
  // Stops the test on a wrong count, so that the loop below cannot index past the end. The
  // numbering starts at 1, hence i + 1.
  ASSERT_EQ(delivered.size(), 500u);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(delivered[i], std::to_string(i + 1));
}

TEST_F(BridgeTest, ThirdSdkStartsTheJavaSdkAndLogsInWithItsAnswers) {
  SdkScene scene(sdk_, java_messages());
  scene.step();
  // The answer comes on the SDK's own thread: it may already be delivered at the end of this
  // first frame, and is at the latest at the end of the next one.
  await_answers();
  scene.step();
  EXPECT_TRUE(scene.log().captured_contains("初始化成功"));
  // Two recorded lines, init and then login: the log-in was sent by the callback that handled the
  // first answer.
  EXPECT_EQ(take_calls(), R"(init(String "ThirdSDK", String "1.4.2", String ""))" "\nlogin()");

  await_answers();
  scene.step();
  auto& log = scene.log();
  EXPECT_TRUE(log.captured_contains("登录成功"));
  EXPECT_TRUE(log.captured_contains("***登录 结束***"));
  // The callback's data is logged with its values masked, so neither the token nor the user number
  // may appear anywhere in the log.
  EXPECT_TRUE(log.captured_contains(R"("token":"***")"));
  EXPECT_FALSE(log.captured_contains("tk-5e3a"));
  EXPECT_FALSE(log.captured_contains("48151623"));
}

TEST(PublisherSdk, TheJvmSettingPicksTheJavaBridge) {
  platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  log.set_capture(platform::engine::LogLevel::info);
  // Compares addresses: the setting must give the one shared bridge, and without a message in the
  // log.
  EXPECT_EQ(&publisher_sdk("jvm", log), &KestoHwSDKAndroid::Instance());
  EXPECT_TRUE(log.captured().empty());
}

}  // namespace
