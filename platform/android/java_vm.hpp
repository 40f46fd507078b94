#pragma once
// The process's one Java VM and the JNI environment of the calling thread.
//
// On Android the VM is the app's own, handed over when the library is loaded. On the desktop
// (tests, and the game when told to use the real bridge) it is started on first use and kept
// for the rest of the process: a process can start only one VM, ever, and none is started
// until something needs it. Its settings come from the environment:
//   COCOA_JVM_CLASS_PATH  the class path (jars or folders, ':'-separated)
//   COCOA_JVM_OPTIONS     further VM options, separated by spaces (e.g. "-Xcheck:jni")
//   COCOA_JVM_LIBRARY     libjvm.so to load, when not the one the build found

#include <jni.h>

#include <string>
#include <vector>

namespace platform::android {

struct DesktopJvmSettings {
  std::string library;
  std::string class_path;
  std::vector<std::string> options;

  static DesktopJvmSettings from_environment();
};

// The environment of the calling thread, attached to the VM on first use (and detached when
// the thread ends). Throws JavaError when the VM cannot be had.
JNIEnv* java_env();

}  // namespace platform::android
