#pragma once
// The contract with the host activity that owns the ad networks, analytics, toasts, the game
// centre and the exit dialog. The game calls the host through these interfaces; the host
// answers later by posting messages to named scene objects (context().messages().post),
// which the engine delivers between frames. Method names are the host's own, so a binding
// to the Android activity can map them one to one.
//
// Any call may fail (a class or method the host does not have, an error inside the host):
// it then throws HostError, and the calling operation stops there and logs it.

#include <memory>
#include <stdexcept>
#include <string>

namespace cradle {

class Context;

class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Static methods of the scheduler's host class (ADManager's `calssl`). No result.
class HostClass {
 public:
  virtual ~HostClass() = default;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual void showInsert() = 0;
  virtual void showInsertIdIndex(int id) = 0;
  virtual void showInsertId(const std::string& id) = 0;
  virtual void showInsertSzie(int size) = 0;
  virtual void FullScreenVideo() = 0;
  virtual void showVideo() = 0;
  virtual void showNative(int x, int y, int size) = 0;
  virtual void hideNative() = 0;
  virtual void showNativeImage_self() = 0;
  virtual void showNativeImage_selfId(const std::string& id, const std::string& adstr,
                                      const std::string& btnstr, int index) = 0;
  virtual void nativeImageBtnClicked_self() = 0;
  virtual void onEvent(const std::string& str) = 0;
  virtual void yszc() = 0;
  virtual void more() = 0;
  virtual void slts(int age, const std::string& content) = 0;
  virtual void haoping() = 0;
  virtual void androidToast(const std::string& str) = 0;
  virtual void enterVivoGameCenter() = 0;
  virtual void exitGame() = 0;
};

// The current activity: its ad-mode query, and the analytics static method of its class.
class HostActivity {
 public:
  virtual ~HostActivity() = default;
  virtual int getGGtype() = 0;
  virtual void UmentCollectionEvent(const std::string& eventName, const std::string& key) = 0;
};

// A freshly constructed publisher agent object ("com.kolvane.util.MainActivity"); each of
// its methods receives the current activity, which the binding supplies.
class HostAgentObject {
 public:
  virtual ~HostAgentObject() = default;
  virtual void CallPackageType() = 0;
  virtual void CallChannelID() = 0;
  virtual void CallSplashAd() = 0;
  virtual void CallBannerAd() = 0;
  virtual void CallInterstialAd() = 0;
  virtual void CallVedioRewardAd() = 0;
  virtual void CallFullScreenAd() = 0;
  virtual void CallMoreGameSwitch() = 0;
  virtual void moreGame() = 0;
  virtual void BackPressed() = 0;
  virtual void ApplicationPause() = 0;
};

class Host {
 public:
  virtual ~Host() = default;
  // Throws HostError when the host has no class of that name.
  virtual HostClass& findClass(const std::string& className) = 0;
  virtual HostActivity& currentActivity() = 0;
  virtual std::shared_ptr<HostAgentObject> newAgentObject() = 0;
  // Main thread, between frames: what the host owes the game by now (a desktop host's due
  // answers, the callbacks a Java host's threads queued), posted to the message queue.
  virtual void betweenFrames(Context& /*context*/) {}
};

// Callbacks from the host: scene object names and the operations the host sends to them,
// each with one string argument (empty where the operation takes none).
namespace hostcb {
inline constexpr const char* kAdManagerObject = "ADManager";
inline constexpr const char* kOnVideoShow = "onVideoShow";
inline constexpr const char* kOnVideoComplete = "onVideoComplete";
inline constexpr const char* kOnVideoFailed = "onVideoFailed";
inline constexpr const char* kOnVideoClose = "onVideoClose";
inline constexpr const char* kOnBannerClose = "onBannerClose";
inline constexpr const char* kOnRetrurnBtnStr = "onRetrurnBtnStr";
inline constexpr const char* kEnterVivoGameCenterSucccess = "enterVivoGameCenterSucccess";
inline constexpr const char* kZorvelExitGame = "zorvelExitGame";

// The publisher manager's object name is scene data; the host is told it (DesktopHost
// setting "publisher").
inline constexpr const char* kCallBackPackageType = "CallBackPackageType";
inline constexpr const char* kCallBackChannelID = "CallBackChannelID";
inline constexpr const char* kCallBackVideoRewardAd = "CallBackVideoRewardAd";
inline constexpr const char* kCallBackInterstialAd = "CallBackInterstialAd";
inline constexpr const char* kCallBackBannerAd = "CallBackBannerAd";
inline constexpr const char* kCallBackSplashAd = "CallBackSplashAd";
inline constexpr const char* kCallBackMoreGameSwitch = "CallBackMoreGameSwitch";
inline constexpr const char* kCallBackCloseInterstialAd = "CallBackCloseInterstialAd";

inline constexpr const char* kMobileControllerObject = "MobileController";
inline constexpr const char* kCallBackVedioRewardAdCode = "CallBackVedioRewardAdCode";
}  // namespace hostcb

// The host of this process; nullptr until one is installed (then every host call fails).
Host* hostOf(Context& context);
void installHost(Context& context, std::shared_ptr<Host> host);

// The installed host, or throws HostError ("no host").
Host& requireHost(Context& context);
// The installed host's betweenFrames, if there is a host.
void advanceHost(Context& context);

}  // namespace cradle
