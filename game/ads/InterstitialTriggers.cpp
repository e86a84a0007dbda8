/*
 * Asks the ad scheduler for an interstitial when a scene object is enabled. showinertad and
 * InertEnable raise their own process-wide count first, then run iv at once or after a delay, and
 * iv lets the request through only when the count has reached the scheduler's startAdtime. With
 * istime set, showinertad hands its delay to myadmanager instead of running iv. ShowVideo keeps no
 * count and asks directly.
 */
#include "game/ads/InterstitialTriggers.h"

#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "game/ads/ADManager.h"
#include "game/ads/myadmanager.h"

namespace cradle {

namespace {

// The two scripts keep separate process-wide counts.
struct ShowinertadCount {
  int intime = 0;
};
struct InertEnableCount {
  int intime = 0;
};

// Logs the enable and tells whether enough trigger enables have happened for an ad.
ADManager* dueScheduler(Component& trigger, int intime, std::string_view operation) {
  trigger.context().log().info(trigger.object().name() + "==onenable" + std::to_string(intime));
  ADManager* ads = ADManager::reach(trigger.context(), operation);
  // Null means either that no scheduler was reached or that it is too early. The bound is
  // inclusive: with startAdtime 3, enables 1 and 2 give null and the third gets the scheduler.
  return ads && intime >= ads->startAdtime() ? ads : nullptr;
}

}  // namespace

const ComponentType& showinertad::staticType() {
  static const ComponentType type = describe<showinertad>("showinertad")
                                        .field("isdelay", &showinertad::isdelay_)
                                        .field("incd", &showinertad::incd_)
                                        .field("istime", &showinertad::istime_)
                                        .op("iv", &showinertad::iv)
                                        .build();
  return type;
}

int showinertad::intime(Context& context) {
  return context.global<ShowinertadCount>().intime;
}

void showinertad::onEnable() {
  // Counted before branching, so this enable is included in iv's check. A delayed iv reads the
  // count when it runs and therefore also sees enables made in the meantime.
  ++context().global<ShowinertadCount>().intime;
  if (!isdelay_) {
    iv();
  } else if (!istime_) {
    invoke("iv", incd_);
  } else if (myadmanager* periodic = myadmanager::instance(context())) {
    // Only the delay is handed over; iv does not run on this path, so the startAdtime check in
    // dueScheduler is not made here.
    periodic->setInsertdelay1(incd_);
  } else {
    context().log().warning("showinertad '" + object().path() +
                            "': istime needs a myadmanager in the scene; no ad requested");
  }
}

void showinertad::iv() {
  if (ADManager* ads = dueScheduler(*this, intime(context()), "showInsertB")) ads->showInsertB();
}

const ComponentType& InertEnable::staticType() {
  static const ComponentType type = describe<InertEnable>("InertEnable")
                                        .field("isdelay", &InertEnable::isdelay_)
                                        .op("iv", &InertEnable::iv)
                                        .build();
  return type;
}

int InertEnable::intime(Context& context) {
  return context.global<InertEnableCount>().intime;
}

void InertEnable::onEnable() {
  ++context().global<InertEnableCount>().intime;
  // The name passed to invoke is the one staticType registers for iv; keep the two in step.
  if (isdelay_)
    invoke("iv", 0.01);
  else
    iv();
}

void InertEnable::iv() {
  if (ADManager* ads = dueScheduler(*this, intime(context()), "showInsert")) ads->showInsert();
}

const ComponentType& ShowVideo::staticType() {
  static const ComponentType type = describe<ShowVideo>("ShowVideo").build();
  return type;
}

void ShowVideo::onEnable() {
  if (ADManager* ads = ADManager::reach(context(), "showInsert")) ads->showInsert();
}

}  // namespace cradle
