/*
 * Finds the process's Java VM and gives each calling thread its JNI environment. java_env asks
 * the_vm for the VM, attaches the thread if it is not attached yet, and leaves a thread_local note
 * so that the thread detaches at its end. On Android JNI_OnLoad stores the VM; elsewhere the first
 * call to the_vm loads the VM library and starts it. Either way the message receiver is registered
 * as part of the start.
 */
#include "platform/android/java_vm.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>

#include "platform/android/java_error.hpp"
#include "platform/android/java_messages.hpp"

#ifndef __ANDROID__
#include <dlfcn.h>
#endif

namespace platform::android {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

#ifdef __ANDROID__

// Null until JNI_OnLoad has run.
JavaVM* android_vm = nullptr;

JavaVM* the_vm() {
  if (!android_vm) throw JavaError("the Java VM has not loaded the game's library");
  return android_vm;
}

#else

JavaVM* start_desktop_vm() {
  DesktopJvmSettings settings = DesktopJvmSettings::from_environment();
  void* library = dlopen(settings.library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library)
    throw JavaError(
        fmt::format("cannot load the Java VM library {}: {}", settings.library, dlerror()));
  using CreateJavaVM = jint(JavaVM**, void**, void*);
  auto* create = reinterpret_cast<CreateJavaVM*>(dlsym(library, "JNI_CreateJavaVM"));
  if (!create) throw JavaError(fmt::format("{} has no JNI_CreateJavaVM", settings.library));

  // -Xrs leaves SIGINT and SIGTERM to the game, so that a quit still runs its save.
  std::vector<std::string> texts = {"-Djava.class.path=" + settings.class_path, "-Xrs"};
  texts.insert(texts.end(), settings.options.begin(), settings.options.end());
  std::vector<JavaVMOption> options;
  // The options point into texts, so texts must be complete before this loop and must stay alive
  // until the VM has been created.
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  // JNI_FALSE makes the VM refuse to start on an option it does not recognize, instead of ignoring
  // it.
  JavaVMInitArgs args{kJniVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (jint rc = create(&vm, reinterpret_cast<void**>(&env), &args); rc != JNI_OK)
    throw JavaError(fmt::format("the Java VM did not start (error {}) with class path \"{}\"", rc,
                                settings.class_path));
  // A failure here throws as well, so the start counts as failed although the VM exists.
  register_java_message_receiver(env);
  return vm;
}

// Started once; a VM that failed to start is never tried again, since a process cannot
// create a second one.
JavaVM* the_vm() {
  struct Started {
    JavaVM* vm = nullptr;
    std::string error;
  };
  // The error is caught and stored because an exception leaving the initializer of a static would
  // make the next call run it again. Later callers get the same text in a new JavaError.
  static const Started started = [] {
    try {
      return Started{start_desktop_vm(), {}};
    } catch (const JavaError& e) {
      return Started{nullptr, e.what()};
    }
  }();
  if (!started.vm) throw JavaError(started.error);
  return started.vm;
}

#endif

// Detaches a thread that java_env() attached, when that thread ends.
struct ThreadAttachment {
  // Stays null for threads that were already attached, such as Java's own, so those are not
  // detached here.
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment attachment;

}  // namespace

DesktopJvmSettings DesktopJvmSettings::from_environment() {
  DesktopJvmSettings settings;
  const char* library = std::getenv("COCOA_JVM_LIBRARY");
  // A variable that is set but empty counts as not set.
  settings.library = library && *library ? library : COCOA_DEFAULT_JVM_LIBRARY;
  if (const char* class_path = std::getenv("COCOA_JVM_CLASS_PATH"))
    settings.class_path = class_path;
  if (const char* options = std::getenv("COCOA_JVM_OPTIONS")) {
    std::istringstream words(options);
    // Splits at whitespace, so "-Xmx64m -Xcheck:jni" gives two options and a single option cannot
    // contain a space.
    for (std::string word; words >> word;) settings.options.push_back(word);
  }
  return settings;
}

JNIEnv* java_env() {
  JavaVM* vm = the_vm();
  void* env = nullptr;
  jint rc = vm->GetEnv(&env, kJniVersion);
  // The two platforms' jni.h declare the first parameter of AttachCurrentThread differently, hence
  // the two calls.
  if (rc == JNI_EDETACHED) {
#ifdef __ANDROID__
    rc = vm->AttachCurrentThread(reinterpret_cast<JNIEnv**>(&env), nullptr);
#else
    rc = vm->AttachCurrentThread(&env, nullptr);
#endif
    if (rc == JNI_OK) attachment.vm = vm;
  }
  if (rc != JNI_OK)
    throw JavaError(fmt::format("no JNI environment for this thread (error {})", rc));
  return static_cast<JNIEnv*>(env);
}

}  // namespace platform::android

#ifdef __ANDROID__
// The app's VM loads the game's library; our Java classes are reachable from here.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  platform::android::android_vm = vm;
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), platform::android::kJniVersion) != JNI_OK)
    return JNI_ERR;
  try {
    platform::android::register_java_message_receiver(env);
  } catch (const platform::android::JavaError&) {
    // A C++ exception must not pass into the VM; JNI_ERR makes loading the library fail instead.
    return JNI_ERR;
  }
  return platform::android::kJniVersion;
}
#endif
