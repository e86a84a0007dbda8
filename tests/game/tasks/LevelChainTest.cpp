// Whole task chains of levels 0 to 9 walked point by point: every step runs once in order
// with the counter it belongs to, and the cues end as the routines leave them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/tasks/TaskTestWorld.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;
using Cues = std::set<std::string>;

// Fixture for walking a level's whole chain of task points. The table test enters the points one
// after another, builds the expected trace from the step numbers alone, and compares trace,
// counter, next chain point and cues when the walk ends. The other tests call a pick point's
// trigger handler directly, so they see what the step itself does.
class LevelChains : public TaskWorld {
 public:
  // Collects the names of the active cues in a set, so the comparison ignores order and fails both
  // for a missing cue and for one left shown by mistake.
  Cues shownCues() const {
    Cues shown;
    for (int i = 0; i < kCueCount; ++i)
      if (cues[i]->activeSelf()) shown.insert(std::string(cueName(static_cast<Cue>(i))));
    return shown;
  }
};

TEST_F(LevelChains, EveryLevelRunsItsStepsInOrderAndLeavesItsCues) {
  struct Case {
    int level;
    int steps;
    Cue startCue;  // shown by the level runtime at the start, besides babycry and cloudPanel
    Cues endCues;
  };
  const Case cases[] = {
      {0, 4, Cue::kFeederCloud, {"feedercloud"}},
      {1, 7, Cue::kDiaperCloud, {"babycry", "diapercloud"}},
      {2, 3, Cue::kPacifierCloud, {"babycry", "pacifiercloud"}},
      {3, 17, Cue::kPacifierCloud, {"babycry", "diapercloud"}},
      {4, 1, Cue::kCloudPanel, {"babycry", "cloudPanel"}},
      {5, 14, Cue::kDiaperCloud, {"babycry", "feedercloud"}},
      {6, 17, Cue::kPacifierCloud, {"babycry", "feedercloud"}},
      {7, 17, Cue::kPurpleDuckToy, {"babycry", "diapercloud"}},
      {8, 12, Cue::kPurpleBallCloud, {"babycry", "diapercloud"}},
      {9, 18, Cue::kPacifierCloud, {"babycry", "cloudPanel", "yellowBallCloud"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // A fresh world per level, so counter, trace and cues start clean. The scene is not the
    // survival one because levels 0 and 5 are multiples of five, on which the speed offer could
    // otherwise come.
    rebuildIn("Other");
    setLevel(c.level);
    cue(c.startCue)->setActive(true);
    Lines expected;
    for (int step = 0; step < c.steps; ++step) {
      PickPointScript& pick = *pickPoints[static_cast<size_t>(step)];
      // A hidden point means that the step before it did not move the chain on. The assertion
      // leaves the whole test, so the levels after this one are not walked either.
      ASSERT_TRUE(pick.object().activeSelf()) << "point " << step << " not shown";
      ctx.frames(1, kDt);
      enter(pick);
      expected.push_back("task level=" + std::to_string(c.level) + " step=" + std::to_string(step) +
                         " mode=run");
      EXPECT_FALSE(pick.object().activeSelf());
    }
    // Equality of the full lists catches a step that is missing, repeated or out of order. Level 4
    // expects the single line "task level=4 step=0 mode=run".
    EXPECT_EQ(lines("task"), expected);
    EXPECT_EQ(controller->counter(), c.steps);
    // The counter is also the index of the chain child shown next: level 9 ends with counter 18
    // and child 18 active, so the chain needs one child more than the longest script has steps.
    EXPECT_TRUE(chainParent->child(static_cast<size_t>(c.steps))->activeSelf());
    EXPECT_EQ(shownCues(), c.endCues);
    EXPECT_EQ(ctx.errors, Lines{});
  }
}

TEST_F(LevelChains, LevelOneArmsTheFinishPointAtAnyCounter) {
  setLevel(1);
  // Level 1 has steps 0 to 6, so 0 and 6 are its first and last step and 9 lies past the end.
  for (int counter : {0, 6, 9}) {
    // Disarmed again before each entry, so that an earlier pass cannot satisfy the check.
    finish->canFinish = false;
    set(*controller, "counter", {static_cast<long long>(counter)});
    // Clearing here leaves just the trace of the last pass, counter 9, for the checks after the
    // loop.
    ctx.trace.lines.clear();
    pickPoints[9]->onTriggerEnter(*motherCollider);
    EXPECT_TRUE(finish->canFinish) << "counter " << counter;
  }
  // With counter 9 nothing else happens.
  EXPECT_EQ(lines("active"), Lines{});
  EXPECT_EQ(lines("sound"), Lines{});
}

TEST_F(LevelChains, LevelFourPutsTheThrowableDiaperInHerHandSilently) {
  setLevel(4);
  ctx.frames(1, kDt);
  pickPoints[0]->onTriggerEnter(*motherCollider);
  EXPECT_TRUE(slots[slot::kThrowableDiaper]->activeSelf());
  EXPECT_FALSE(placed[0]->activeSelf());
  // The step leaves its point shown. In the chain walk the point is hidden because the mother's
  // counter hides the point she passes.
  EXPECT_TRUE(pickPoints[0]->object().activeSelf());
  EXPECT_EQ(lines("sound"), Lines{});
}

TEST_F(LevelChains, LevelZeroPlaysThePickSoundThroughTheSourcesClip) {
  setLevel(0);
  hold(*pickPoints[0], true, false);
  pickPoints[0]->onTriggerEnter(*motherCollider);
  // A one-shot would leave the source not playing, so clip and playing state together tell the two
  // ways of making the sound apart.
  EXPECT_EQ(pickSource->clip(), "pick");
  EXPECT_TRUE(pickSource->isPlaying());
  EXPECT_FALSE(pickPoints[0]->object().activeSelf());
}

}  // namespace
}  // namespace cradle::test
