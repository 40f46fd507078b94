#include "sdk/publisher_sdk.hpp"

#include <string_view>

#include "sdk/kesto_hw_sdk_android.hpp"
#include "sdk/kesto_hw_sdk_local.hpp"
#include "sdk/third_sdk.hpp"

using platform::android::JavaMessage;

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

void install_publisher_sdk(platform::engine::Engine& engine, KestoHwSDK& sdk,
                           platform::android::JavaMessageQueue& answers) {
  engine.registry().add<ThirdSDK>("ThirdSDK");
  engine.provide<KestoHwSDK>(sdk);
  engine.add_frame_hook([&engine, &answers](float) {
    answers.drain([&](const JavaMessage& message) {
      platform::engine::SceneObject* target = engine.find(message.object_name);
      if (!target) {
        engine.log().warning("SDK answer to \"{}\" dropped: no active scene object of that name",
                             message.object_name);
        return;
      }
      engine.send_message(*target, message.method, message.data);
    });
  });
}
