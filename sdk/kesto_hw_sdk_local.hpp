#pragma once
// The SDK where there is none (the desktop game, headless runs): Init answers with a
// successful initialisation and Login with a successful log-in, each queued like the real
// SDK's answers and so delivered at the next drain of the queue. Everything else does
// nothing and reads empty or its default.

#include <string>

#include "platform/android/java_message_queue.hpp"
#include "sdk/kesto_hw_sdk.hpp"

class KestoHwSDKLocal : public KestoHwSDK {
 public:
  explicit KestoHwSDKLocal(platform::android::JavaMessageQueue& answers) : answers_(answers) {}

  void Init(const std::string& objName, const std::string& appv,
            const std::string& options) override;
  void Login() override;
  void CustomLoginToken() override {}
  void CustomLogin(const std::string&) override {}
  std::string GetLinkedList() override { return {}; }
  void Link(const std::string&, bool) override {}
  void Logout() override {}
  void PushEvent(const std::string&, const std::string&, bool) override {}
  void RewardAdPreload(const std::string&) override {}
  void RewardAdShow(const std::string&, const std::string&, const std::string&) override {}
  void FullVideoAdPreload(const std::string&) override {}
  void FullVideoAdShow(const std::string&, const std::string&, const std::string&) override {}
  void NativeAdPreload(const std::string&, int, int) override {}
  void NativeAdShow(const std::string&, const std::string&, int, int, int, int) override {}
  void NativeAdClose(const std::string&, const std::string&) override {}
  void PageBannerAdShow(const std::string&) override {}
  void ShowPrivate() override {}
  void ShowUser() override {}
  void RemoteDataSave(const std::string&, const std::string&) override {}
  void RemoteDataRead(const std::string&) override {}
  void RequestReview() override {}
  void AbtestConfig() override {}
  int GetCutoutHeight(int defaultPercent) override { return defaultPercent; }
  std::string GetUserInfo() override { return {}; }
  void UpdateUserInfo(const std::string&) override {}
  void SocialInvite(const std::string&) override {}
  void SocialInviteCount() override {}
  int SocialFromType() override { return 0; }
  void SocialInviteReward() override {}
  void LeaderboardScore(int) override {}
  void LeaderboardQueryInit(const std::string&, int, const std::string&) override {}
  void LeaderboardQuery(const std::string&, bool) override {}
  void GetTime() override {}

 private:
  void answer(const std::string& json);

  platform::android::JavaMessageQueue& answers_;
  std::string callback_object_;  // the objName of Init; no answers before it
};
