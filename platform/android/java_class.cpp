/*
 * Calls Java methods by name from C++. JavaClass and JavaObject hold global references to a class
 * and a receiver, pack them into a Target and hand it to invoke, which builds the signature, looks
 * the method up anew for each call, converts the arguments and turns the result back into a C++
 * value. A null receiver in the Target is what selects a static call, so a JavaObject must hold a
 * real object.
 */
#include "platform/android/java_class.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/android/java_error.hpp"
#include "platform/android/java_string.hpp"
#include "platform/android/java_vm.hpp"

namespace platform::android {

namespace {

// GlobalRef has no entry because its descriptor depends on the class name; call_static_self builds
// that one itself.
template <class R>
constexpr std::string_view result_descriptor() {
  if constexpr (std::is_void_v<R>) return "V";
  if constexpr (std::is_same_v<R, std::string>) return "Ljava/lang/String;";
  if constexpr (std::is_same_v<R, std::int32_t>) return "I";
}

// Borrows the name and both references from the wrapper making the call, which must live until
// invoke returns.
struct Target {
  const std::string& class_name;
  jclass type;
  jobject object;  // null for a static method
};

// One call in one local frame: every reference it makes, its arguments' strings, the result
// and any exception's description, is released when the frame ends.
template <class R>
R invoke(const Target& target, std::string_view method, std::span<const JavaArg> args,
         std::string_view result) {
  JNIEnv* env = java_env();
  LocalFrame frame(env, static_cast<jint>(args.size()) + 8);
  // JNI wants NUL-terminated text, which a string_view does not promise.
  const std::string name(method);
  const std::string signature = jni_signature(args, result);
  const std::string what = fmt::format("{}.{}{}", target.class_name, name, signature);

  // A failed lookup leaves a Java exception pending; the check after it throws, so id is not used
  // when the method does not exist.
  jmethodID id = target.object
                     ? env->GetMethodID(target.type, name.c_str(), signature.c_str())
                     : env->GetStaticMethodID(target.type, name.c_str(), signature.c_str());
  throw_if_java_exception(env, "no method " + what);

  // values holds bare references, while strings owns them until the call is over. strings is
  // declared after the frame, so its references are deleted before the frame is popped.
  std::vector<jvalue> values(args.size());
  std::vector<LocalRef<jstring>> strings;
  strings.reserve(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The jvalue field set here must match the letter jni_signature chose for the same argument: l
    // for a String, i for I, z for Z.
    std::visit(
        [&](const auto& arg) {
          using A = std::decay_t<decltype(arg)>;
          if constexpr (std::is_same_v<A, std::string>) {
            strings.push_back(to_java(env, arg));
            values[i].l = strings.back().get();
          }
          if constexpr (std::is_same_v<A, std::int32_t>) values[i].i = arg;
          if constexpr (std::is_same_v<A, bool>) values[i].z = arg ? JNI_TRUE : JNI_FALSE;
        },
        args[i]);
  }

  // The Java call is evaluated as the argument, so it has already run when the body looks for an
  // exception; its value is not touched before that.
  auto checked = [&](auto value) {
    throw_if_java_exception(env, what);
    return value;
  };
  jobject self = target.object;
  jclass type = target.type;
  if constexpr (std::is_void_v<R>) {
    self ? env->CallVoidMethodA(self, id, values.data())
         : env->CallStaticVoidMethodA(type, id, values.data());
    throw_if_java_exception(env, what);
  } else if constexpr (std::is_same_v<R, std::string>) {
    jobject text = checked(self ? env->CallObjectMethodA(self, id, values.data())
                                : env->CallStaticObjectMethodA(type, id, values.data()));
    // The text is copied into a std::string before the frame releases the Java one; a null result
    // becomes an empty string.
    return from_java(env, static_cast<jstring>(text));
  } else if constexpr (std::is_same_v<R, std::int32_t>) {
    return checked(self ? env->CallIntMethodA(self, id, values.data())
                        : env->CallStaticIntMethodA(type, id, values.data()));
  } else {
    static_assert(std::is_same_v<R, GlobalRef>);
    jobject object = checked(env->CallStaticObjectMethodA(type, id, values.data()));
    // A null object must not get into a JavaObject, as its later calls would then be taken for
    // static ones.
    if (!object) throw JavaError(what + " returned null");
    // Made while the frame still holds the local reference, and outlives it.
    return GlobalRef(env, object);
  }
}

}  // namespace

// Arguments follow each other without separators: {true, 5} with result "I" gives "(ZI)I".
std::string jni_signature(std::span<const JavaArg> args, std::string_view result) {
  std::string signature = "(";
  for (const JavaArg& arg : args) {
    std::visit(
        [&](const auto& value) {
          using A = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<A, std::string>) signature += "Ljava/lang/String;";
          if constexpr (std::is_same_v<A, std::int32_t>) signature += "I";
          if constexpr (std::is_same_v<A, bool>) signature += "Z";
        },
        arg);
  }
  signature += ")";
  signature += result;
  return signature;
}

// The caller owns the reference returned and has to release it.
jclass find_class(JNIEnv* env, std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '.', '/');
  jclass type = env->FindClass(path.c_str());
  throw_if_java_exception(env, "no class " + path);
  return type;
}

JavaClass::JavaClass(std::string_view name) : name_(name) {
  // Converted here as well as in find_class, because call_static_self puts name_ into a
  // descriptor: "a.b.C" is kept as "a/b/C" and gives "La/b/C;".
  std::replace(name_.begin(), name_.end(), '.', '/');
  JNIEnv* env = java_env();
  LocalRef<jclass> type(env, find_class(env, name_));
  class_ = GlobalRef(env, type.get());
}

template <class R>
R JavaClass::call_static(std::string_view method, std::span<const JavaArg> args) const {
  return invoke<R>({name_, static_cast<jclass>(class_.get()), nullptr}, method, args,
                   result_descriptor<R>());
}

JavaObject JavaClass::call_static_self(std::string_view method) const {
  GlobalRef object = invoke<GlobalRef>({name_, static_cast<jclass>(class_.get()), nullptr}, method,
                                       {}, "L" + name_ + ";");
  // The object gets a global reference of its own to the class, so it may outlive this JavaClass.
  return JavaObject(name_, GlobalRef(java_env(), class_.get()), std::move(object));
}

JavaObject::JavaObject(std::string class_name, GlobalRef class_ref, GlobalRef object)
    : class_name_(std::move(class_name)),
      class_(std::move(class_ref)),
      object_(std::move(object)) {}

template <class R>
R JavaObject::call(std::string_view method, std::span<const JavaArg> args) const {
  return invoke<R>({class_name_, static_cast<jclass>(class_.get()), object_.get()}, method, args,
                   result_descriptor<R>());
}

// The template bodies are visible in this file alone, so other files can link to just these result
// types. A new one needs a descriptor, a branch in invoke and a line here.
template void JavaClass::call_static<void>(std::string_view, std::span<const JavaArg>) const;
template std::string JavaClass::call_static<std::string>(std::string_view,
                                                         std::span<const JavaArg>) const;
template std::int32_t JavaClass::call_static<std::int32_t>(std::string_view,
                                                           std::span<const JavaArg>) const;
template void JavaObject::call<void>(std::string_view, std::span<const JavaArg>) const;
template std::string JavaObject::call<std::string>(std::string_view,
                                                   std::span<const JavaArg>) const;
template std::int32_t JavaObject::call<std::int32_t>(std::string_view,
                                                     std::span<const JavaArg>) const;

}  // namespace platform::android
