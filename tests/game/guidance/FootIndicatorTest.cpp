// The footprint trail: the enable step by level, the per-frame stepping rule, and the trail
// following the mother's task points.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/PrefKeys.h"
#include "game/guidance/footIndicator.h"
#include "game/tasks/PlayerController.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Every pattern string in this test needs this many characters, because show() indexes the pattern
// by segment number without checking its length.
constexpr int kSegments = footIndicator::kSegmentCount;
// Two prints per segment are the least that lets shown() tell a half-shown segment from a full
// one. With one print, '?' could never appear.
constexpr int kFootprintsPerSegment = 2;

// Which segments show, as one character per segment in field order (in, out, 3 .. 7):
// '1' all its footprints shown, '0' all hidden, '?' some of each.
class Trail : public ::testing::Test {
 public:
  // The trail and all its footprints start inactive, so a test can store a level and set fields
  // before the enable step runs, and shown() starts as seven zeros.
  Trail() {
    trailObject = ctx.world().createObject("Trail", nullptr, false);
    trail = trailObject->addComponent<footIndicator>();
    for (int s = 0; s < kSegments; ++s) {
      for (int f = 0; f < kFootprintsPerSegment; ++f) {
        GameObject* print = ctx.world().createObject(
            "Foot" + std::to_string(s) + "_" + std::to_string(f), nullptr, false);
        // Each print is kept twice, here and in the component's own field. A test can then punch a
        // hole in the field while this list still names the real objects.
        footprints[s].push_back(print);
        segment(s).push_back(print);
      }
    }
  }

  std::vector<ObjectRef>& segment(int s) {
    // The order here fixes what each position of a pattern string means, so it has to match the
    // order given above the class. The array holds pointers, so the returned reference is to the
    // component's own vector and stays valid after the local array is gone.
    std::array<std::vector<ObjectRef>*, kSegments> all{
        &trail->footInArray, &trail->footOutArray, &trail->foot3, &trail->foot4,
        &trail->foot5,       &trail->foot6,        &trail->foot7};
    return *all[static_cast<size_t>(s)];
  }

  std::string shown() const {
    std::string out;
    for (const auto& prints : footprints) {
      const auto on = std::count_if(prints.begin(), prints.end(),
                                    [](GameObject* p) { return p->activeSelf(); });
      // One print on out of two gives '?', two give '1'. The zero test comes first, so a segment
      // without prints would read as '0'.
      out += on == 0 ? '0' : on == static_cast<long>(prints.size()) ? '1' : '?';
    }
    return out;
  }
  void show(const std::string& pattern) {
    // Each print is set on or off explicitly, so the pattern replaces the whole picture instead of
    // adding to it.
    for (int s = 0; s < kSegments; ++s)
      for (GameObject* p : footprints[s])
        p->setActive(pattern[static_cast<size_t>(s)] == '1');
  }

  // The level has to be stored before the activation, since the enable step runs inside setActive
  // and picks its behaviour by that level. Tests check its results without running a frame.
  void enableOn(int level) {
    ctx->prefs().setInt(prefkey::kLevel, level);
    trailObject->setActive(true);
  }
  // The flag belongs to the context, not to the component, so it can be set before the trail is
  // enabled. The returned reference serves for both reading and writing.
  bool& footOut() { return footIndicator::FootOutBool(*ctx); }

  TestContext ctx;
  GameObject* trailObject = nullptr;
  footIndicator* trail = nullptr;
  std::array<std::vector<GameObject*>, kSegments> footprints;
};

struct EnableCase {
  int level;
  bool resetsNext;
  bool showsEntry;
  bool clearsFootOut;
};

class TrailEnable : public Trail, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(TrailEnable, FollowsTheLevelsRow) {
  const EnableCase& c = GetParam();
  // The starting values are the opposite of what the enable step writes: a step count other than
  // 0, the flag on and the entry segment hidden. Whatever the step changes or leaves alone
  // therefore shows in the checks.
  trail->next = 4;
  footOut() = true;
  show("0010000");  // a segment the scene starts visible stays visible
  enableOn(c.level);
  EXPECT_EQ(trail->next, c.resetsNext ? 0 : 4);
  EXPECT_EQ(shown(), c.showsEntry ? "1010000" : "0010000");
  EXPECT_EQ(footOut(), !c.clearsFootOut);
}

