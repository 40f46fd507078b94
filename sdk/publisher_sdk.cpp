/*
 * Picks the SDK implementation from the platform and the setting, then wires it into the engine.
 * An SDK call leads to a message in the queue; a frame hook drains that queue, looks up the named
 * object and sends it the method and its data. The queue given to the installer must therefore be
 * the one the chosen SDK fills, which for the local SDK is java_messages().
 */
#include "sdk/publisher_sdk.hpp"

#include <string_view>

#include "sdk/kesto_hw_sdk_local.hpp"
#include "sdk/third_sdk.hpp"
// A desktop build made without a JDK has no Java bridge; Android always has one.
#if defined(COCOA_JVM_BRIDGE) || defined(__ANDROID__)
#include "sdk/android/kesto_hw_sdk_android.hpp"
#endif

using platform::android::JavaMessage;

KestoHwSDK& publisher_sdk([[maybe_unused]] const char* setting,
                          [[maybe_unused]] platform::engine::Log& log) {
#ifdef __ANDROID__
  return KestoHwSDKAndroid::Instance();
#else
  // Static, so that the returned reference stays valid after the call.
  static KestoHwSDKLocal local(platform::android::java_messages());
  std::string_view value = setting ? setting : "";
#ifdef COCOA_JVM_BRIDGE
  if (value == "jvm") return KestoHwSDKAndroid::Instance();
#else
  if (value == "jvm") {
    log.error("COCOA_SDK_BRIDGE: this build has no Java bridge (it was built without a JDK); "
              "using the local SDK");
    return local;
  }
#endif
  if (!value.empty() && value != "local")
    log.error("COCOA_SDK_BRIDGE: unknown value \"{}\" (local or jvm); using the local SDK", value);
  return local;
#endif
}

void install_publisher_sdk(platform::engine::Engine& engine, KestoHwSDK& sdk,
                           platform::android::JavaMessageQueue& answers) {
  engine.registry().add<ThirdSDK>("ThirdSDK");
  engine.provide<KestoHwSDK>(sdk);
  // The hook keeps references to the engine and the queue, so the queue must live as long as
  // frames run.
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
