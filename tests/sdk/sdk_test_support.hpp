#pragma once
// What the SDK tests share: a KestoHwSDK that records what ThirdSDK asks of it, and an engine
// with the SDK installed and one scene object that carries ThirdSDK.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/android/java_message_queue.hpp"
#include "platform/engine/engine.hpp"
#include "sdk/kesto_hw_sdk_local.hpp"
#include "sdk/publisher_sdk.hpp"
#include "sdk/third_sdk.hpp"

// The local stand-in with its Init and Login recorded (and made to fail on request).
class RecordingSdk : public KestoHwSDKLocal {
 public:
  RecordingSdk() : KestoHwSDKLocal(unused_answers_) {}

  struct InitCall {
    std::string objName, appv, options;
    bool operator==(const InitCall&) const = default;
  };
  std::vector<InitCall> inits;
  int logins = 0;
  bool fail = false;

  void Init(const std::string& objName, const std::string& appv,
            const std::string& options) override {
    if (fail) throw std::runtime_error("bridge unavailable");
    inits.push_back({objName, appv, options});
  }
  void Login() override {
    if (fail) throw std::runtime_error("bridge unavailable");
    ++logins;
  }

 private:
  platform::android::JavaMessageQueue unused_answers_;
};

struct SdkScene {
  SdkScene(KestoHwSDK& sdk, platform::android::JavaMessageQueue& answers,
           const std::string& object_name = "ThirdSDK") {
    engine.log().set_stderr_level(platform::engine::LogLevel::off);
    engine.log().set_capture(platform::engine::LogLevel::info);
    install_publisher_sdk(engine, sdk, answers);
    object = engine.scene().create(object_name);
    third_sdk = object->add<ThirdSDK>();
  }

  void step() { engine.step(1.0f / 30); }
  platform::engine::Log& log() { return engine.log(); }

  // No assets are needed; the fixtures folder serves as an empty store.
  platform::engine::Engine engine{platform::engine::EngineConfig{COCOA_TEST_FIXTURES, {}, "1.4.2"}};
  platform::engine::SceneObject* object = nullptr;
  ThirdSDK* third_sdk = nullptr;
};
