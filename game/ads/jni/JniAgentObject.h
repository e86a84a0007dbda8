#pragma once
// One publisher agent object in Java, a new "com.kolvane.util.MainActivity" made with its
// constructor without arguments. Its methods each receive the current activity, read for
// that call. The object is held by a global reference for as long as this agent lives, so
// replacing an agent releases the Java object it held.

#include <jni.h>

#include <memory>

#include "game/ads/Host.h"

namespace cradle {

struct JniRuntime;

inline constexpr const char* kAgentClass = "com.kolvane.util.MainActivity";

class JniAgentObject final : public HostAgentObject {
 public:
  // Throws HostError when the class, its constructor or the construction fails.
  explicit JniAgentObject(std::shared_ptr<const JniRuntime> runtime);
  ~JniAgentObject() override;
  JniAgentObject(const JniAgentObject&) = delete;
  JniAgentObject& operator=(const JniAgentObject&) = delete;

  void CallPackageType() override;
  void CallChannelID() override;
  void CallSplashAd() override;
  void CallBannerAd() override;
  void CallInterstialAd() override;
  void CallVedioRewardAd() override;
  void CallFullScreenAd() override;
  void CallMoreGameSwitch() override;
  void moreGame() override;
  void BackPressed() override;
  void ApplicationPause() override;

 private:
  void call(const char* method);

  std::shared_ptr<const JniRuntime> runtime_;
  jobject object_ = nullptr;  // global reference
};

}  // namespace cradle
