/*
 * Runs a task point: when the tagged mother enters, it records her and her pose, finds the task
 * script of the saved level and runs the step her counter selects, one action after another. The
 * recorded object and pose are shared with the operations that later send her back, so the entry
 * has to come first. Gestures come in two parts: an action starts one and schedules, by name, the
 * operation that ends it. An action whose scene object is missing does without it, and the next
 * action still runs.
 */
#include "game/tasks/PickPointScript.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/ItemSlots.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/props/BabyAnimationController.h"
#include "game/props/MilkDispanser.h"
#include "game/runtime/FinishPointScript.h"
#include "game/runtime/GameManager.h"
#include "game/tasks/PlayerController.h"
#include "game/tasks/TaskTable.h"

namespace cradle {

namespace {

// The task scripts' pick-up: the animator runs at 6, and 0.7 seconds later animationTime drops it
// to 0.1.
constexpr double kPickUpSpeed = 6;
constexpr double kPickUpResetDelay = 0.7;
constexpr double kPickUpRestSpeed = 0.1;
constexpr double kPointsSeconds = 1;
// Time between the start of the throw and the diaper leaving her hand.
constexpr double kDiaperGoneDelay = 0.2;
constexpr double kPowderSeconds = 2;

// The level runtime's cue objects, in the order of Cue.
constexpr std::array<ObjectRef GameManager::*, 13> kCueFields = {&GameManager::babycry,
                                                                 &GameManager::cloudPanel,
                                                                 &GameManager::feedercloud,
                                                                 &GameManager::diapercloud,
                                                                 &GameManager::pacifiercloud,
                                                                 &GameManager::purpleDuckToy,
                                                                 &GameManager::YellowDuckToycloud,
                                                                 &GameManager::yellowBallCloud,
                                                                 &GameManager::purpleBallCloud,
                                                                 &GameManager::elephantcloud,
                                                                 &GameManager::couchCloud,
                                                                 &GameManager::vacuumCloud,
                                                                 &GameManager::swing};

// Names the outcome for the trace and must agree with the branches in runStep. A point that is not
// held gives "run" whatever the rule; a held one gives "run" only for kSame.
const char* modeName(bool held, Held rule) {
  if (!held || rule == Held::kSame) return "run";
  return rule == Held::kNotHidden ? "not hidden" : "skipped";
}

}  // namespace

// The enum value is the index into kCueFields, so it must lie between 0 and 12, and a new cue
// needs its field at the same position. The result refers to the runtime's own field, not to a
// copy.
ObjectRef& cueObject(GameManager& runtime, Cue cue) {
  return runtime.*kCueFields[static_cast<size_t>(cue)];
}

// Built once, on the first call, and shared by every point. The op names are the strings the
// `invoke` calls use, so "points" or "feed1" must stay spelled the same in both places.
const ComponentType& PickPointScript::staticType() {
  static const ComponentType type =
      describe<PickPointScript>("PickPointScript")
          .field("placedObject", &PickPointScript::placedObject_)
          .field("cleanPacifier", &PickPointScript::cleanPacifier_)
          .field("dirtyPacifier", &PickPointScript::dirtyPacifier_)
          .field("finishPoint", &PickPointScript::finishPoint_)
          .field("animcontroller2nd", &PickPointScript::animcontroller2nd_)
          .field("water", &PickPointScript::water_)
          .field("player", &PickPointScript::player_)
          .field("pickSound", &PickPointScript::pickSound_)
          .field("babyLaugh", &PickPointScript::babyLaugh_)
          .field("cookingWaitPanel", &PickPointScript::cookingWaitPanel_)
          .field("smoke", &PickPointScript::smoke_)
          .field("foodMakeBar", &PickPointScript::foodMakeBar_)
          .field("image", &PickPointScript::image_)
          .field("momNewSpawner", &PickPointScript::momNewSpawner_)
          .field("child", &PickPointScript::child_)
          .field("babyanim", &PickPointScript::babyanim_)
          .field("coffeeprefab", &PickPointScript::coffeeprefab_)
          .field("foodprefab", &PickPointScript::foodprefab_)
          .field("choosni", &PickPointScript::choosni_)
          .field("myscript", &PickPointScript::myscript_)
          .field("gotoNextPoint", &PickPointScript::gotoNextPoint_)
          .field("mypickUpOneTime", &PickPointScript::mypickUpOneTime_)
          .op("animationTime", &PickPointScript::animationTime)
          .op("points", &PickPointScript::points)
          .op("DiaperThrow", &PickPointScript::DiaperThrow)
          .op("powder1", &PickPointScript::powder1)
          .op("powder2", &PickPointScript::powder2)
          .op("RespawnFood", &PickPointScript::RespawnFood)
          .op("RespawnEnergy", &PickPointScript::RespawnEnergy)
          .op("ControlChange", &PickPointScript::ControlChange)
          .op("ControlChangeLevel19", &PickPointScript::ControlChangeLevel19)
          .op("ControlChangeLevel21", &PickPointScript::ControlChangeLevel21)
          .op("ControlChangeLevel23", &PickPointScript::ControlChangeLevel23)
          .op("ControlChangeLevel24", &PickPointScript::ControlChangeLevel24)
          .op("ControlChangeLevel1919", &PickPointScript::ControlChangeLevel1919)
          .op("ControlChangeLevel25", &PickPointScript::ControlChangeLevel25)
          .op("fadeIn", &PickPointScript::fadeIn)
          .op("fadeOut", &PickPointScript::fadeOut)
          .op("changeWaterColor", &PickPointScript::changeWaterColor)
          .op("feeder", &PickPointScript::feeder)
          .op("feed", &PickPointScript::feed)
          .op("feed1", &PickPointScript::feed1)
          .op("pacifier", &PickPointScript::pacifier)
          .op("pickupAnimation", &PickPointScript::pickupAnimation)
          .op("milk", &PickPointScript::milk)
          .op("milkP", &PickPointScript::milkP)
          .op("diperPickUp", &PickPointScript::diperPickUp)
          .build();
  return type;
}

// Looks the source up once. If the object is not found, `audiosour_` stays unset and the sounds
// are left out.
void PickPointScript::onStart() {
  if (GameObject* source = world().find(objname::kPickSound))
    audiosour_ = source->getComponent<AudioSource>();
}

void PickPointScript::onTriggerEnter(Collider& other) {
  GameObject& entered = other.object();
  if (!entered.compareTag(tag::kPlayer)) return;
  // Recorded before the level is looked up, so the other operations know her even on a level that
  // has no task script.
  player_ = &entered;
  // returnMother puts her back to this pose.
  p_ = entered.transform().position();
  r_ = entered.transform().rotation();
  const TaskScript* script = taskScriptOf(context().prefs().getInt(prefkey::kLevel));
  if (!script) return;
  // The counter has to come from the object that entered, so there is no fall back to the single
  // controller as in mother().
  auto* controller = entered.getComponent<PlayerController>();
  if (!controller) {
    context().log().warning("PickPointScript: the mother has no PlayerController");
    return;
  }
  runStep(*script, controller->counter());
}

// Resolves the step, traces it, then runs its actions in order. A step that does not resolve
// leaves no trace entry.
void PickPointScript::runStep(const TaskScript& script, int step) {
  std::optional<ResolvedStep> resolved = resolveStep(script, step);
  if (!resolved) return;
  // Read once, so the trace and the rule applied below agree for the whole step.
  const bool isHeld = held();
  Trace& trace = context().trace();
  if (trace.on())
    trace.emit("task", {{"level", static_cast<long long>(script.level)},
                        {"step", static_cast<long long>(step)},
                        {"mode", std::string(modeName(isHeld, resolved->held))}});
  // Comes after the trace, so that skipped steps are recorded too.
  if (isHeld && resolved->held == Held::kSkipped) return;
  const bool keepPoint = isHeld && resolved->held == Held::kNotHidden;
  for (const TaskAction& action : *resolved->actions) {
    // Only the hiding of the point is left out. A step of pick-up, hide placed, hide point still
    // runs its first two actions on a held point, which stays active.
    if (keepPoint && action.act == Act::kHidePoint) continue;
    run(action);
  }
}

// Prefers the controller on the recorded mother. The single instance serves calls made before
// anyone has entered, or when `player_` has no controller. The result can still be null.
PlayerController* PickPointScript::mother() const {
  if (GameObject* who = player_.get())
    if (auto* controller = who->getComponent<PlayerController>()) return controller;
  return PlayerController::instance(context());
}

// Searches by tag instead of using `player_`, so a pick-up works without a recorded entry.
Animator* PickPointScript::taggedPlayerAnimator() const {
  GameObject* who = world().findWithTag(tag::kPlayer);
  return who ? who->getComponent<Animator>() : nullptr;
}

// The animator is expected on the same object as the BabyAnimationController.
Animator* PickPointScript::babyAnimator() const {
  BabyAnimationController* baby = babyanim_.get();
  return baby ? baby->object().getComponent<Animator>() : nullptr;
}

void PickPointScript::setPlayerSlot(int slot, bool active) {
  if (PlayerController* controller = mother())
    controller->setSlotActive(slot, active);
  else
    context().log().warning("PickPointScript: no PlayerController for item slot " +
                            std::to_string(slot));
}

// Sets the speed and fires the trigger. A positive `resetAfter` schedules animationTime; 0 leaves
// the speed as set. Without an animator nothing is scheduled.
void PickPointScript::pickUp(double speed, double resetAfter) {
  Animator* animator = taggedPlayerAnimator();
  if (!animator) {
    context().log().warning("PickPointScript: no animator on the Player");
    return;
  }
  animator->setSpeed(speed);
  animator->setTrigger("pickup");
  if (resetAfter > 0) invoke("animationTime", resetAfter);
}

// Acts on the object that entered, unlike pickUp, which finds the Player by tag.
void PickPointScript::playerGesture(const char* state) {
  GameObject* who = player_.get();
  Animator* animator = who ? who->getComponent<Animator>() : nullptr;
  if (animator)
    animator->play(state);
  else
    context().log().warning(std::string("PickPointScript: no animator for ") + state);
}

void PickPointScript::run(const TaskAction& action) {
  Log& log = context().log();
  // `what` is used only for the warning and only during the call, so a temporary string's
  // characters may be passed.
  auto setActive = [&](const ObjectRef& ref, bool active, const char* what) {
    if (GameObject* o = ref.get())
      o->setActive(active);
    else
      log.warning(std::string("PickPointScript: no ") + what);
  };
  auto playOneShot = [&](const std::string& clip) {
    if (AudioSource* source = audiosour_.get())
      source->playOneShot(clip, 1);
    else
      log.warning("PickPointScript: no audio source \"picksound\"");
  };
  // The effect is optional and its absence is not logged. The gesture and the delayed `powderOp`
  // go ahead either way.
  auto powderGesture = [&](GameObject* effect, const char* powderOp) {
    playerGesture("Powder");
    if (effect) effect->setActive(true);
    invoke(powderOp, kPowderSeconds);
  };
  // Both are looked up again for each action and may be null, so the cases below check them before
  // use.
  GameManager* runtime = GameManager::instance(context());
  PlayerController* controller = mother();

  switch (action.act) {
    case Act::kPickUpGesture:
      pickUp(kPickUpSpeed, kPickUpResetDelay);
      break;
    // Paired show and hide acts share a case, and the comparison with the show act gives the flag:
    // kHideSlot yields false.
    case Act::kShowSlot:
    case Act::kHideSlot:
      setPlayerSlot(action.arg, action.act == Act::kShowSlot);
      break;
    case Act::kShowPlaced:
    case Act::kHidePlaced:
      setActive(placedObject_, action.act == Act::kShowPlaced, "placedObject");
      break;
    case Act::kHidePoint:
      // This does not end the step: runStep goes on to the actions listed after it.
      object().setActive(false);
      break;
    case Act::kSound:
      playOneShot(pickSound_);
      break;
    case Act::kSoundClip:
      // Unlike kSound, this makes the sound the source's own clip and starts the source. A missing
      // source gives no warning, and both log lines appear regardless.
      log.info("Sound");
      if (AudioSource* source = audiosour_.get()) {
        source->setClip(pickSound_);
        source->play();
      }
      log.info("Sound!!!");
      break;
    case Act::kLaugh:
      playOneShot(babyLaugh_);
      break;
    case Act::kBabyState:
      if (Animator* baby = babyAnimator())
        baby->play(babyStateName(static_cast<BabyState>(action.arg)));
      else
        log.warning("PickPointScript: no baby animator");
      break;
    case Act::kBabyClipExcited:
      if (BabyAnimationController* baby = babyanim_.get())
        baby->AnimationControlExcited();
      else
        log.warning("PickPointScript: no babyanim");
      break;
    case Act::kPoints:
      if (controller && controller->points()) controller->points()->setActive(true);
      // Scheduled even when there is no points object; points() checks for it again a second
      // later.
      invoke("points", kPointsSeconds);
      break;
    case Act::kShowCue:
    case Act::kHideCue:
      // `arg` holds the Cue, which selects both the runtime's object and the name used in the
      // warning.
      if (runtime)
        setActive(cueObject(*runtime, static_cast<Cue>(action.arg)), action.act == Act::kShowCue,
                  std::string(cueName(static_cast<Cue>(action.arg))).c_str());
      else
        log.warning("PickPointScript: no GameManager for a cue");
      break;
    case Act::kShowLook:
    case Act::kHideLook: {
      // Any value other than kClean selects the dirty pacifier.
      bool clean = static_cast<PacifierLook>(action.arg) == PacifierLook::kClean;
      setActive(clean ? cleanPacifier_ : dirtyPacifier_, action.act == Act::kShowLook,
                clean ? "cleanPacifier" : "dirtyPacifier");
      break;
    }
    case Act::kThrowGesture:
      playerGesture("Throw");
      // The used diaper stays in her hand for the first 0.2 seconds of the gesture, then
      // DiaperThrow hides its slot.
      invoke("DiaperThrow", kDiaperGoneDelay);
      break;
    case Act::kPowderGesture:
      powderGesture(controller ? controller->powder() : nullptr, "powder1");
      break;
    case Act::kCatPowderGesture:
      // `arg` 2 ends with powder2, which hides the cat powder alone; any other value ends with
      // powder1, which hides both powders.
      powderGesture(controller ? controller->powderCat() : nullptr,
                    action.arg == 2 ? "powder2" : "powder1");
      break;
    case Act::kBathPowderGesture:
      // The bubbles are not part of the timed effect: powder1 leaves them on, and a kHideBath for
      // the bubbles turns them off.
      if (controller && controller->bubblearticles()) controller->bubblearticles()->setActive(true);
      powderGesture(controller ? controller->powder() : nullptr, "powder1");
      break;
    case Act::kTimePlus:
      if (runtime)
        runtime->raiseDeadline(action.arg);
      else
        log.warning("PickPointScript: no GameManager to raise giventime");
      break;
    case Act::kArmFinish:
      if (FinishPointScript* finish = finishPoint_.get())
        finish->canFinish = true;
      else
        log.warning("PickPointScript: no finishPoint to arm");
      break;
    case Act::kMachineOn:
      // Without a runtime, machine or animator this does nothing and logs nothing.
      if (GameObject* machine = runtime ? runtime->machine.get() : nullptr)
        if (auto* animator = machine->getComponent<Animator>()) animator->setEnabled(true);
      break;
    case Act::kRearmDispenser:
      if (MilkDispanser* dispenser = MilkDispanser::instance(context()))
        dispenser->setOnetime(false);
      else
        log.warning("PickPointScript: no MilkDispanser to re-arm");
      break;
    case Act::kRespawnFood:
      RespawnFood();
      break;
    case Act::kRespawnEnergy:
      RespawnEnergy();
      break;
    case Act::kFreeMotherRotation:
      if (auto* body = player_ ? player_->getComponent<RigidBody>() : nullptr) {
        body->setFreezePosition({});
        body->setFreezeRotation({});
        body->setFreezeRotation({true, true, true});
      }
      break;
    case Act::kHideChoosniIfMyscript:
      // With `myscript_` false the action does nothing, and a missing object is not reported.
      if (myscript_) setActive(choosni_, false, "choosni");
      break;
    case Act::kShowBath:
    case Act::kHideBath: {
      // Any value other than kWater selects the bubbles. `bath` is null both without a controller
      // and without the object, and the warning is the same.
      bool water = static_cast<BathObject>(action.arg) == BathObject::kWater;
      GameObject* bath =
          controller ? (water ? controller->bathwater() : controller->bubblearticles()) : nullptr;
      if (bath)
        bath->setActive(action.act == Act::kShowBath);
      else
        log.warning(std::string("PickPointScript: no ") + (water ? "bathwater" : "bubblearticles"));
      break;
    }
    case Act::kTubWater:
      if (controller)
        controller->TubWater();
      else
        log.warning("PickPointScript: no PlayerController for TubWater");
      break;
  }
}

// Delayed end of pickUp. The animator is looked up afresh, since the Player may have changed in
// the meantime.
void PickPointScript::animationTime() {
  if (Animator* animator = taggedPlayerAnimator()) animator->setSpeed(kPickUpRestSpeed);
}

void PickPointScript::points() {
  PlayerController* controller = mother();
  if (controller && controller->points()) controller->points()->setActive(false);
}

void PickPointScript::DiaperThrow() {
  setPlayerSlot(slot::kUsedDiaper, false);
  context().log().info("Diaper Gone!!!");
}

// Hides both powders, so one operation can end the plain, cat and bath gestures whichever effect
// was shown.
void PickPointScript::powder1() {
  if (PlayerController* controller = mother()) {
    if (controller->powder()) controller->powder()->setActive(false);
    if (controller->powderCat()) controller->powderCat()->setActive(false);
  }
}

// Leaves the plain powder as it is, unlike powder1.
void PickPointScript::powder2() {
  PlayerController* controller = mother();
  if (controller && controller->powderCat()) controller->powderCat()->setActive(false);
}

}  // namespace cradle
