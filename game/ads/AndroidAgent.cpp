/*
 * Forwards agent calls to a new object obtained from the installed host. With no host, requireHost
 * throws before anything is called.
 */
#include "game/ads/AndroidAgent.h"

#include "game/ads/Host.h"

namespace cradle {

// The member keeps the newest object alive while its method runs, so the returned reference holds
// until the next call replaces it. A null result is stored before the throw, so javaObject() is
// then empty.
HostAgentObject& AndroidAgent::freshObject() {
  javaObject_ = requireHost(context_).newAgentObject();
  if (!javaObject_) throw HostError("the host made no agent object");
  return *javaObject_;
}

void AndroidAgent::ApplicationPause() {
  freshObject().ApplicationPause();
}
void AndroidAgent::CallPackageType() {
  freshObject().CallPackageType();
}
void AndroidAgent::CallChannelID() {
  freshObject().CallChannelID();
}
void AndroidAgent::CallMoreGameSwitch() {
  freshObject().CallMoreGameSwitch();
}
void AndroidAgent::CallMoreGame() {
  freshObject().moreGame();
}
void AndroidAgent::Call_BackPressed() {
  freshObject().BackPressed();
}
void AndroidAgent::CallVideoRewardAd() {
  freshObject().CallVedioRewardAd();
}
void AndroidAgent::CallInterstialAd() {
  freshObject().CallInterstialAd();
}
void AndroidAgent::CallBannerAd() {
  freshObject().CallBannerAd();
}
void AndroidAgent::CallSplashAd() {
  freshObject().CallSplashAd();
}
void AndroidAgent::CallFullScreenAd() {
  freshObject().CallFullScreenAd();
}

// Goes to the activity and leaves javaObject_ as it was.
void AndroidAgent::CallUmengEvent(const std::string& eventName, const std::string& key) {
  requireHost(context_).currentActivity().UmentCollectionEvent(eventName, key);
}

}  // namespace cradle
