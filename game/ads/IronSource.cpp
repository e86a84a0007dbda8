/*
 * Gives the publisher layer one process-wide object whose calls are passed on to a host agent it
 * owns. The first call to IronSource::Agent builds the wrapper with an AndroidAgent and also
 * creates the scene object that carries IronSourceEvents. Calls go out through the wrapper, while
 * the video callback comes back through that script, which resumes the audio.
 */
#include "game/ads/IronSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "game/ads/AndroidAgent.h"
#include "game/ads/Host.h"

namespace cradle {

namespace {
// IronSource has no default constructor, so the global holds a pointer that starts empty and tells
// Agent whether setup is still due.
struct IronSourceSlot {
  std::unique_ptr<IronSource> wrapper;
};
}  // namespace

// The agent must not be null, since the forwarding methods use it without a check.
IronSource::IronSource(std::unique_ptr<IronSourceIAgent> agent)
    : _platformAgent(std::move(agent)) {}

// Defined here because the header only forward-declares IronSourceIAgent, and unique_ptr needs the
// complete type to delete it.
IronSource::~IronSource() = default;

IronSource& IronSource::Agent(Context& context) {
  auto& slot = context.global<IronSourceSlot>();
  if (!slot.wrapper) {
    // Stored before the events object is made, so a nested call to Agent during that creation
    // finds the wrapper and does not build a second one.
    slot.wrapper = std::make_unique<IronSource>(std::make_unique<AndroidAgent>(context));
    GameObject* events = context.world().createObject(hostcb::kMobileControllerObject);
    events->addComponent<IronSourceEvents>();
  }
  return *slot.wrapper;
}

void IronSource::ApplicationPause() {
  _platformAgent->ApplicationPause();
}
void IronSource::CallPackageType() {
  _platformAgent->CallPackageType();
}
void IronSource::CallChannelID() {
  _platformAgent->CallChannelID();
}
void IronSource::CallMoreGameSwitch() {
  _platformAgent->CallMoreGameSwitch();
}
void IronSource::CallMoreGame() {
  _platformAgent->CallMoreGame();
}
void IronSource::Call_BackPressed() {
  _platformAgent->Call_BackPressed();
}
void IronSource::CallVideoRewardAd() {
  _platformAgent->CallVideoRewardAd();
}
void IronSource::CallInterstialAd() {
  _platformAgent->CallInterstialAd();
}
void IronSource::CallBannerAd() {
  _platformAgent->CallBannerAd();
}
void IronSource::CallSplashAd() {
  _platformAgent->CallSplashAd();
}
void IronSource::CallUmengEvent(const std::string& eventName, const std::string& key) {
  _platformAgent->CallUmengEvent(eventName, key);
}
void IronSource::CallFullScreenAd() {
  _platformAgent->CallFullScreenAd();
}

const ComponentType& IronSourceEvents::staticType() {
  static const ComponentType type =
      describe<IronSourceEvents>("IronSourceEvents")
          .op("CallBackVedioRewardAdCode", &IronSourceEvents::CallBackVedioRewardAdCode)
          .build();
  return type;
}

void IronSourceEvents::onCreate() {
  object().setName(hostcb::kMobileControllerObject);
  // Agent creates this object only together with the wrapper, so it has to outlive scene changes;
  // a later Agent call would not make it again.
  world().markPersistent(object());
}

// The code is only logged; whatever its value, the audio resumes.
void IronSourceEvents::CallBackVedioRewardAdCode(std::string code) {
  context().log().info("CallBackVedioRewardAdCode " + code);
  context().audio().setPaused(false);
}

}  // namespace cradle
