#pragma once
// A Java exception, or a failed lookup on the Java side, as a C++ error of the call that met it.

#include <jni.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::android {

class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// If a Java exception is pending: clears it and throws JavaError with `what` followed by the
// exception's own text. Every JNI call that may raise one is followed by this.
void throw_if_java_exception(JNIEnv* env, std::string_view what);

}  // namespace platform::android
