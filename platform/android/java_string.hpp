#pragma once
// Strings across JNI as real UTF-8. JNI's own "UTF" functions speak modified UTF-8, which
// writes NUL as two bytes and characters outside the BMP as two surrogates of three bytes
// each; so our strings cross as UTF-16 instead.

#include <jni.h>

#include <string>
#include <string_view>

#include "platform/android/local_ref.hpp"

namespace platform::android {

// Malformed UTF-8 and unpaired surrogates become U+FFFD.
std::u16string utf8_to_utf16(std::string_view utf8);
std::string utf16_to_utf8(std::u16string_view utf16);

LocalRef<jstring> to_java(JNIEnv* env, std::string_view utf8);
// A null reference reads as the empty string.
std::string from_java(JNIEnv* env, jstring text);

}  // namespace platform::android
