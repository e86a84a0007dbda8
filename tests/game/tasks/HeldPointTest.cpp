// The held-point rule as the dispatcher applies it: a point with `mypickUpOneTime` set and
// `gotoNextPoint` clear runs, keeps or skips a step as its row says, on and off the chain.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/tasks/TaskTestWorld.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;

// Sets a pick point's two hold flags, sends it the mother's collider and compares the dispatcher's
// trace with what became of the point and the counter. An entry runs the step chosen by the
// current level and counter, so tests set those first wherever the starting values won't do. Most
// tests use a loose point, which leaves the counter alone; the last one uses points on the chain.
class HeldPoints : public TaskWorld {
 protected:
  // A point off the chain: its step runs but the counter does not move.
  PickPointScript& loosePoint(bool onetime, bool gotoNext) {
    PickPointScript& pick = *pickPoints[5];
    // Losing its tag is what takes the point off the chain: entered with the counter at 1, it runs
    // step 1 and the counter stays at 1.
    pick.object().setTag("Untagged");
    pick.object().setActive(true);
    hold(pick, onetime, gotoNext);
    ctx.frames(1, kDt);  // its start: the pick sound source
    // Drops whatever the start frame traced, so a test sees only the lines its own entry causes.
    ctx.trace.lines.clear();
    return pick;
  }
  // Writes the field by its name, which lets a test begin at any step without playing the earlier
  // ones.
  void setCounter(int n) { set(*controller, "counter", {static_cast<long long>(n)}); }
};

TEST_F(HeldPoints, RowsDecideWhatAHeldPointDoes) {
  struct Case {
    const char* name;
    int level;
    int counter;
    bool onetime;
    bool gotoNext;
    std::string task;  // the dispatcher's trace line
    bool pointShown;
    size_t sounds;
  };
  // The modes differ in what still happens. "skipped" does nothing and leaves the point showing;
  // "not hidden" carries out the step, hence the one sound at level 2 step 0, but keeps the point;
  // "run" carries it out in full, which hides the point except at level 3 step 0.
  const Case cases[] = {
      {"skipped when held", 2, 1, true, false, "task level=2 step=1 mode=skipped", true, 0},
      {"hides itself when not held", 2, 1, false, false, "task level=2 step=1 mode=run", false, 0},
      {"gotoNextPoint releases the hold", 2, 1, true, true, "task level=2 step=1 mode=run", false,
       0},
      {"not hidden when held", 2, 0, true, false, "task level=2 step=0 mode=not hidden", true, 1},
      {"the same step hides an unheld point", 2, 0, false, false, "task level=2 step=0 mode=run",
       false, 1},
      {"same hides even a held point", 0, 0, true, false, "task level=0 step=0 mode=run", false, 1},
      {"level 3 step 0 never hides, held", 3, 0, true, false, "task level=3 step=0 mode=run", true,
       1},
      {"level 3 step 0 never hides, unheld", 3, 0, false, false, "task level=3 step=0 mode=run",
       true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh world, since the row before has untagged its point and may have
    // hidden it.
    rebuildIn("SurvivalMode");
    setLevel(c.level);
    setCounter(c.counter);
    PickPointScript& pick = loosePoint(c.onetime, c.gotoNext);
    pick.onTriggerEnter(*motherCollider);
    EXPECT_EQ(lines("task"), Lines{c.task});
    EXPECT_EQ(pick.object().activeSelf(), c.pointShown);
    EXPECT_EQ(lines("sound").size(), c.sounds);
    EXPECT_EQ(controller->counter(), c.counter);
  }
}

TEST_F(HeldPoints, AHeldPointSkippingLevelZeroStepOneLeavesTheBodyAlone) {
  setLevel(0);
  setCounter(1);
  // An uneven pattern that the step itself would not produce, so any write to the body by a
  // skipped step would show.
  motherBody->setFreezePosition({true, false, true});
  PickPointScript& pick = loosePoint(true, false);
  pick.onTriggerEnter(*motherCollider);
  EXPECT_EQ(motherBody->frozenPosition(), (AxisFlags{true, false, true}));
  EXPECT_EQ(motherBody->frozenRotation(), AxisFlags{});
  EXPECT_TRUE(pick.object().activeSelf());

  // The same point, no longer held, now runs the step: the position is freed and all three
  // rotation axes are frozen.
  hold(pick, false, false);
  pick.onTriggerEnter(*motherCollider);
  EXPECT_EQ(motherBody->frozenPosition(), AxisFlags{});
  EXPECT_EQ(motherBody->frozenRotation(), (AxisFlags{true, true, true}));
  EXPECT_FALSE(pick.object().activeSelf());
}

TEST_F(HeldPoints, AHeldPointOnLevelTwoStillPicksThePacifierUp) {
  setLevel(2);
  PickPointScript& pick = loosePoint(true, false);
  pick.onTriggerEnter(*motherCollider);
  // Being held suppresses only the hiding here. The slot, the animation and the sound all still
  // come from the step.
  EXPECT_TRUE(slots[slot::kDirtyPacifier]->activeSelf());
  EXPECT_EQ(lines("anim"), (Lines{"anim path=Mother op=speed name=speed value=6",
                                  "anim path=Mother op=trigger name=pickup value=pickup"}));
  EXPECT_EQ(lines("sound"), Lines{"sound path=picksound clip=pick"});
  EXPECT_TRUE(pick.object().activeSelf());
}

TEST_F(HeldPoints, ALooseHeldPointRunsTheStepOfTheCounterAtEachEntry) {
  setLevel(2);
  PickPointScript& pick = loosePoint(true, false);
  const Lines expected[] = {{"task level=2 step=0 mode=not hidden"},
                            {"task level=2 step=1 mode=skipped"},
                            {"task level=2 step=2 mode=not hidden"},
                            {}};
  // The counter is set by hand on each pass because a loose point does not raise it. At 3 level 2
  // has no step left, so nothing is traced.
  for (int counter = 0; counter < 4; ++counter) {
    ctx.trace.lines.clear();
    setCounter(counter);
    pick.onTriggerEnter(*motherCollider);
    EXPECT_EQ(lines("task"), expected[counter]) << "counter " << counter;
    EXPECT_TRUE(pick.object().activeSelf());
  }
  EXPECT_TRUE(placed[5]->activeSelf());  // put back at step 2
  EXPECT_FALSE(cue(Cue::kCloudPanel)->activeSelf());
}

// Unlike a loose point, a tagged one is hidden by the counter's own advance. Step 1 is skipped for
// a held point, yet point 1 still disappears and the counter moves to 2.
TEST_F(HeldPoints, TheCounterHidesAHeldTaskPointWhateverItsStepDoes) {
  setLevel(2);
  for (int n : {0, 1, 2})
    pickPoints[n]->object().setActive(n == 0);
  for (int n : {0, 1, 2}) {
    PickPointScript& pick = *pickPoints[n];
    hold(pick, true, false);
    // Only point 0 was shown by the test, so points 1 and 2 can be active here only because the
    // previous entry revealed them.
    ASSERT_TRUE(pick.object().activeSelf()) << "point " << n;
    enter(pick);
    EXPECT_FALSE(pick.object().activeSelf()) << "point " << n;
    EXPECT_EQ(controller->counter(), n + 1);
  }
  EXPECT_TRUE(pickPoints[3]->object().activeSelf());
}

}  // namespace
}  // namespace cradle::test
