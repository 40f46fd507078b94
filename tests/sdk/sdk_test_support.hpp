#pragma once
// What the SDK tests share: a KestoHwSDK that records what ThirdSDK asks of it, and the
// delivery of queued SDK answers to a ThirdSDK, as the game does once per frame.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/android/java_messages.hpp"
#include "sdk/kesto_hw_sdk_local.hpp"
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

// Delivers the queued answers addressed to `object_name` to its ThirdSDK; returns how many.
inline int deliver_answers(platform::android::JavaMessageQueue& queue, ThirdSDK& third_sdk,
                           const std::string& object_name) {
  int delivered = 0;
  queue.drain([&](const platform::android::JavaMessage& message) {
    if (message.object_name != object_name || message.method != kKestoHwSDKCallback) return;
    third_sdk.kestoHwSDKCallback(message.data);
    ++delivered;
  });
  return delivered;
}
