/*
 * Binds the native method send of the Java class to a function that copies its three strings into
 * the message queue.
 */
#include "platform/android/java_messages.hpp"

#include <exception>

#include "platform/android/java_class.hpp"
#include "platform/android/java_error.hpp"
#include "platform/android/java_string.hpp"

namespace platform::android {

namespace {

// Runs on the sender's Java thread; nothing may be thrown back across JNI.
void JNICALL receive(JNIEnv* env, jclass, jstring object_name, jstring method, jstring data) {
  try {
    java_messages().push(
        {from_java(env, object_name), from_java(env, method), from_java(env, data)});
  } catch (const std::exception& e) {
    // The C++ error becomes a Java exception for the sender, raised when receive returns. One
    // already pending is left as it is, as FindClass must not be called on top of it.
    if (!env->ExceptionCheck()) {
      LocalRef<jclass> error(env, env->FindClass("java/lang/IllegalStateException"));
      if (error) env->ThrowNew(error.get(), e.what());
    }
  }
}

}  // namespace

void register_java_message_receiver(JNIEnv* env) {
  LocalRef<jclass> type(env, find_class(env, kJavaMessagesClass));
  // The signature must agree with receive: three Strings, no result.
  JNINativeMethod send{
      const_cast<char*>("send"),
      const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
      reinterpret_cast<void*>(&receive)};
  env->RegisterNatives(type.get(), &send, 1);
  throw_if_java_exception(env, "registering GameMessages.send");
}

}  // namespace platform::android
