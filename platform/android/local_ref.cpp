/*
 * Releases global references and opens local frames.
 */
#include "platform/android/local_ref.hpp"

#include "platform/android/java_error.hpp"
#include "platform/android/java_vm.hpp"

namespace platform::android {

GlobalRef::~GlobalRef() {
  if (ref_) java_env()->DeleteGlobalRef(ref_);
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
  // Throwing from the constructor skips the destructor, so a frame never pushed is not popped.
  if (env->PushLocalFrame(capacity) != 0) throw_if_java_exception(env, "PushLocalFrame");
}

}  // namespace platform::android
