/*
 * Shows ads on timers. After the start, a delayed operation asks the ad manager whether there is
 * more; if so, it shows a native ad and arms a repeating countdown. The per-frame update runs that
 * countdown and two independent one-shot delays for interstitials. One component per context is
 * also published as the shared instance.
 */
#include "game/ads/myadmanager.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "game/ads/ADManager.h"

namespace cradle {

namespace {
struct MyadmanagerInstance {
  Ref<myadmanager> instance;
};
constexpr std::string_view kFired = "===================";
}  // namespace

const ComponentType& myadmanager::staticType() {
  using Self = myadmanager;
  // The name given to op is the one onStart passes to invoke, so the two strings must stay equal.
  static const ComponentType type = describe<myadmanager>("myadmanager")
                                        .field("icontime", &Self::icontime_)
                                        .field("icontimecd", &Self::icontimecd_)
                                        .field("x", &Self::x_)
                                        .field("y", &Self::y_)
                                        .field("s", &Self::s_)
                                        .field("insertdelay", &Self::insertdelay_)
                                        .field("insertdelay1", &Self::insertdelay1_)
                                        .op("text", &Self::text)
                                        .build();
  return type;
}

myadmanager* myadmanager::instance(Context& context) {
  return context.global<MyadmanagerInstance>().instance.get();
}

void myadmanager::onCreate() {
  auto& slot = context().global<MyadmanagerInstance>();
  // The first component created keeps the slot; a later one still runs its own timers.
  if (!slot.instance) slot.instance = this;
}

void myadmanager::onDestroy() {
  auto& slot = context().global<MyadmanagerInstance>();
  // Only the component in the slot clears it, so destroying a duplicate leaves the published one
  // in place.
  if (slot.instance.get() == this) slot.instance = {};
}

void myadmanager::onStart() {
  invoke("text", 2.5);
}

void myadmanager::text() {
  ADManager* ads = ADManager::reach(context(), "hasMore");
  if (!ads || !ads->hasMore()) return;
  // Without this step the countdown keeps its earlier value, and at zero or below it stays idle.
  icontime_ = icontimecd_;
  showNative();
}

void myadmanager::update() {
  const auto realDt = static_cast<float>(context().clock().realDeltaTime());
  const auto gameDt = static_cast<float>(context().clock().deltaTime());
  if (icontime_ > 0) {
    icontime_ -= realDt;
    if (icontime_ <= 0) {
      showNative();
      // The overshoot is dropped: 0.01 left and a step of 0.02 shows the ad and restarts from the
      // full interval. An interval of zero or less ends the repetition.
      icontime_ = icontimecd_;
    }
  }
  // A delay fires once, as it then stays at or below zero: 0.5 with steps of 0.2 fires on the
  // third frame. Starting at zero disables it. This one follows game time, the next real time.
  if (insertdelay_ > 0) {
    insertdelay_ -= gameDt;
    if (insertdelay_ <= 0) showInterstitial();
  }
  if (insertdelay1_ > 0) {
    insertdelay1_ -= realDt;
    if (insertdelay1_ <= 0) showInterstitial();
  }
}

void myadmanager::showNative() {
  if (ADManager* ads = ADManager::reach(context(), "showNative")) ads->showNative(x_, y_, s_);
}

void myadmanager::showInterstitial() {
  if (ADManager* ads = ADManager::reach(context(), "showInsertB")) ads->showInsertB();
  context().log().info(kFired);
}

}  // namespace cradle
