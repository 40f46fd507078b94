#pragma once
// The SDK starter, a component of the scene object that receives the SDK's answers: on its
// first frame it starts the publisher SDK, passing its object's name so that the SDK can
// address its answers to it, and it logs the player in once the SDK reports a successful
// initialisation. The game plays the same whatever the SDK answers, or if it never does.

#include <string>
#include <string_view>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "sdk/kesto_hw_sdk.hpp"

class ThirdSDK : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<ThirdSDK>& d);

  void on_first_frame() override;

  // An answer of the SDK: one JSON object {"event": int, "data": {"ret": int, "msg": string}}.
  // Text that is not such an object is logged as an error and changes nothing.
  void kestoHwSDKCallback(const std::string& data);

 private:
  // Runs one operation of the engine's SDK; a missing or failing SDK is logged and stops the
  // caller.
  template <class Call>
  bool ask_sdk(std::string_view operation, Call&& call);
};
