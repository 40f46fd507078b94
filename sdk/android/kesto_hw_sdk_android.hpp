#pragma once
// The SDK on Android: every operation is forwarded by its Android method name to the SDK's
// bridge object, with no logic, state or retries of its own. A failure on the Java side (a
// missing bridge class or method, an exception) is thrown as platform::android::JavaError
// and the calling operation stops there.
//
// The bridge class is "com/cocoafactory/sdk/SdkBridge" unless COCOA_SDK_BRIDGE_CLASS names
// another; it is read when the bridge object is first needed.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/android/java_class.hpp"
#include "sdk/kesto_hw_sdk.hpp"

class KestoHwSDKAndroid final : public KestoHwSDK {
 public:
  static KestoHwSDKAndroid instance;
  static KestoHwSDKAndroid& Instance() { return instance; }

  static std::string bridge_class_name();

  // Holds the bridge object, obtained from the bridge class's static getInstance() at its
  // first use and kept for the run.
  struct Inner {
    static const platform::android::JavaObject& javaObj();
  };

  // Calls the bridge object's method `method` with `args`, in order, without a result.
  void call(std::string_view method, std::initializer_list<platform::android::JavaArg> args);

  void Init(const std::string& objName, const std::string& appv,
            const std::string& options) override;
  void Login() override;
  void CustomLoginToken() override;
  void CustomLogin(const std::string& type) override;
  std::string GetLinkedList() override;
  void Link(const std::string& type, bool sw) override;
  void Logout() override;
  void PushEvent(const std::string& _event, const std::string& data, bool media) override;
  void RewardAdPreload(const std::string& unionId) override;
  void RewardAdShow(const std::string& unionId, const std::string& pname,
                    const std::string& options) override;
  void FullVideoAdPreload(const std::string& unionId) override;
  void FullVideoAdShow(const std::string& unionId, const std::string& pname,
                       const std::string& options) override;
  void NativeAdPreload(const std::string& unionId, int width, int height) override;
  void NativeAdShow(const std::string& unionId, const std::string& pname, int width, int height,
                    int x, int y) override;
  void NativeAdClose(const std::string& unionId, const std::string& pname) override;
  void PageBannerAdShow(const std::string& data) override;
  void ShowPrivate() override;
  void ShowUser() override;
  void RemoteDataSave(const std::string& roleid, const std::string& data) override;
  void RemoteDataRead(const std::string& roleid) override;
  void RequestReview() override;
  void AbtestConfig() override;
  int GetCutoutHeight(int defaultPercent) override;
  std::string GetUserInfo() override;
  void UpdateUserInfo(const std::string& data) override;
  void SocialInvite(const std::string& type) override;
  void SocialInviteCount() override;
  int SocialFromType() override;
  void SocialInviteReward() override;
  void LeaderboardScore(int score) override;
  void LeaderboardQueryInit(const std::string& type, int size, const std::string& options) override;
  void LeaderboardQuery(const std::string& type, bool up) override;
  void GetTime() override;
};
