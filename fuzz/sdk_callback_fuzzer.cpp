// The publisher SDK's answers from fuzzed text, handed to ThirdSDK as the SDK's bridge would.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "platform/android/java_message_queue.hpp"
#include "platform/engine/engine.hpp"
#include "sdk/kesto_hw_sdk_local.hpp"
#include "sdk/publisher_sdk.hpp"
#include "sdk/third_sdk.hpp"

namespace {

struct SdkScene {
  SdkScene() {
    engine.log().set_stderr_level(platform::engine::LogLevel::off);
    engine.log().set_capture(platform::engine::LogLevel::info);
    install_publisher_sdk(engine, sdk, answers);
    third_sdk = engine.scene().create("ThirdSDK")->add<ThirdSDK>();
    engine.step(1.0f / 30);
  }

  fuzz::ScratchAssets assets{"sdk"};
  platform::android::JavaMessageQueue answers;
  KestoHwSDKLocal sdk{answers};
  platform::engine::Engine engine{platform::engine::EngineConfig{assets.root(), {}, "0.1.0"}};
  ThirdSDK* third_sdk = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SdkScene scene;
  scene.engine.log().clear_capture();
  scene.third_sdk->kestoHwSDKCallback(std::string(reinterpret_cast<const char*>(data), size));
  // The answers it queued (a log-in after a successful start) are delivered too.
  scene.engine.step(1.0f / 30);
  return 0;
}
