/*
 * Turns a pending Java exception into a C++ JavaError that carries the exception's own
 * description.
 */
#include "platform/android/java_error.hpp"

#include <fmt/format.h>

#include "platform/android/java_string.hpp"
#include "platform/android/local_ref.hpp"

namespace platform::android {

namespace {

// Throwable.toString(), or a fixed text when even that fails.
std::string describe(JNIEnv* env, jthrowable error) {
  LocalRef<jclass> type(env, env->GetObjectClass(error));
  jmethodID to_string = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
  // The lookup may raise an exception of its own, which is cleared too, so that none is pending
  // when JavaError is thrown.
  if (!to_string || env->ExceptionCheck()) {
    env->ExceptionClear();
    return "(a Java exception that cannot be described)";
  }
  LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(error, to_string)));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "(a Java exception whose toString failed)";
  }
  return from_java(env, text.get());
}

}  // namespace

void throw_if_java_exception(JNIEnv* env, std::string_view what) {
  if (!env->ExceptionCheck()) return;
  LocalRef<jthrowable> error(env, env->ExceptionOccurred());
  // Cleared before describe runs, since JNI forbids ordinary calls such as GetMethodID while an
  // exception is pending; the local reference keeps the exception object reachable.
  env->ExceptionClear();
  throw JavaError(fmt::format("{}: {}", what, describe(env, error.get())));
}

}  // namespace platform::android
