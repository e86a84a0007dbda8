/*
 * Passes ad requests and analytics events to the host wrapper and acts on the answers that come
 * back as named operations. The single instance first asks for the package kind; until the host
 * answers "AD", the splash, banner, interstitial and rewarded requests return without reaching the
 * wrapper. A rewarded request leaves its reward type in a member, and the later callback, which
 * carries no argument, reads it to choose the reward.
 */
#include "game/ads/ZentrixAdsManager.h"

#include <array>
#include <exception>

#include "engine/audio/AudioSystem.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "game/ads/IronSource.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "game/core/StoredCount.h"
#include "game/runtime/UIManage.h"

namespace cradle {

namespace {

// One slot per context; onCreate fills it and instance() reads it.
struct ZentrixAdsManagerInstance {
  Ref<ZentrixAdsManager> instance;
};

constexpr std::string_view kVideoCountKey = "观看次视频";
constexpr std::string_view kEventKey = " ";

void grantRevive(Context& context) {
  if (UIManage* ui = UIManage::instance(context))
    ui->Revive();
  else
    context.log().warning("ZentrixAdsManager: no UIManage to revive");
}

void grantSpeedBoost(Context& context) {
  if (auto* mover = RigidbodyFirstPersonController::instance(context))
    mover->startSpeedBoost();
  else
    context.log().warning("ZentrixAdsManager: no RigidbodyFirstPersonController to boost");
  // The panel is closed even when no controller was there to boost; both the UI manager and its
  // panel may be absent.
  UIManage* ui = UIManage::instance(context);
  if (GameObject* panel = ui ? ui->speedPanel.get() : nullptr) panel->setActive(false);
}

}  // namespace

std::string_view eventNameOf(int eventName) {
  // The order must follow the values of EEventName, since the value is the index: 2 gives
  // "freeBuff", while 5 or -1 falls back to " ".
  static constexpr std::array<std::string_view, 5> kNames = {"levelRevive", "levelBuff", "freeBuff",
                                                             "level", "levelMode"};
  if (eventName < 0 || eventName >= static_cast<int>(kNames.size())) return " ";
  return kNames[static_cast<size_t>(eventName)];
}

std::string_view memberNameOf(VedioRewardAdRewardType type) {
  switch (type) {
    case VedioRewardAdRewardType::None:
      return "None";
    case VedioRewardAdRewardType::Revive:
      return "Revive";
    case VedioRewardAdRewardType::LevelBuff:
      return "LevelBuff";
    case VedioRewardAdRewardType::FrerBuff:
      return "FrerBuff";
  }
  // Reached for a number cast from a scene button that matches no member; rewardTypeText relies on
  // this empty result to print the number instead.
  return {};
}

namespace {
// A value outside the enumeration is written as its number.
std::string rewardTypeText(VedioRewardAdRewardType type) {
  std::string_view name = memberNameOf(type);
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}
}  // namespace

const ComponentType& ZentrixAdsManager::staticType() {
  using Self = ZentrixAdsManager;
  // Scene buttons, the repeating banner and host messages reach these methods by the text given
  // here, so renaming an entry breaks its callers without a compile error.
  static const ComponentType type =
      describe<ZentrixAdsManager>("ZentrixAdsManager")
          .op("CallPackageType", &Self::CallPackageType)
          .op("CallChannelID", &Self::CallChannelID)
          .op("showSplashAd", &Self::showSplashAd)
          .op("showBannerAd", &Self::showBannerAd)
          .op("showInterstitialAd", &Self::showInterstitialAd)
          .op("showRewardedVideoAd", &Self::showRewardedVideoAd)
          .op("ShowFullScreenAd", &Self::ShowFullScreenAd)
          .op("CallBackPackageType", &Self::CallBackPackageType)
          .op("CallBackChannelID", &Self::CallBackChannelID)
          .op("CallBackVideoRewardAd", &Self::CallBackVideoRewardAd)
          .op("CallBackInterstialAd", &Self::CallBackInterstialAd)
          .op("CallBackSplashAd", &Self::CallBackSplashAd)
          .op("CallBackBannerAd", &Self::CallBackBannerAd)
          .op("CallBackCloseInterstialAd", &Self::CallBackCloseInterstialAd)
          .op("CallBackMoreGameSwitch", &Self::CallBackMoreGameSwitch)
          .build();
  return type;
}

ZentrixAdsManager* ZentrixAdsManager::instance(Context& context) {
  return context.global<ZentrixAdsManagerInstance>().instance.get();
}

ZentrixAdsManager* ZentrixAdsManager::reach(Context& context, std::string_view operation) {
  ZentrixAdsManager* found = instance(context);
  if (!found)
    context.log().warning("ZentrixAdsManager." + std::string(operation) +
                          ": no publisher ad manager; ignored");
  return found;
}

void ZentrixAdsManager::onCreate() {
  auto& slot = context().global<ZentrixAdsManagerInstance>();
  // The first manager claims the slot and is marked persistent to outlive scene changes; a later
  // one finds the slot taken and destroys its own object.
  if (!slot.instance) {
    slot.instance = this;
    world().markPersistent(object());
  } else if (slot.instance.get() != this) {
    world().destroy(object());
  }
  // A copy being destroyed still makes the single instance ask the host again.
  ZentrixAdsManager* registered = slot.instance.get();
  // Called on the registered instance rather than on this, because this may be the copy just given
  // up for destruction.
  registered->CallPackageType();
  registered->CallChannelID();
}

template <class Call>
bool ZentrixAdsManager::viaWrapper(std::string_view what, Call&& call) {
  // Fetching the wrapper is inside the try as well, so a failure there is logged like a failing
  // call. Only exceptions derived from std::exception are caught; others pass through to the
  // caller.
  try {
    call(IronSource::Agent(context()));
    return true;
  } catch (const std::exception& e) {
    context().log().error("ZentrixAdsManager: host call " + std::string(what) +
                          " failed: " + e.what());
    return false;
  }
}

void ZentrixAdsManager::CallPackageType() {
  viaWrapper("CallPackageType", [](IronSource& w) { w.CallPackageType(); });
}

void ZentrixAdsManager::CallChannelID() {
  viaWrapper("CallChannelID", [](IronSource& w) { w.CallChannelID(); });
}

void ZentrixAdsManager::CallBackPackageType(std::string _packageType) {
  // The match is exact and case-sensitive: "ad" or an empty text counts as WHITE, which keeps the
  // guarded ad requests off.
  if (_packageType == "UNION") {
    packageType_ = PackageType::UNION;
  } else if (_packageType == "AD") {
    packageType_ = PackageType::AD;
    // The first repeated banner waits out the delay instead of showing at once; showBannerAd
    // checks the package kind again on each run.
    invokeRepeating("showBannerAd", 60, 60);
  } else {
    packageType_ = PackageType::WHITE;
  }
  // Must come after packageType_ is set, because showSplashAd tests it; for UNION and WHITE the
  // call returns at once.
  showSplashAd();
}

void ZentrixAdsManager::CallBackChannelID(std::string _channelID) {
  channelID_ = std::move(_channelID);
}

void ZentrixAdsManager::showSplashAd() {
  if (packageType_ != PackageType::AD) return;
  viaWrapper("CallSplashAd", [](IronSource& w) { w.CallSplashAd(); });
}

void ZentrixAdsManager::showBannerAd() {
  if (packageType_ != PackageType::AD) return;
  viaWrapper("CallBannerAd", [](IronSource& w) { w.CallBannerAd(); });
}

void ZentrixAdsManager::showInterstitialAd(int enumRewardType) {
  if (packageType_ != PackageType::AD) return;
  // Recorded before the host is called, so the type is already in place if an answer comes back
  // during the call.
  interstialAdRewardTypeCurrent_ = static_cast<InterstialAdRewardType>(enumRewardType);
  viaWrapper("CallInterstialAd", [](IronSource& w) { w.CallInterstialAd(); });
}

void ZentrixAdsManager::showRewardedVideoAd(int enumRewardType) {
  auto type = static_cast<VedioRewardAdRewardType>(enumRewardType);
  // Logged ahead of the package check, so a tap leaves a trace even where no video will be
  // requested.
  context().log().info("激励:" + rewardTypeText(type));
  if (packageType_ != PackageType::AD) return;
  // Set only past the guard, so a request refused for its package kind leaves the previous reward
  // type alone. CallBackVideoRewardAd later reads this member.
  vedioRewardAdRewardTypeCurrent_ = type;
  // Sound stops before the video is requested; CallBackVideoRewardAd and CallBackInterstialAd are
  // the places that resume it.
  context().audio().setPaused(true);
  viaWrapper("CallVideoRewardAd", [](IronSource& w) { w.CallVideoRewardAd(); });
}

void ZentrixAdsManager::ShowFullScreenAd(int enumRewardType) {
  fullScreenAdRewardTypeTypeCurrent_ = static_cast<FullScreenAdRewardType>(enumRewardType);
  viaWrapper("CallFullScreenAd", [](IronSource& w) { w.CallFullScreenAd(); });
}

void ZentrixAdsManager::onEvent(EEventName eventName, const std::string& key) {
  std::string name(eventNameOf(static_cast<int>(eventName)));
  viaWrapper("CallUmengEvent", [&](IronSource& w) { w.CallUmengEvent(name, key); });
}

void ZentrixAdsManager::CallBackVideoRewardAd() {
  Context& ctx = context();
  // Sound and game speed are restored before the reward is chosen, so they return to normal for
  // None too. The stored video count also rises for None.
  ctx.audio().setPaused(false);
  ctx.clock().setTimeScale(1);
  raiseStoredCount(ctx.prefs(), kVideoCountKey);
  ctx.log().info("激励:" + rewardTypeText(vedioRewardAdRewardTypeCurrent_));
  // The reward comes first, so a failing analytics call cannot take it back.
  switch (vedioRewardAdRewardTypeCurrent_) {
    case VedioRewardAdRewardType::None:
      return;
    case VedioRewardAdRewardType::Revive:
      grantRevive(ctx);
      onEvent(EEventName::LevelRevive, std::string(kEventKey));
      return;
    case VedioRewardAdRewardType::LevelBuff:
      grantSpeedBoost(ctx);
      onEvent(EEventName::LevelBuff, std::string(kEventKey));
      return;
    case VedioRewardAdRewardType::FrerBuff:
      grantSpeedBoost(ctx);
      onEvent(EEventName::FreeBuff, std::string(kEventKey));
      return;
  }
}

void ZentrixAdsManager::CallBackInterstialAd() {
  context().audio().setPaused(false);
}

void ZentrixAdsManager::CallBackSplashAd() {
  context().log().error("ZentrixAdsManager.CallBackSplashAd: not implemented");
}

void ZentrixAdsManager::CallBackBannerAd() {}
void ZentrixAdsManager::CallBackCloseInterstialAd() {}
void ZentrixAdsManager::CallBackMoreGameSwitch(std::string) {}

}  // namespace cradle
