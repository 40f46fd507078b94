#pragma once
// Java classes and objects called from C++ by method name. The JNI signature of a call is
// built from the kinds of its arguments (String, int, boolean) and of its result (void,
// String, int), so `call<void>("link", {type, true})` calls `void link(String, boolean)`.
// A Java exception, a missing class or a missing method is thrown as JavaError; the VM is
// left with no exception pending, and every local reference of the call is released.

#include <jni.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/android/local_ref.hpp"

namespace platform::android {

using JavaArg = std::variant<std::string, std::int32_t, bool>;

// The method descriptor of a call, e.g. "(Ljava/lang/String;IZ)V" for result "V".
std::string jni_signature(std::span<const JavaArg> args, std::string_view result);

// A local reference to the class named "a/b/C" or "a.b.C".
jclass find_class(JNIEnv* env, std::string_view name);

class JavaObject;

class JavaClass {
 public:
  // Looks the class up at once.
  explicit JavaClass(std::string_view name);

  // R is void, std::string or std::int32_t.
  template <class R>
  R call_static(std::string_view method, std::span<const JavaArg> args = {}) const;
  // A static method without arguments that returns an object of this class, the usual
  // singleton accessor.
  JavaObject call_static_self(std::string_view method) const;

  const std::string& name() const { return name_; }

 private:
  std::string name_;
  GlobalRef class_;
};

class JavaObject {
 public:
  JavaObject(std::string class_name, GlobalRef class_ref, GlobalRef object);

  // R is void, std::string or std::int32_t.
  template <class R>
  R call(std::string_view method, std::span<const JavaArg> args = {}) const;

 private:
  std::string class_name_;
  GlobalRef class_;
  GlobalRef object_;
};

}  // namespace platform::android
