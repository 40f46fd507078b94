#pragma once
// The SDK starter: starts the publisher SDK on its object's first frame, passing its own
// object name so that the SDK can address its answers to it, and logs the player in once
// the SDK reports a successful initialisation. The game plays the same whatever the SDK
// answers, or if it never does.

#include <string>
#include <string_view>

#include "platform/engine/log.hpp"
#include "sdk/kesto_hw_sdk.hpp"

class ThirdSDK {
 public:
  ThirdSDK(platform::engine::Log& log, std::string objectName, std::string appVersion,
           KestoHwSDK& sdk);

  void first_frame();

  // An answer of the SDK: one JSON object {"event": int, "data": {"ret": int, "msg": string}}.
  // Text that is not such an object is logged as an error and changes nothing.
  void kestoHwSDKCallback(const std::string& data);

 private:
  // Runs one SDK operation; a failure of the SDK is logged and stops the caller.
  template <class Call>
  bool ask_sdk(std::string_view operation, Call&& call);

  platform::engine::Log& log_;
  std::string objectName_;
  std::string appVersion_;
  KestoHwSDK& sdk_;
};
