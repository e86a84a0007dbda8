#pragma once
// The ad scheduler: the one facade through which gameplay and menus ask the host for ads
// and a few platform services. It decides whether to ask and what to pass; the host does
// the ad work and reports back through messages to the object named "ADManager".

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ads/ADCallback.h"
#include "game/ads/AdAction.h"

namespace cradle {

class ComponentType;
class HostClass;

// Market of the build: international, or one of the two domestic ones.
enum class gnhw { EN = 0, CN = 1, APP = 2 };

class ADManager final : public Script<ADManager> {
 public:
  static const ComponentType& staticType();

  // The single instance, or nullptr. reach() also logs the missing instance under the name
  // of the operation the caller wanted, so a call without a scheduler does nothing visibly.
  static ADManager* instance(Context& context);
  static ADManager* reach(Context& context, std::string_view operation);

  void onCreate() override;
  void onStart() override;
  void update() override;

  // Banners.
  void showBanner();
  void showBanner(AdAction adc);
  void hideBanner();
  // Interstitials: showInsert and showInsert1 ask 0.5 s and 1.25 s later (game time);
  // the rest pass the interval gate at once.
  void showInsert();
  void showInsert1();
  void showInsertB();
  void showInsertB1();
  void showInsertIdIndex(int id);
  void showInsertId(std::string id);
  void showInsertCloseSize(int size);
  void showFullScreenVideo();
  // Rewarded videos. The reward runs exactly when the host reports completion (at once
  // when ads are off); failure and close only toast and call `failure`.
  void showVideo(AdAction reward, AdAction failure);
  void showVideo(std::weak_ptr<ADCallback> adc, int index);
  // Native ads.
  void showNative(int x, int y, int size);
  void hideNative();
  void showNativeImage(AdTextAction rcb);
  void showNativeImageId(AdTextAction rcb, std::string id, std::string adstr, std::string btnstr,
                         int index);
  void nativeImageBtnClicked();
  // Platform services.
  void onEvent(std::string str);
  void yizc();
  void more();
  void showslts(int age, std::string content);
  void haoping();
  void androidToast(std::string str);
  void enterVivoGameCenter(AdAction succcb);
  void exitGame();
  void reigstExitCb(AdAction ecb);
  // Runs acb after `time` real seconds; an action already waiting is not added again.
  void setTimeOut(AdAction acb, float time);
  int getGGType();

  // Host callbacks (messages to "ADManager").
  void onVideoComplete();
  void onVideoFailed();
  void onVideoClose();
  void onVideoShow();
  void onBannerClose();
  void onRetrurnBtnStr(std::string str);
  void enterVivoGameCenterSucccess();
  void zorvelExitGame();

  // Delayed call from scene start: hides the start logo.
  void logo();

  // State read by other scripts and tests.
  int ggtype() const { return ggtype_; }
  bool isGuoNei() const { return isGuoNei_; }
  gnhw Locale_area() const { return static_cast<gnhw>(Locale_area_); }
  int insertTimeLimit() const { return insertTimeLimit_; }
  float insertTimeCount() const { return insertTimeCount_; }
  float bannertimejg() const { return bannertimejg_; }
  bool hasMore() const { return hasMore_; }
  bool isApplication() const { return isApplication_; }
  int startAdtime() const { return startAdtime_; }
  const std::string& calssl() const { return calssl_; }
  size_t pendingTimeOuts() const { return times_.size(); }

 private:
  // Runs one static call on the host class; a failure is logged and returns false.
  bool callHost(std::string_view method, const std::function<void(HostClass&)>& call);
  bool adsOff(std::string_view refusal);
  void passInterstitialGate(std::string_view logLine, std::string_view method,
                            const std::function<void(HostClass&)>& call);
  void toast(std::string_view domestic, std::string_view international);
  void runTimeOuts(float dt);

  // Scene settings.
  std::string calssl_ = "com.game.common.ZorvelMainActivity";
  int Locale_area_ = static_cast<int>(gnhw::EN);
  int ggtype_ = 0;
  int insertTimeLimit_ = 0;
  float bannertimejg_ = 15;
  bool hasMore_ = false;
  bool isApplication_ = false;
  int startAdtime_ = 0;

  bool isGuoNei_ = false;
  bool registered_ = false;  // this copy is the single instance
  float insertTimeCount_ = 0;
  float bjgcount_ = 0;
  AdAction action_;
  AdAction falsecb_;
  std::weak_ptr<ADCallback> adcallback_;
  int ADIndex_ = 0;
  AdAction baneradcallback_;
  AdTextAction snircb_;
  AdAction evgcsuccb_;
  AdAction exitcb_;
  std::vector<std::pair<AdAction, float>> times_;
  ObjectRef logoimg_;
  ObjectRef banerobj_;
};

// Hides its object when ads are off (interface elements that only make sense with ads).
class ADGGType final : public Script<ADGGType> {
 public:
  static const ComponentType& staticType();
  void onEnable() override;
  void iv();
};

}  // namespace cradle
