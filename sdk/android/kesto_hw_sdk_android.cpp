/*
 * Turns each SDK operation into one call on a single Java bridge object. Operations without a
 * result go through call(), while those that return a string or a number use the bridge object
 * directly, because call() discards results. Both paths get the object from Inner::javaObj(),
 * which creates it on first use, so whichever operation comes first also pays for the class lookup
 * and getInstance().
 */
#include "sdk/android/kesto_hw_sdk_android.hpp"

#include <cstdlib>

using platform::android::JavaArg;
using platform::android::JavaClass;
using platform::android::JavaObject;

// The one object that Instance() hands out. The Java bridge is not a member of it but is held
// separately in Inner::javaObj().
KestoHwSDKAndroid KestoHwSDKAndroid::instance;

std::string KestoHwSDKAndroid::bridge_class_name() {
  const char* name = std::getenv("COCOA_SDK_BRIDGE_CLASS");
  // A variable that is set but empty counts as unset. A replacement is used exactly as written, so
  // it needs the same slash-separated form as the default.
  return name && *name ? name : "com/cocoafactory/sdk/SdkBridge";
}

// The static is initialised once, even when several threads arrive together. If the lookup or
// getInstance() throws, it stays uninitialised and the next operation tries again; after a
// success, later changes to the environment variable have no effect.
const JavaObject& KestoHwSDKAndroid::Inner::javaObj() {
  // Never destroyed: releasing it would call into the VM while the process exits.
  static const JavaObject* bridge =
      new JavaObject(JavaClass(bridge_class_name()).call_static_self("getInstance"));
  return *bridge;
}

void KestoHwSDKAndroid::call(std::string_view method, std::initializer_list<JavaArg> args) {
  // The argument list lives until the caller's full expression ends, so it outlasts this call.
  Inner::javaObj().call<void>(method, args);
}

void KestoHwSDKAndroid::Init(const std::string& objName, const std::string& appv,
                             const std::string& options) {
  // Arguments are matched by position only, so their order here must follow the Java method's
  // parameters, as in all the operations below.
  call("init", {objName, appv, options});
}
void KestoHwSDKAndroid::Login() {
  call("login", {});
}
void KestoHwSDKAndroid::CustomLoginToken() {
  call("customLoginToken", {});
}
void KestoHwSDKAndroid::CustomLogin(const std::string& type) {
  call("customLogin", {type});
}
std::string KestoHwSDKAndroid::GetLinkedList() {
  return Inner::javaObj().call<std::string>("getLinkedList");
}
void KestoHwSDKAndroid::Link(const std::string& type, bool sw) {
  call("link", {type, sw});
}
void KestoHwSDKAndroid::Logout() {
  call("logout", {});
}
void KestoHwSDKAndroid::PushEvent(const std::string& _event, const std::string& data, bool media) {
  call("pushEvent", {_event, data, media});
}
void KestoHwSDKAndroid::RewardAdPreload(const std::string& unionId) {
  call("rewardAdPreload", {unionId});
}
void KestoHwSDKAndroid::RewardAdShow(const std::string& unionId, const std::string& pname,
                                     const std::string& options) {
  // Preload and show are linked only by the unionId the caller passes to both; nothing is
  // remembered here in between.
  call("rewardAdShow", {unionId, pname, options});
}
void KestoHwSDKAndroid::FullVideoAdPreload(const std::string& unionId) {
  call("fullVideoAdPreload", {unionId});
}
void KestoHwSDKAndroid::FullVideoAdShow(const std::string& unionId, const std::string& pname,
                                        const std::string& options) {
  call("fullVideoAdShow", {unionId, pname, options});
}
void KestoHwSDKAndroid::NativeAdPreload(const std::string& unionId, int width, int height) {
  call("nativeAdPreload", {unionId, width, height});
}
void KestoHwSDKAndroid::NativeAdShow(const std::string& unionId, const std::string& pname,
                                     int width, int height, int x, int y) {
  // Size comes before position: a 300 by 250 ad at x 0, y 40 is passed as 300, 250, 0, 40.
  call("nativeAdShow", {unionId, pname, width, height, x, y});
}
void KestoHwSDKAndroid::NativeAdClose(const std::string& unionId, const std::string& pname) {
  call("nativeAdClose", {unionId, pname});
}
void KestoHwSDKAndroid::PageBannerAdShow(const std::string& data) {
  call("pageBannerAdShow", {data});
}
void KestoHwSDKAndroid::ShowPrivate() {
  call("showPrivate", {});
}
void KestoHwSDKAndroid::ShowUser() {
  call("showUser", {});
}
void KestoHwSDKAndroid::RemoteDataSave(const std::string& roleid, const std::string& data) {
  call("remoteDataSave", {roleid, data});
}
void KestoHwSDKAndroid::RemoteDataRead(const std::string& roleid) {
  // Has no return value, so the data that was read does not come back through this call.
  call("remoteDataRead", {roleid});
}
void KestoHwSDKAndroid::RequestReview() {
  call("requestReview", {});
}
void KestoHwSDKAndroid::AbtestConfig() {
  call("abtestConfig", {});
}
int KestoHwSDKAndroid::GetCutoutHeight(int defaultPercent) {
  const JavaArg args[] = {defaultPercent};
  // Goes to the bridge directly for its result, which is read as a 32-bit value to match Java's
  // int.
  return Inner::javaObj().call<std::int32_t>("getCutoutHeight", args);
}
std::string KestoHwSDKAndroid::GetUserInfo() {
  return Inner::javaObj().call<std::string>("getUserInfo");
}
void KestoHwSDKAndroid::UpdateUserInfo(const std::string& data) {
  call("updateUserInfo", {data});
}
void KestoHwSDKAndroid::SocialInvite(const std::string& type) {
  call("socialInvite", {type});
}
void KestoHwSDKAndroid::SocialInviteCount() {
  // Despite the name, no count is returned here, unlike SocialFromType, which hands its number
  // straight back.
  call("socialInviteCount", {});
}
int KestoHwSDKAndroid::SocialFromType() {
  return Inner::javaObj().call<std::int32_t>("socialFromType");
}
void KestoHwSDKAndroid::SocialInviteReward() {
  call("socialInviteReward", {});
}
void KestoHwSDKAndroid::LeaderboardScore(int score) {
  call("leaderboardScore", {score});
}
void KestoHwSDKAndroid::LeaderboardQueryInit(const std::string& type, int size,
                                             const std::string& options) {
  call("leaderboardQueryInit", {type, size, options});
}
void KestoHwSDKAndroid::LeaderboardQuery(const std::string& type, bool up) {
  call("leaderboardQuery", {type, up});
}
void KestoHwSDKAndroid::GetTime() {
  call("getTime", {});
}