// Three kinds of level act on enabling. Most reset the step, show the entry and clear the flag; 15
// does the same but keeps the entry hidden; 13 and 16 show the entry and clear the flag but keep
// the step at 4.
INSTANTIATE_TEST_SUITE_P(
    Levels, TrailEnable,
    ::testing::Values(EnableCase{15, true, false, true}, EnableCase{17, true, true, true},
                      EnableCase{18, true, true, true}, EnableCase{13, false, true, true},
                      EnableCase{16, false, true, true}, EnableCase{19, true, true, true},
                      EnableCase{20, true, true, true}, EnableCase{21, true, true, true},
                      EnableCase{22, true, true, true}, EnableCase{23, true, true, true},
                      EnableCase{24, true, true, true}, EnableCase{3, true, true, true},
                      // levels that leave the trail to the scene
                      EnableCase{0, false, false, false}, EnableCase{2, false, false, false},
                      EnableCase{8, false, false, false}, EnableCase{14, false, false, false},
                      EnableCase{25, false, false, false}, EnableCase{-1, false, false, false},
                      EnableCase{26, false, false, false}));

TEST_F(Trail, ReEnablingStartsTheTrailOver) {
  enableOn(20);
  // The entry is hidden and foot4 shown, so the result "1001000" proves that enabling again adds
  // the entry without hiding what was already visible.
  show("0001000");
  trail->next = 3;
  trailObject->setActive(false);
  trailObject->setActive(true);
  EXPECT_EQ(trail->next, 0);
  EXPECT_EQ(shown(), "1001000");
}

// One row is the state before a single frame and the state expected after it. The patterns use the
// same seven positions as shown().
struct StepCase {
  int level;
  bool footOut;
  int next;
  const char* before;
  const char* after;
  int nextAfter;
  bool footOutAfter;
};

class TrailStep : public Trail, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TrailStep, MovesByTheLevelsRule) {
  const StepCase& c = GetParam();
  // Enabling comes first because it may reset the step, show the entry and clear the flag, which
  // would overwrite the state of the row.
  enableOn(c.level);
  footOut() = c.footOut;
  trail->next = c.next;
  show(c.before);
  ctx.frames(1);
  EXPECT_EQ(shown(), c.after);
  EXPECT_EQ(trail->next, c.nextAfter);
  EXPECT_EQ(footOut(), c.footOutAfter);
}

// On the full-trail levels an even step waits for the flag to be on and an odd step for it to be
// off. The move then shows the following segment and hides the earlier ones: at step 2 with the
// flag on, "1110000" becomes "0001000" and the step becomes 3. Level 15 spends its first step on
// showing the entry, so its exit comes one step later. Levels 13 and 16 ignore the step number,
// show the exit when the flag is on and turn the flag off themselves.
INSTANTIATE_TEST_SUITE_P(
    Rows, TrailStep,
    ::testing::Values(
        StepCase{3, true, 0, "1000000", "0100000", 1, true},
        StepCase{19, false, 1, "1100000", "0010000", 2, false},
        StepCase{20, true, 2, "1110000", "0001000", 3, true},
        StepCase{22, false, 3, "1111000", "0000100", 4, false},
        StepCase{23, true, 4, "1111100", "0000010", 5, true},
        StepCase{24, false, 5, "1111110", "0000001", 6, false},
        StepCase{21, true, 6, "0000001", "0000001", 6, true},  // the end of the trail
        StepCase{24, true, 1, "0100000", "0100000", 1, true},  // waits for FootOutBool off
        StepCase{18, true, 0, "1000000", "0100000", 1, true},
        StepCase{18, false, 3, "1111000", "0000100", 4, false},
        StepCase{18, true, 4, "1111100", "0000010", 4, true},  // stays at step 4
        StepCase{18, false, 5, "0000011", "0000011", 5, false},
        StepCase{17, true, 0, "1000000", "0100000", 1, true},
        StepCase{17, false, 1, "1100000", "0010000", 2, false},
        StepCase{17, true, 2, "0010000", "0010000", 2, true},  // level 17 ends at foot3
        StepCase{15, true, 0, "0000000", "1000000", 1, true},
        StepCase{15, false, 1, "1000000", "0100000", 1, false},
        StepCase{13, true, 5, "1000000", "0100000", 5, false},
        StepCase{16, true, 0, "1000000", "0100000", 0, false},
        StepCase{16, false, 1, "1000000", "1000000", 1, false},
        StepCase{8, true, 0, "1000000", "1000000", 0, true},
        StepCase{25, false, 1, "1100000", "1100000", 1, false}));

TEST_F(Trail, LevelsThirteenAndSixteenLogTheirStep) {
  enableOn(13);
  footOut() = true;
  // The first frame takes the step and clears the flag, so the second frame finds nothing to do
  // and the line is logged once.
  ctx.frames(2);
  EXPECT_EQ(std::count(ctx.logLines.begin(), ctx.logLines.end(), "Yes FootOut Enabled"), 1);
}

