/*
 * Runs the filling of a feeder as a timed sequence started by one trigger entry. The entry shows
 * the stream and the wait panel, disables the mother's controller and schedules the later stages
 * by name, while a routine advances the task chain and enables the controller again. From the
 * entry, the chain advances at 3 s, the stream stops at 3.5 s, the feeder stage comes at 4 s, the
 * panel goes at 4.5 s and the ready feeder appears at 5 s.
 */
#include "game/props/MilkDispanser.h"

#include "engine/anim/Animator.h"
#include "engine/context/Context.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "game/core/ItemSlots.h"
#include "game/core/Tags.h"
#include "game/props/HandRefill.h"
#include "game/props/TaskChainLinks.h"

namespace cradle {

namespace {

// Seconds from the entry, in game time.
constexpr double kGestureSlowDown = 0.7;
// Counted from feed1, not from the entry: feed1 runs at 4 + 1 = 5 s, so this slow-down falls at
// 5.6 s.
constexpr double kSecondGestureSlowDown = 0.6;
constexpr double kStreamStops = 3.5;
constexpr double kFeederReady = 4;
constexpr double kPanelHidden = 4.5;
constexpr double kFeederHandedBack = 1;  // after `feed`
constexpr double kChainAdvances = 3;
// With the advance at 3 s, the flags are cleared 7 s after the entry.
constexpr double kAdvanceWindow = 4;  // from the advance

constexpr double kGestureSpeed = 6;
constexpr double kHeldPoseSpeed = 0.1;

}  // namespace

const ComponentType& MilkDispanser::staticType() {
  using M = MilkDispanser;
  static const ComponentType type = describe<M>("MilkDispanser")
                                        .field("body", &M::body_)
                                        .field("onetime", &M::onetime_)
                                        .field("player", &M::player_)
                                        .field("cookingWaitPanel", &M::cookingWaitPanel_)
                                        .field("foodMakeBar", &M::foodMakeBar_)
                                        .field("milkparticles", &M::milkparticles_)
                                        .field("openfeder", &M::openfeder_)
                                        .field("oneTime", &M::oneTime_)
                                        .field("secondTime", &M::secondTime_)
                                        .op("animationTime", &M::animationTime)
                                        .op("milkparticless", &M::milkparticless)
                                        .op("openfeeder", &M::openfeeder)
                                        .op("feed", &M::feed)
                                        .op("feed1", &M::feed1)
                                        .op("ControlChangeLevel1919", &M::ControlChangeLevel1919)
                                        .build();
  return type;
}

MilkDispanser* MilkDispanser::instance(Context& context) {
  return context.global<MilkDispanserInstance>().instance.get();
}

void MilkDispanser::onStart() {
  context().global<MilkDispanserInstance>().instance = this;
}

void MilkDispanser::onTriggerEnter(Collider& other) {
  // onetime_ and oneTime_ are separate flags that differ only in case: onetime_ blocks further
  // entries once one has been accepted, oneTime_ guards the chain advance.
  if (onetime_ || !other.object().compareTag(tag::kCleanFeeder) || secondTime_) return;

  props::setShown(openfeder_.get(), true);
  props::setShown(milkparticles_.get(), true);
  pickupGesture();
  // The operations are found by name, so these strings must match the names registered in
  // staticType.
  invoke("animationTime", kGestureSlowDown);
  props::setShown(cookingWaitPanel_.get(), true);
  props::setShown(foodMakeBar_.get(), true);
  invoke("ControlChangeLevel1919", kPanelHidden);
  props::setItemSlot(player_.get(), slot::kReadyFeeder, false);
  invoke("milkparticless", kStreamStops);
  invoke("openfeeder", kFeederReady);
  invoke("feed", kFeederReady);
  // advanceChain waits 3 s before it does anything, so its enabling of the controller comes after
  // the disabling below.
  startSequence(advanceChain());
  if (auto* controller = body_.get()) controller->setEnabled(false);
  onetime_ = true;
}

Routine MilkDispanser::advanceChain() {
  co_await seconds(kChainAdvances);
  // Skips the advance while an earlier one is still within its window, which release() ends.
  if (!oneTime_) {
    context().log().info("-------------------1-----");
    context().log().diagnostic("call1;");
    // Without an active pick point the chain stays put, but the flag is still set and the mother
    // still gets her controller back.
    if (GameObject* point = props::activePickPoint(world())) {
      point->setActive(false);
      props::advanceTaskChain(world(), false);
    } else {
      context().log().error("MilkDispanser on '" + object().path() +
                            "': no active pick point, the task chain stays");
    }
    oneTime_ = true;
    startSequence(release());
  }
  // The mother is released whether or not this use advanced the chain.
  if (auto* controller = body_.get()) controller->setEnabled(true);
}

// Started only after an advance, so the window is measured from there.
Routine MilkDispanser::release() {
  co_await seconds(kAdvanceWindow);
  oneTime_ = false;
  secondTime_ = false;
}

void MilkDispanser::animationTime() {
  setAnimatorSpeed(kHeldPoseSpeed);
}

void MilkDispanser::milkparticless() {
  props::setShown(milkparticles_.get(), false);
}

void MilkDispanser::openfeeder() {
  context().log().info("Feerder Dissapear!!!");
  props::setItemSlot(player_.get(), slot::kFeederLeavingDispenser, false);
}

// Swaps the feeder at the dispenser for the filling one, which stays for one second until feed1
// replaces it.
void MilkDispanser::feed() {
  props::setItemSlot(player_.get(), slot::kFeederFilling, true);
  props::setItemSlot(player_.get(), slot::kFeederAtDispenser, false);
  invoke("feed1", kFeederHandedBack);
}

void MilkDispanser::feed1() {
  // Has to raise the speed again, since animationTime left it at 0.1 and the second pick-up would
  // otherwise crawl.
  pickupGesture();
  invoke("animationTime", kSecondGestureSlowDown);
  // Both interim feeders are hidden before the ready one, hidden since the entry, is shown again.
  props::setItemSlot(player_.get(), slot::kFeederFilling, false);
  props::setItemSlot(player_.get(), slot::kFeederAtDispenser, false);
  props::setItemSlot(player_.get(), slot::kReadyFeeder, true);
}

// Runs half a second after the feeder stage, at 4.5 s, and takes down the panel and bar shown at
// the entry.
void MilkDispanser::ControlChangeLevel1919() {
  props::setShown(cookingWaitPanel_.get(), false);
  props::setShown(foodMakeBar_.get(), false);
}

// Speed 6 lasts until the animationTime call that each caller schedules right after this one.
void MilkDispanser::pickupGesture() {
  setAnimatorSpeed(kGestureSpeed);
  if (GameObject* mother = player_.get())
    if (auto* animator = mother->getComponent<Animator>()) animator->setTrigger("pickup");
}

// Does nothing if the mother is unset or has no Animator; the other stages of the sequence go on
// regardless.
void MilkDispanser::setAnimatorSpeed(double speed) {
  if (GameObject* mother = player_.get())
    if (auto* animator = mother->getComponent<Animator>()) animator->setSpeed(speed);
}

}  // namespace cradle
