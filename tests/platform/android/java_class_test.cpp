/*
 * Checks native calls into static Java methods, and the message path back, against the Java VM
 * that java_env() reaches. A JavaClass looks up a method by name plus the JNI signature built from
 * the argument kinds and the C++ result type, so each test steers that lookup by the values it
 * passes. A failure on the Java side has to surface as a JavaError naming the call, with the VM
 * usable afterwards. Messages sent from Java land in one shared queue, which hands them over only
 * when drained.
 */
#include "platform/android/java_class.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "platform/android/java_error.hpp"
#include "platform/android/java_messages.hpp"
#include "platform/android/java_vm.hpp"

using namespace std::string_literals;
using platform::android::java_env;
using platform::android::java_messages;
using platform::android::JavaArg;
using platform::android::JavaClass;
using platform::android::JavaError;
using platform::android::JavaMessage;
using platform::android::JavaMessageQueue;
using platform::android::jni_signature;

namespace {

// The message of the JavaError that `call` throws; fails the test when it throws none. The
// VM must be left with no exception pending.
template <class Call>
std::string java_error_of(Call&& call) {
  // Stays empty when nothing is thrown, so a caller's search in it fails as well.
  std::string message;
  try {
    call();
    ADD_FAILURE() << "no JavaError";
  } catch (const JavaError& e) {
    message = e.what();
  }
  // JNI permits very few calls while an exception is pending, so one left behind would upset
  // whatever this thread calls next.
  EXPECT_FALSE(java_env()->ExceptionCheck());
  return message;
}

TEST(JniSignature, IsBuiltFromTheArgumentKinds) {
  EXPECT_EQ(jni_signature({}, "V"), "()V");
  const JavaArg args[] = {"text", 7, true, "more"};
  // In C++ a string literal also converts to bool; a Z in place of the first String would mean
  // that conversion had won.
  EXPECT_EQ(jni_signature(args, "I"), "(Ljava/lang/String;IZLjava/lang/String;)I");
}

TEST(JavaClass, CallsStaticMethodsWithEachKindOfArgumentAndResult) {
  JavaClass integer("java.lang.Integer");
  const JavaArg number[] = {"-42"};
  EXPECT_EQ(integer.call_static<std::int32_t>("parseInt", number), -42);
  const JavaArg radix[] = {"ff", 16};
  // The second argument selects parseInt(String, int): ff in base 16 is 15 * 16 + 15 = 255.
  EXPECT_EQ(integer.call_static<std::int32_t>("parseInt", radix), 255);
  // Slashes here, dots above: both spellings must find the class.
  JavaClass string("java/lang/String");
  const JavaArg flag[] = {true};
  EXPECT_EQ(string.call_static<std::string>("valueOf", flag), "true");
}

TEST(JavaClass, JavaExceptionBecomesAnErrorOfThatCall) {
  JavaClass integer("java.lang.Integer");
  const JavaArg bad[] = {"cocoa"};
  std::string message = java_error_of([&] { integer.call_static<std::int32_t>("parseInt", bad); });
  EXPECT_NE(message.find("java/lang/Integer.parseInt(Ljava/lang/String;)I"), std::string::npos);
  EXPECT_NE(message.find("NumberFormatException"), std::string::npos) << message;
  EXPECT_NE(message.find("cocoa"), std::string::npos) << message;
  const JavaArg good[] = {"8"};
  // The same JavaClass must still work after a call of it has failed.
  EXPECT_EQ(integer.call_static<std::int32_t>("parseInt", good), 8);
}

TEST(JavaClass, MissingClassOrMethodIsAnError) {
  std::string message = java_error_of([] { JavaClass("com/cocoafactory/NoSuchBridge"); });
  EXPECT_NE(message.find("no class com/cocoafactory/NoSuchBridge"), std::string::npos) << message;

  JavaClass integer("java.lang.Integer");
  message = java_error_of([&] { integer.call_static<std::int32_t>("noSuchMethod"); });
  EXPECT_NE(message.find("no method java/lang/Integer.noSuchMethod()I"), std::string::npos)
      << message;
  // A method of that name exists, but not for an int argument.
  const JavaArg wrong_kind[] = {5};
  // The int is not turned into a String to make it fit, so the lookup fails on the signature (I)I.
  message = java_error_of([&] { integer.call_static<std::int32_t>("parseInt", wrong_kind); });
  EXPECT_NE(message.find("parseInt(I)I"), std::string::npos) << message;
}

TEST(GameMessages, SendFromJavaIsQueuedWithItsTextIntact) {
  // The queue outlives a single test, so leftovers are thrown away before counting.
  java_messages().drain([](const JavaMessage&) {});
  // The s suffix keeps the text after the NUL. The NUL and the four-byte character are what JNI's
  // modified UTF-8 would encode differently.
  const JavaArg args[] = {"ThirdSDK", "kestoHwSDKCallback", "{\"msg\":\"\xF0\x9F\x8D\xAB\0\"}"s};
  JavaClass(platform::android::kJavaMessagesClass).call_static<void>("send", args);
  std::vector<JavaMessage> delivered;
  java_messages().drain([&](const JavaMessage& m) { delivered.push_back(m); });
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0],
            (JavaMessage{"ThirdSDK", "kestoHwSDKCallback", "{\"msg\":\"\xF0\x9F\x8D\xAB\0\"}"s}));
}

TEST(JavaMessageQueue, DrainDeliversInOrderAndLeavesLaterMessagesForTheNextDrain) {
  JavaMessageQueue queue;
  std::thread sender([&] {
    for (int i = 0; i < 100; ++i) queue.push({"o", "m", std::to_string(i)});
  });
  // Joining first means all 100 messages are queued before the drain, which makes the count exact.
  sender.join();
  std::vector<std::string> delivered;
  queue.drain([&](const JavaMessage& m) {
    delivered.push_back(m.data);
    // Pushing from inside the callback must neither deadlock nor lengthen the drain under way: it
    // delivers 100 messages, not 101.
    if (m.data == "0") queue.push({"o", "m", "answer"});
  });
  ASSERT_EQ(delivered.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(delivered[i], std::to_string(i));
  delivered.clear();
  queue.drain([&](const JavaMessage& m) { delivered.push_back(m.data); });
  EXPECT_EQ(delivered, std::vector<std::string>{"answer"});
}

}  // namespace
