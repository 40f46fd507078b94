#pragma once
// The Java side's way into java_messages(): the native method of GameMessages.

#include <jni.h>

#include "platform/android/java_message_queue.hpp"

namespace platform::android {

// The Java class whose native `send` feeds java_messages().
inline constexpr const char* kJavaMessagesClass = "com/cocoafactory/platform/GameMessages";

// Binds GameMessages.send to java_messages(). Throws JavaError when the class is missing.
void register_java_message_receiver(JNIEnv* env);

}  // namespace platform::android
