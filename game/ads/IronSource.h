#pragma once
// The publisher layer's way to the host: a process-wide wrapper, made on first use, that
// owns the host agent and the persistent object "MobileController" the host calls back on.

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;
class Context;
class IronSourceIAgent;

class IronSource {
 public:
  explicit IronSource(std::unique_ptr<IronSourceIAgent> agent);
  ~IronSource();

  // The wrapper of this process; the first use creates it and "MobileController".
  static IronSource& Agent(Context& context);

  // Forwarded unchanged; host failures (HostError) propagate.
  void ApplicationPause();
  void CallPackageType();
  void CallChannelID();
  void CallMoreGameSwitch();
  void CallMoreGame();
  void Call_BackPressed();
  void CallVideoRewardAd();
  void CallInterstialAd();
  void CallBannerAd();
  void CallSplashAd();
  void CallUmengEvent(const std::string& eventName, const std::string& key);
  void CallFullScreenAd();

 private:
  std::unique_ptr<IronSourceIAgent> _platformAgent;
};

// On "MobileController": the host's end-of-video code lets the game sound play again.
class IronSourceEvents final : public Script<IronSourceEvents> {
 public:
  static const ComponentType& staticType();
  void onCreate() override;
  void CallBackVedioRewardAdCode(std::string code);
};

}  // namespace cradle