TEST_F(Trail, AMissingFootprintStopsTheStepThereAndIsReportedOnce) {
  enableOn(3);
  // The hole sits between the two prints, so the test can tell what happens before it from what
  // happens after it.
  segment(2).insert(segment(2).begin() + 1, ObjectRef{});  // foot3: print, hole, print
  footOut() = false;
  trail->next = 1;
  show("1100000");
  ctx.frames(1);
  // The print ahead of the hole is shown and the one behind it is not, yet the step count still
  // moves on to 2, so a hole does not hold up the trail.
  EXPECT_TRUE(footprints[2][0]->activeSelf());
  EXPECT_FALSE(footprints[2][1]->activeSelf());
  EXPECT_EQ(trail->next, 2);
  // The flag is still off, so putting the step back to 1 meets the same hole again, and the count
  // below proves that the second meeting adds no report.
  trail->next = 1;  // the same step again
  ctx.frames(1);
  const auto reports = std::count_if(ctx.logLines.begin(), ctx.logLines.end(), [](auto& l) {
    return l.starts_with("footIndicator: no footprint at foot3[1]");
  });
  EXPECT_EQ(reports, 1);
}

// The mother's counter drives the trail: after k task points it shows segment k.
class TrailOnTheChain : public Trail {
 public:
  TrailOnTheChain() {
    GameObject* mother = ctx.world().createObject("Mother");
    // Calling next() on this controller stands for the mother reaching a task point, so these
    // tests need no colliders or movement.
    controller = mother->addComponent<PlayerController>();
  }
  PlayerController* controller = nullptr;
};

TEST_F(TrailOnTheChain, ShowsTheSegmentLeadingToTheNextPoint) {
  enableOn(19);
  // A frame without a task point leaves the entry in place, since step 0 waits for the flag that
  // enabling has cleared.
  ctx.frames(1);
  EXPECT_EQ(shown(), "1000000");
  // Six points lead from the entry to foot7. The seventh finds no further segment, so the last
  // pattern repeats and the step stays at 6.
  const std::vector<std::string> expected{"0100000", "0010000", "0001000", "0000100",
                                          "0000010", "0000001", "0000001"};
  for (size_t k = 0; k < expected.size(); ++k) {
    controller->next();
    ctx.frames(1);
    EXPECT_EQ(shown(), expected[k]) << "after point " << k + 1;
  }
  EXPECT_EQ(trail->next, 6);
}

TEST_F(TrailOnTheChain, CatchesUpOnePointPerFrame) {
  enableOn(3);
  controller->next();
  controller->next();
  controller->next();
  // Three points are already waiting, but one frame takes one step. The two frames below take the
  // other two, so points passed between frames are not lost.
  ctx.frames(1);
  EXPECT_EQ(trail->next, 1);
  ctx.frames(2);
  EXPECT_EQ(trail->next, 3);
  EXPECT_EQ(shown(), "0001000");
  EXPECT_TRUE(footOut());
}

TEST_F(TrailOnTheChain, ReEnabledReplaysThePointsAlreadyPassed) {
  enableOn(20);
  controller->next();
  controller->next();
  // Two points need two frames; the third shows that the trail rests once it has caught up.
  ctx.frames(3);
  ASSERT_EQ(shown(), "0010000");
  trailObject->setActive(false);
  trailObject->setActive(true);
  // Enabling adds the entry but leaves foot3 visible, so both show until the replay hides the
  // entry again.
  EXPECT_EQ(shown(), "1010000");
  EXPECT_EQ(trail->next, 0);
  // Two frames walk through the two points already passed, and the trail ends in the picture it
  // had before it was switched off.
  ctx.frames(2);
  EXPECT_EQ(shown(), "0010000");
  EXPECT_EQ(trail->next, 2);
}

TEST_F(TrailOnTheChain, LevelFifteenShowsEntryThenExit) {
  enableOn(15);
  EXPECT_EQ(shown(), "0000000");
  controller->next();
  ctx.frames(1);
  EXPECT_EQ(shown(), "1000000");
  controller->next();
  ctx.frames(1);
  EXPECT_EQ(shown(), "0100000");
  // A third point changes nothing, because level 15 has no segment after the exit.
  controller->next();
  ctx.frames(1);
  EXPECT_EQ(shown(), "0100000");
}

TEST_F(TrailOnTheChain, LevelThirteenShowsTheExitOnTheFirstPoint) {
  enableOn(13);
  // This frame passes without a point and must leave the entry alone, because enabling has cleared
  // the flag that the step waits for.
  ctx.frames(1);
  EXPECT_EQ(shown(), "1000000");
  controller->next();
  ctx.frames(1);
  EXPECT_EQ(shown(), "0100000");
  EXPECT_FALSE(footOut());
}

TEST_F(TrailOnTheChain, LevelsWithoutATrailStayAsTheSceneLeftThem) {
  enableOn(8);
  // The pattern is set after enabling, and neither the four points nor the frames may change it or
  // the step count.
  show("1000000");
  for (int k = 0; k < 4; ++k) {
    controller->next();
    ctx.frames(1);
  }
  EXPECT_EQ(shown(), "1000000");
  EXPECT_EQ(trail->next, 0);
}

}  // namespace
}  // namespace cradle::test
