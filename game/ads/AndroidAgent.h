#pragma once
// The publisher layer's agent: each call constructs a fresh host agent object and calls
// the matching host method on it; analytics go to the activity's class.

#include <memory>
#include <string>

namespace cradle {

class Context;
class HostAgentObject;

class IronSourceIAgent {
 public:
  virtual ~IronSourceIAgent() = default;
  virtual void ApplicationPause() = 0;
  virtual void CallPackageType() = 0;
  virtual void CallChannelID() = 0;
  virtual void CallMoreGameSwitch() = 0;
  virtual void CallMoreGame() = 0;
  virtual void Call_BackPressed() = 0;
  virtual void CallVideoRewardAd() = 0;
  virtual void CallInterstialAd() = 0;
  virtual void CallBannerAd() = 0;
  virtual void CallSplashAd() = 0;
  virtual void CallUmengEvent(const std::string& eventName, const std::string& key) = 0;
  virtual void CallFullScreenAd() = 0;
};

// Host failures (HostError) propagate to the caller.
class AndroidAgent final : public IronSourceIAgent {
 public:
  explicit AndroidAgent(Context& context) : context_(context) {}

  void ApplicationPause() override;
  void CallPackageType() override;
  void CallChannelID() override;
  void CallMoreGameSwitch() override;
  void CallMoreGame() override;
  void Call_BackPressed() override;
  void CallVideoRewardAd() override;
  void CallInterstialAd() override;
  void CallBannerAd() override;
  void CallSplashAd() override;
  void CallUmengEvent(const std::string& eventName, const std::string& key) override;
  void CallFullScreenAd() override;

  // The agent object of the latest call.
  const std::shared_ptr<HostAgentObject>& javaObject() const { return javaObject_; }

 private:
  HostAgentObject& freshObject();

  Context& context_;
  std::shared_ptr<HostAgentObject> javaObject_;
};

}  // namespace cradle
