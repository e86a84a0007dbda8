/*
 * Runs a wash as a set of overlapping timers started by one trigger entry. onTriggerEnter picks
 * the feeder or pacifier branch by tag, starts the animation and splash, and calls startWashing,
 * which disables the mother's controller and schedules the rest. At 3 s Tap gives control back and
 * the item step swaps the slots in her hand; at 4 s the splash and the waiting panel go away.
 * oneTime_ gates the task chain on its own, so an entry can wash without advancing.
 */
#include "game/props/WaterTap.h"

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
constexpr double kMotherHeld = 3;
constexpr double kSplashAndPanel = 4;
// Counted from the entry that advanced the chain; entries that come while the window is open do
// not extend it.
constexpr double kAdvanceWindow = 4;

}  // namespace

const ComponentType& WaterTap::staticType() {
  using W = WaterTap;
  static const ComponentType type = describe<W>("WaterTap")
                                        .field("body", &W::body_)
                                        .field("player", &W::player_)
                                        .field("cookingWaitPanel", &W::cookingWaitPanel_)
                                        .field("foodMakeBar", &W::foodMakeBar_)
                                        .field("WaterSplash", &W::WaterSplash_)
                                        .field("wash", &W::wash_)
                                        .field("oneTime", &W::oneTime_)
                                        .op("feeder", &W::feeder)
                                        .op("pacifier", &W::pacifier)
                                        .op("ControlChangeLevel1919", &W::ControlChangeLevel1919)
                                        .op("wait", &W::wait)
                                        .op("Tap", &W::Tap)
                                        .op("waitForNexttask", &W::waitForNexttask)
                                        .build();
  return type;
}

// Rewrites the mother's pose on each physics step while wash_ is set, so nothing can push her off
// the spot. Only the feeder branch sets wash_; a pacifier wash holds her through the disabled
// controller alone.
void WaterTap::fixedUpdate() {
  if (!wash_) return;
  if (GameObject* mother = player_.get()) {
    mother->transform().setPosition(kWashingSpot);
    mother->transform().setEulerAngles(kWashingFacing);
  }
}

void WaterTap::onTriggerEnter(Collider& other) {
  const GameObject& item = other.object();
  if (item.compareTag(tag::kFeeder)) {
    wash_ = true;
    playWash();
    // Example: a feeder entering at 0 s advances the chain, one at 2 s is washed without
    // advancing, and one at 5 s advances again because waitForNexttask cleared the flag at 4 s.
    if (!oneTime_) {
      advanceChain(Item::Feeder);
      oneTime_ = true;
      startSequence(waitForNexttask());
    }
    startWashing("feeder");
  }
  if (item.compareTag(tag::kPacifier)) {
    playWash();
    startWashing("pacifier");
    if (!oneTime_) {
      advanceChain(Item::Pacifier);
      oneTime_ = true;
      startSequence(waitForNexttask());
    }
  }
}

void WaterTap::playWash() {
  if (GameObject* mother = player_.get())
    if (auto* animator = mother->getComponent<Animator>()) animator->play("Wash");
  props::setShown(WaterSplash_.get(), true);
}

void WaterTap::startWashing(const char* itemStep) {
  startSequence(wait());
  props::setMotherWater(player_.get(), true);
  props::setShown(cookingWaitPanel_.get(), true);
  props::setShown(foodMakeBar_.get(), true);
  invoke("ControlChangeLevel1919", kSplashAndPanel);
  startSequence(Tap());
  // itemStep must be an op name registered in staticType, here "feeder" or "pacifier", because the
  // delayed call finds the method by that name.
  invoke(itemStep, kMotherHeld);
  // Tap undoes this after kMotherHeld seconds, so the two belong together.
  if (auto* controller = body_.get()) controller->setEnabled(false);
}

void WaterTap::advanceChain(Item item) {
  const bool feeder = item == Item::Feeder;
  GameObject* point = props::activePickPoint(world());
  if (!point) return;
  context().log().diagnostic(feeder ? "call2" : "call3");
  // The point is hidden before the advance because, with the counter kept, the advance shows the
  // point at the current counter again; hiding it afterwards could undo that.
  point->setActive(false);
  context().log().info(feeder ? "------------------2------" : "-------------------3-----");
  props::advanceTaskChain(world(), true);
}

// Runs 3 s after the entry: swaps the empty feeder slot for the ready one and hides the water that
// startWashing showed.
void WaterTap::feeder() {
  props::setItemSlot(player_.get(), slot::kEmptyFeeder, false);
  props::setItemSlot(player_.get(), slot::kReadyFeeder, true);
  props::setMotherWater(player_.get(), false);
}

void WaterTap::pacifier() {
  props::setItemSlot(player_.get(), slot::kDirtyPacifier, false);
  props::setItemSlot(player_.get(), slot::kCleanPacifier, true);
  props::setMotherWater(player_.get(), false);
}

void WaterTap::ControlChangeLevel1919() {
  props::setShown(cookingWaitPanel_.get(), false);
  props::setShown(foodMakeBar_.get(), false);
}

Routine WaterTap::wait() {
  co_await seconds(kSplashAndPanel);
  props::setShown(WaterSplash_.get(), false);
}

// Ends both holds in one step: the pose stops being rewritten and the controller takes input
// again, one second before the splash and panel disappear.
Routine WaterTap::Tap() {
  co_await seconds(kMotherHeld);
  wash_ = false;
  if (auto* controller = body_.get()) controller->setEnabled(true);
}

Routine WaterTap::waitForNexttask() {
  co_await seconds(kAdvanceWindow);
  oneTime_ = false;
}

}  // namespace cradle
