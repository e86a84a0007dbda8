// What each action of the task vocabulary does to the world, run as a one-step script on a
// pick point, and the delayed calls that the gestures leave behind.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/props/FoodAction.h"
#include "game/props/MilkDispanser.h"
#include "game/tasks/TaskTable.h"
#include "tests/game/tasks/TaskTestWorld.h"

namespace cradle::test {
namespace {

using namespace task;
using Lines = std::vector<std::string>;

// Fixture for running a single task action. runAlone lets the mother enter a level without a
// script, so the point knows her, and then runs a one-row script holding the action. Immediate
// effects are read straight from the world or the trace; delayed ones are found by letting frames
// of 1/8 s pass on either side of the due time.
class TaskActions : public TaskWorld {
 public:
  PickPointScript& point() { return *pickPoints[0]; }
  // Runs one action as step 0 of a script, as the mother's entry would.
  void runAlone(const TaskAction& action) {
    setLevel(30);  // no script: the entry only records the mother
    point().onTriggerEnter(*motherCollider);
    // Removes what the entry wrote, so the sound and animation lines compared later belong to the
    // action.
    ctx.trace.lines.clear();
    point().runStep(TaskScript{30, {row(0, Held::kSame, {action})}}, 0);
  }
  Lines soundLines() const { return lines("sound"); }
  Lines animLines() const { return lines("anim"); }
};

TEST_F(TaskActions, EachActionHasItsOneEffect) {
  struct Case {
    const char* name;
    TaskAction action;
    std::function<void(TaskActions&)> check;
  };
  // Each check gets the fixture as an argument instead of capturing objects, because the world is
  // rebuilt after each case and pointers taken earlier would be stale.
  const std::vector<Case> cases = {
      {"show slot", showSlot(5), [](TaskActions& t) { EXPECT_TRUE(t.slots[5]->activeSelf()); }},
      {"hide slot", hideSlot(slot::kEmptyFeeder),
       [](TaskActions& t) { EXPECT_FALSE(t.slots[0]->activeSelf()); }},
      {"hide placed", hidePlaced(),
       [](TaskActions& t) { EXPECT_FALSE(t.placed[0]->activeSelf()); }},
      {"hide point", hidePoint(),
       [](TaskActions& t) { EXPECT_FALSE(t.point().object().activeSelf()); }},
      {"sound", sound(),
       [](TaskActions& t) {
         EXPECT_EQ(t.soundLines(), (Lines{"sound path=picksound clip=pick"}));
         EXPECT_FALSE(t.pickSource->isPlaying());  // a one-shot, not the source's clip
       }},
      {"sound (clip)", soundClip(),
       [](TaskActions& t) {
         EXPECT_EQ(t.soundLines(), (Lines{"sound path=picksound clip=pick"}));
         EXPECT_EQ(t.pickSource->clip(), "pick");
         EXPECT_TRUE(t.pickSource->isPlaying());
       }},
      {"laugh", laugh(),
       [](TaskActions& t) {
         EXPECT_EQ(t.soundLines(), (Lines{"sound path=picksound clip=laugh"}));
       }},
      {"baby state", baby(BabyState::kSittingClap),
       [](TaskActions& t) { EXPECT_EQ(t.babyAnimator->stateName(), "Sitting Clap"); }},
      {"baby clip", babyClipExcited(),
       [](TaskActions& t) { EXPECT_EQ(t.babyClips->clipName(), "Excited"); }},
      {"show cue", show(Cue::kSwing),
       [](TaskActions& t) { EXPECT_TRUE(t.cue(Cue::kSwing)->activeSelf()); }},
      {"hide cue", hide(Cue::kCloudPanel),
       [](TaskActions& t) { EXPECT_FALSE(t.cue(Cue::kCloudPanel)->activeSelf()); }},
      {"show look", show(PacifierLook::kDirty),
       [](TaskActions& t) { EXPECT_TRUE(t.dirtyPacifier->activeSelf()); }},
      {"hide look", hide(PacifierLook::kClean),
       [](TaskActions& t) { EXPECT_FALSE(t.cleanPacifier->activeSelf()); }},
      {"time +40", timePlus(40), [](TaskActions& t) { EXPECT_EQ(t.runtime->giventime, 40); }},
      {"arm finish", armFinish(), [](TaskActions& t) { EXPECT_TRUE(t.finish->canFinish); }},
      {"machine on", machineOn(),
       [](TaskActions& t) { EXPECT_TRUE(t.machine->getComponent<Animator>()->enabled()); }},
      {"free rotation", freeMotherRotation(),
       [](TaskActions& t) {
         // After this action the body has its three rotation axes frozen and no position axis.
         EXPECT_EQ(t.motherBody->frozenRotation(), (AxisFlags{true, true, true}));
         EXPECT_EQ(t.motherBody->frozenPosition(), AxisFlags{});
       }},
      {"choosni without myscript", hideChoosniIfMyscript(),
       [](TaskActions& t) { EXPECT_TRUE(t.choosni->activeSelf()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives the "hide slot" case something to hide; without it that check would pass even if the
    // action did nothing.
    slots[0]->setActive(true);
    runAlone(c.action);
    c.check(*this);
    // Each case gets the world as built.
    rebuildIn("SurvivalMode");
  }
}

TEST_F(TaskActions, ChoosniIsHiddenOnlyByAPointWithMyscript) {
  set(point(), "myscript", {true});
  runAlone(hideChoosniIfMyscript());
  EXPECT_FALSE(choosni->activeSelf());
}

TEST_F(TaskActions, PickUpGestureLeavesTheAnimatorAtATenthOfItsSpeedFromSevenTenths) {
  runAlone(pickUpGesture());
  // The speed has to be set before the trigger, and the order of the trace lines holds that down.
  EXPECT_EQ(animLines(), (Lines{"anim path=Mother op=speed name=speed value=6",
                                "anim path=Mother op=trigger name=pickup value=pickup"}));
  // The slowdown is due after 0.7 s, which falls between the fifth frame and the sixth.
  ctx.frames(5, kDt);  // 0.625 s
  EXPECT_DOUBLE_EQ(motherAnimator->speed(), 6);
  ctx.frames(1, kDt);  // 0.75 s
  EXPECT_DOUBLE_EQ(motherAnimator->speed(), 0.1);
  // Five more seconds pass to show that nothing sets the speed back afterwards.
  ctx.frames(40, kDt);
  EXPECT_DOUBLE_EQ(motherAnimator->speed(), 0.1);
}

TEST_F(TaskActions, AHiddenPointStillRunsTheCallsItScheduled) {
  setLevel(30);
  point().onTriggerEnter(*motherCollider);
  point().runStep(
      TaskScript{30, {row(0, Held::kSame, take(slot::kUsedDiaper) + Step{task::points()})}}, 0);
  // take hides the point in the same step that schedules the delayed calls, so they must not
  // depend on the point being active.
  EXPECT_FALSE(point().object().activeSelf());
  // 1.125 s is past both the slowdown at 0.7 s and the end of the points display at 1 s.
  ctx.frames(9, kDt);
  EXPECT_DOUBLE_EQ(motherAnimator->speed(), 0.1);
  EXPECT_FALSE(points->activeSelf());
}

TEST_F(TaskActions, PointsPopUpForOneSecond) {
  runAlone(task::points());
  EXPECT_TRUE(points->activeSelf());
  // Seven frames are 0.875 s and nine are 1.125 s, either side of the one second.
  ctx.frames(7, kDt);
  EXPECT_TRUE(points->activeSelf());
  ctx.frames(2, kDt);
  EXPECT_FALSE(points->activeSelf());
}

TEST_F(TaskActions, ThrowGestureDropsTheUsedDiaperAFifthOfASecondLater) {
  slots[slot::kUsedDiaper]->setActive(true);
  runAlone(throwGesture());
  EXPECT_EQ(motherAnimator->stateName(), "Throw");
  // 0.125 s, before the drop at 0.2 s; the next frame reaches 0.25 s and the diaper is gone.
  ctx.frames(1, kDt);
  EXPECT_TRUE(slots[slot::kUsedDiaper]->activeSelf());
  ctx.frames(1, kDt);
  EXPECT_FALSE(slots[slot::kUsedDiaper]->activeSelf());
  EXPECT_NE(std::find(ctx.logLines.begin(), ctx.logLines.end(), "Diaper Gone!!!"),
            ctx.logLines.end());
}

TEST_F(TaskActions, PowderGesturesShowTheirEffectForTwoSeconds) {
  for (TaskAction action :
       {powderGesture(), catPowderGesture(), catPowderGesture(2), bathPowderGesture()}) {
    // Joins action and argument into one number, so the two cat powder cases can be told apart in
    // a failure message.
    SCOPED_TRACE(static_cast<int>(action.act) * 10 + action.arg);
    runAlone(action);
    EXPECT_EQ(motherAnimator->stateName(), "Powder");
    // Both cat variants use powderCat, the other two use powder. The bath gesture is the one that
    // shows the bubbles too.
    GameObject* effect = action.act == Act::kCatPowderGesture ? powderCat : powder;
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(bubbles->activeSelf(), action.act == Act::kBathPowderGesture);
    // 1.875 s, then 2.125 s after two more frames, either side of the 2 s that the effect lasts.
    ctx.frames(15, kDt);
    EXPECT_TRUE(effect->activeSelf());
    ctx.frames(2, kDt);
    EXPECT_FALSE(effect->activeSelf());
    rebuildIn("SurvivalMode");
  }
}

TEST_F(TaskActions, ReArmingWithoutADispenserIsLoggedAndHarmless) {
  runAlone(rearmDispenser());
  // This world has no dispenser, so the lookup gives null, and the action has to cope with that
  // without raising an error.
  EXPECT_EQ(MilkDispanser::instance(*ctx), nullptr);
  EXPECT_TRUE(ctx.errors.empty());
}

}  // namespace
}  // namespace cradle::test
