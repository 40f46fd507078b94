/*
 * Queues fixed successful answers to Init and Login, with the same event codes and JSON shape that
 * ThirdSDK reads.
 */
#include "sdk/kesto_hw_sdk_local.hpp"

void KestoHwSDKLocal::Init(const std::string& objName, const std::string&, const std::string&) {
  // Stored before answer(), which queues nothing while the name is empty.
  callback_object_ = objName;
  answer(R"({"event":0,"data":{"ret":1,"msg":"local SDK ready"}})");
}

void KestoHwSDKLocal::Login() {
  answer(R"({"event":1,"data":{"ret":1,"msg":"local player logged in"}})");
}

void KestoHwSDKLocal::answer(const std::string& json) {
  if (callback_object_.empty()) return;
  answers_.push({callback_object_, std::string(kKestoHwSDKCallback), json});
}
