/*
 * Carries out the single actions that make up a pick point's steps. runAction uses the action's
 * Act as an index into a table of small functions, and each one works on the objects handed over
 * in the StepScope, with the action's integer read as a slot, cue, look or tick count as the case
 * requires. Effects that come later are scheduled by name on the pick point itself. A missing
 * object never stops a step: the action logs a warning or quietly does less, and the next one can
 * still run.
 */
#include "game/tasks/PickPointActions.h"

#include <iterator>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "game/props/BabyAnimationController.h"
#include "game/props/MilkDispanser.h"
#include "game/runtime/FinishPointScript.h"
#include "game/runtime/GameManager.h"
#include "game/tasks/PickPointScript.h"
#include "game/tasks/PlayerController.h"

namespace cradle {

namespace {

constexpr double kPickUpSpeed = 6;
constexpr double kPickUpResetDelay = 0.7;
constexpr double kPointsSeconds = 1;
constexpr double kDiaperGoneDelay = 0.2;
constexpr double kPowderSeconds = 2;

// Logs only; the caller must leave or skip the use of the missing object itself.
void warnMissing(const StepScope& s, std::string_view what) {
  s.log.warning("PickPointScript: no " + std::string(what));
}

// Reports a null object under the name in what, so callers can pass a lookup result without
// testing it first.
void setShown(const StepScope& s, GameObject* object, bool shown, std::string_view what) {
  if (object)
    object->setActive(shown);
  else
    warnMissing(s, what);
}

void playOneShot(const StepScope& s, const std::string& clip) {
  if (s.pickSource)
    s.pickSource->playOneShot(clip, 1);
  else
    warnMissing(s, "audio source \"picksound\"");
}

void gesture(const StepScope& s, const char* state) {
  if (s.gestureAnimator)
    s.gestureAnimator->play(state);
  else
    s.log.warning(std::string("PickPointScript: no animator for ") + state);
}

// Shared by the three powder actions. The named operation runs on the pick point 2 seconds later,
// whether or not the gesture or the effect was available; a missing effect is skipped without a
// warning.
void powderGesture(const StepScope& s, GameObject* effect, const char* powderOp) {
  gesture(s, "Powder");
  if (effect) effect->setActive(true);
  s.point.invoke(powderOp, kPowderSeconds);
}

// Null without a mother as well as without the object, so showBath gives the same warning for
// both.
GameObject* bathObject(const StepScope& s, BathObject which) {
  if (!s.mother) return nullptr;
  return which == BathObject::kWater ? s.mother->bathwater() : s.mother->bubblearticles();
}

// Any value other than kWater is treated as the bubbles, both for the object and for the name in
// the warning.
void showBath(const StepScope& s, int which, bool shown) {
  const auto bath = static_cast<BathObject>(which);
  setShown(s, bathObject(s, bath), shown,
           bath == BathObject::kWater ? "bathwater" : "bubblearticles");
}

// Any look other than kClean selects the dirty pacifier. One action touches one look, so swapping
// them takes a hide and a show.
void showLook(const StepScope& s, int look, bool shown) {
  const bool clean = static_cast<PacifierLook>(look) == PacifierLook::kClean;
  setShown(s, clean ? s.cleanPacifier : s.dirtyPacifier, shown,
           clean ? "cleanPacifier" : "dirtyPacifier");
}

void showCue(const StepScope& s, int cue, bool shown) {
  // Tested first because the cue objects are looked up through the manager, which is dereferenced
  // on the next line.
  if (!s.runtime) return warnMissing(s, "GameManager for a cue");
  setShown(s, cueObject(*s.runtime, static_cast<Cue>(cue)).get(), shown,
           cueName(static_cast<Cue>(cue)));
}

using Handler = void (*)(const StepScope&, int arg);

// The lambdas below capture nothing, so they convert to plain function pointers and the table can
// be a compile-time constant.
struct ActionRow {
  Act act;
  Handler run;
};

// A new Act needs a row at the matching position. Each function receives the argument, and those
// that have no use for it leave it unnamed.
constexpr ActionRow kActions[] = {
    {Act::kPickUpGesture,
     [](const StepScope& s, int) { s.point.pickUp(kPickUpSpeed, kPickUpResetDelay); }},
    {Act::kShowSlot, [](const StepScope& s, int slot) { s.point.setPlayerSlot(slot, true); }},
    {Act::kHideSlot, [](const StepScope& s, int slot) { s.point.setPlayerSlot(slot, false); }},
    {Act::kShowPlaced,
     [](const StepScope& s, int) { setShown(s, s.placed, true, "placedObject"); }},
    {Act::kHidePlaced,
     [](const StepScope& s, int) { setShown(s, s.placed, false, "placedObject"); }},
    {Act::kHidePoint, [](const StepScope& s, int) { s.point.object().setActive(false); }},
    {Act::kSound, [](const StepScope& s, int) { playOneShot(s, s.pickSound); }},
    {Act::kSoundClip,
     [](const StepScope& s, int) {
       s.log.info("Sound");
       if (s.pickSource) {
         // Assigns the clip to the source and then plays the source, while kSound hands the clip
         // to playOneShot.
         s.pickSource->setClip(s.pickSound);
         s.pickSource->play();
       }
       s.log.info("Sound!!!");
     }},
    {Act::kLaugh, [](const StepScope& s, int) { playOneShot(s, s.babyLaugh); }},
    {Act::kBabyState,
     [](const StepScope& s, int state) {
       // A missing baby and a baby without an Animator both end as null and share one warning.
       Animator* animator = s.baby ? s.baby->object().getComponent<Animator>() : nullptr;
       if (!animator) return warnMissing(s, "baby animator");
       animator->play(babyStateName(static_cast<BabyState>(state)));
     }},
    {Act::kBabyClipExcited,
     [](const StepScope& s, int) {
       if (!s.baby) return warnMissing(s, "babyanim");
       s.baby->AnimationControlExcited();
     }},
    {Act::kPoints,
     [](const StepScope& s, int) {
       // The visual is optional; the "points" operation is scheduled one second later in either
       // case.
       if (s.mother && s.mother->points()) s.mother->points()->setActive(true);
       s.point.invoke("points", kPointsSeconds);
     }},
    {Act::kShowCue, [](const StepScope& s, int cue) { showCue(s, cue, true); }},
    {Act::kHideCue, [](const StepScope& s, int cue) { showCue(s, cue, false); }},
    {Act::kShowLook, [](const StepScope& s, int look) { showLook(s, look, true); }},
    {Act::kHideLook, [](const StepScope& s, int look) { showLook(s, look, false); }},
    {Act::kThrowGesture,
     [](const StepScope& s, int) {
       gesture(s, "Throw");
       // The operation follows 0.2 s after the gesture starts, and it is scheduled even if there
       // was no animator.
       s.point.invoke("DiaperThrow", kDiaperGoneDelay);
     }},
    {Act::kPowderGesture,
     [](const StepScope& s, int) {
       powderGesture(s, s.mother ? s.mother->powder() : nullptr, "powder1");
     }},
    {Act::kCatPowderGesture,
     [](const StepScope& s, int powderOp) {
       // An argument of 2 schedules "powder2"; any other value schedules "powder1".
       powderGesture(s, s.mother ? s.mother->powderCat() : nullptr,
                     powderOp == 2 ? "powder2" : "powder1");
     }},
    {Act::kBathPowderGesture,
     [](const StepScope& s, int) {
       // The bubbles come on in addition to the powder effect; the rest is the same as
       // kPowderGesture.
       if (s.mother && s.mother->bubblearticles()) s.mother->bubblearticles()->setActive(true);
       powderGesture(s, s.mother ? s.mother->powder() : nullptr, "powder1");
     }},
    {Act::kTimePlus,
     [](const StepScope& s, int ticks) {
       if (!s.runtime) return warnMissing(s, "GameManager to raise giventime");
       s.runtime->raiseDeadline(ticks);
     }},
    {Act::kArmFinish,
     [](const StepScope& s, int) {
       // The flag is only set here, never cleared, so repeating the action is harmless.
       if (!s.finish) return warnMissing(s, "finishPoint to arm");
       s.finish->canFinish = true;
     }},
    {Act::kMachineOn,
     [](const StepScope& s, int) {
       // Does nothing, and logs nothing, when the manager, the machine or its Animator is missing.
       if (GameObject* machine = s.runtime ? s.runtime->machine.get() : nullptr)
         if (auto* animator = machine->getComponent<Animator>()) animator->setEnabled(true);
     }},
    {Act::kRearmDispenser,
     [](const StepScope& s, int) {
       // Looked up through the point's context because StepScope carries no dispenser.
       MilkDispanser* dispenser = MilkDispanser::instance(s.point.context());
       if (!dispenser) return warnMissing(s, "MilkDispanser to re-arm");
       dispenser->setOnetime(false);
     }},
    {Act::kRespawnFood, [](const StepScope& s, int) { s.point.RespawnFood(); }},
    {Act::kRespawnEnergy, [](const StepScope& s, int) { s.point.RespawnEnergy(); }},
    {Act::kFreeMotherRotation,
     [](const StepScope& s, int) {
       auto* body = s.player ? s.player->getComponent<RigidBody>() : nullptr;
       if (!body) return;
       body->setFreezePosition({});
       body->setFreezeRotation({});
       body->setFreezeRotation({true, true, true});
     }},
    {Act::kHideChoosniIfMyscript,
     [](const StepScope& s, int) {
       // Without myscript the action is a silent no-op; the warning is for a point that has it but
       // lacks the object.
       if (s.myscript) setShown(s, s.choosni, false, "choosni");
     }},
    {Act::kShowBath, [](const StepScope& s, int which) { showBath(s, which, true); }},
    {Act::kHideBath, [](const StepScope& s, int which) { showBath(s, which, false); }},
    {Act::kTubWater,
     [](const StepScope& s, int) {
       if (!s.mother) return warnMissing(s, "PlayerController for TubWater");
       s.mother->TubWater();
     }},
};

// Rows stand in the order of Act, so an action finds its row by index.
constexpr bool inActOrder() {
  // Evaluated at compile time: a row out of place fails here, and a missing row at the end is
  // caught by the count below.
  for (size_t i = 0; i < std::size(kActions); ++i)
    if (static_cast<size_t>(kActions[i].act) != i) return false;
  return std::size(kActions) == kActCount;
}
// runAction relies on this, since it indexes the table without comparing the row's act.
static_assert(inActOrder(), "one row per Act, in the enum's order");

}  // namespace

// The act must be one of the enum's real actions, because the index is not range-checked at run
// time.
void runAction(const StepScope& scope, const TaskAction& action) {
  kActions[static_cast<size_t>(action.act)].run(scope, action.arg);
}

}  // namespace cradle
