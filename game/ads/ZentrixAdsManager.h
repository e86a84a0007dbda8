#pragma once
// The publisher-side ad layer: asks the host for the package kind and channel, shows the
// splash and periodic banners in an ad package, grants rewarded-video rewards reported
// through this layer and sends the game's analytics events.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

enum class PackageType { WHITE = 0, UNION = 1, AD = 2 };
enum class VedioRewardAdRewardType { None = 0, Revive = 1, LevelBuff = 2, FrerBuff = 3 };
enum class InterstialAdRewardType { None = 0 };
enum class FullScreenAdRewardType { None = 0 };
enum class EEventName { LevelRevive = 0, LevelBuff = 1, FreeBuff = 2, Level = 3, LevelMode = 4 };

// Analytics name of an event; " " for a value outside the enumeration.
std::string_view eventNameOf(int eventName);
std::string_view memberNameOf(VedioRewardAdRewardType type);

class ZentrixAdsManager final : public Script<ZentrixAdsManager> {
 public:
  static const ComponentType& staticType();

  // The single instance, or nullptr; reach() also logs the missing instance.
  static ZentrixAdsManager* instance(Context& context);
  static ZentrixAdsManager* reach(Context& context, std::string_view operation);

  void onCreate() override;

  void CallPackageType();
  void CallChannelID();
  void showSplashAd();
  void showBannerAd();
  // Scene buttons pass the reward type as its integer value.
  void showInterstitialAd(int enumRewardType);
  void showRewardedVideoAd(int enumRewardType);
  void ShowFullScreenAd(int enumRewardType);
  void onEvent(EEventName eventName, const std::string& key);

  // Host callbacks.
  void CallBackPackageType(std::string _packageType);
  void CallBackChannelID(std::string _channelID);
  void CallBackVideoRewardAd();
  void CallBackInterstialAd();
  void CallBackSplashAd();
  void CallBackBannerAd();
  void CallBackCloseInterstialAd();
  void CallBackMoreGameSwitch(std::string callBackArg);

  PackageType packageType() const { return packageType_; }
  const std::string& channelID() const { return channelID_; }
  VedioRewardAdRewardType vedioRewardAdRewardTypeCurrent() const {
    return vedioRewardAdRewardTypeCurrent_;
  }

 private:
  // Runs one wrapper call; a host failure is logged and returns false.
  template <class Call>
  bool viaWrapper(std::string_view what, Call&& call);

  PackageType packageType_ = PackageType::WHITE;
  std::string channelID_;
  InterstialAdRewardType interstialAdRewardTypeCurrent_ = InterstialAdRewardType::None;
  FullScreenAdRewardType fullScreenAdRewardTypeTypeCurrent_ = FullScreenAdRewardType::None;
  VedioRewardAdRewardType vedioRewardAdRewardTypeCurrent_ = VedioRewardAdRewardType::None;
};

}  // namespace cradle
