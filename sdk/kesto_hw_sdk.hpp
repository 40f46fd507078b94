/*
 * Abstract calls into the publisher SDK, together with the event codes and the operation name that
 * its answers use. A call that returns a string or an int gives its result at once; the others
 * return nothing, and an outcome reported later comes as JSON whose "event" holds one of the
 * codes. Init belongs first, since its objName is the address for the answers that follow.
 */
#pragma once
// The publisher SDK's operations, as the game sees them. The SDK answers asynchronously: it
// sends JSON text to the operation kestoHwSDKCallback of the scene object named at Init.

#include <string>
#include <string_view>

// The code in the member "event" of the SDK's callbacks.
enum class KestoHwSDKEvent {
  // The numbers are part of the SDK's message format: ThirdSDK compares the "event" it parsed with
  // these values, so renumbering one would leave its answers unrecognised. The codes are not
  // contiguous (3 is followed by 7), so they cannot serve as array indexes.
  Init = 0,
  Login = 1,
  RewardAd = 2,
  FullVideoAd = 3,
  Foreground = 7,
  Link = 8,
  Logout = 9,
  RemoteDataSave = 10,
  RemoteDataRead = 11,
  RequestReview = 12,
  AbtestConfig = 13,
  SocialInvite = 14,
  SocialInviteCount = 15,
  SocialInviteReward = 16,
  LeaderboardQuery = 17,
  GetTime = 18,
};

// The operation of the scene object that receives the SDK's callbacks.
inline constexpr std::string_view kKestoHwSDKCallback = "kestoHwSDKCallback";

class KestoHwSDK {
 public:
  virtual ~KestoHwSDK() = default;

  // objName has to match an active scene object when an answer is delivered, because the object is
  // looked up by name at that moment and the answer is dropped if there is none.
  virtual void Init(const std::string& objName, const std::string& appv,
                    const std::string& options) = 0;
  virtual void Login() = 0;
  virtual void CustomLoginToken() = 0;
  virtual void CustomLogin(const std::string& type) = 0;
  virtual std::string GetLinkedList() = 0;
  virtual void Link(const std::string& type, bool sw) = 0;
  virtual void Logout() = 0;
  virtual void PushEvent(const std::string& _event, const std::string& data, bool media) = 0;
  virtual void RewardAdPreload(const std::string& unionId) = 0;
  virtual void RewardAdShow(const std::string& unionId, const std::string& pname,
                            const std::string& options) = 0;
  virtual void FullVideoAdPreload(const std::string& unionId) = 0;
  virtual void FullVideoAdShow(const std::string& unionId, const std::string& pname,
                               const std::string& options) = 0;
  virtual void NativeAdPreload(const std::string& unionId, int width, int height) = 0;
  virtual void NativeAdShow(const std::string& unionId, const std::string& pname, int width,
                            int height, int x, int y) = 0;
  virtual void NativeAdClose(const std::string& unionId, const std::string& pname) = 0;
  virtual void PageBannerAdShow(const std::string& data) = 0;
  virtual void ShowPrivate() = 0;
  virtual void ShowUser() = 0;
  virtual void RemoteDataSave(const std::string& roleid, const std::string& data) = 0;
  virtual void RemoteDataRead(const std::string& roleid) = 0;
  virtual void RequestReview() = 0;
  virtual void AbtestConfig() = 0;
  // Answers directly, with no event; an implementation that cannot measure can hand defaultPercent
  // back, as the local one does.
  virtual int GetCutoutHeight(int defaultPercent) = 0;
  virtual std::string GetUserInfo() = 0;
  virtual void UpdateUserInfo(const std::string& data) = 0;
  virtual void SocialInvite(const std::string& type) = 0;
  virtual void SocialInviteCount() = 0;
  virtual int SocialFromType() = 0;
  virtual void SocialInviteReward() = 0;
  virtual void LeaderboardScore(int score) = 0;
  virtual void LeaderboardQueryInit(const std::string& type, int size,
                                    const std::string& options) = 0;
  virtual void LeaderboardQuery(const std::string& type, bool up) = 0;
  virtual void GetTime() = 0;
};
