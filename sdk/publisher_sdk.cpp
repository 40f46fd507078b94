#include "sdk/publisher_sdk.hpp"

#include <string_view>

#include "platform/android/java_messages.hpp"
#include "sdk/kesto_hw_sdk_android.hpp"
#include "sdk/kesto_hw_sdk_local.hpp"

KestoHwSDK& publisher_sdk([[maybe_unused]] const char* setting,
                          [[maybe_unused]] platform::engine::Log& log) {
#ifdef __ANDROID__
  return KestoHwSDKAndroid::Instance();
#else
  static KestoHwSDKLocal local(platform::android::java_messages());
  std::string_view value = setting ? setting : "";
  if (value == "jvm") return KestoHwSDKAndroid::Instance();
  if (!value.empty() && value != "local")
    log.error("COCOA_SDK_BRIDGE: unknown value \"{}\" (local or jvm); using the local SDK", value);
  return local;
#endif
}
