// The task tables of levels 10 to 25 as data: their lengths, the rows that differ from the
// plain care routines, the repeated ranges, and what whole levels add up to (the survival
// deadline, the laundry loads, the food put back after each routine end).

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "game/core/ItemSlots.h"
#include "game/tasks/TaskAction.h"
#include "game/tasks/TaskTable.h"
#include "tests/game/tasks/TaskStepText.h"

namespace cradle::test {
namespace {

using namespace task;

// These say what a row does on a held point. N runs the step but leaves out hiding the point, S
// runs it just as on a point that is not held, hide included, and K runs none of its actions.
constexpr Held N = Held::kNotHidden;
constexpr Held S = Held::kSame;
constexpr Held K = Held::kSkipped;

// A missing table is recorded as a failure, and an empty script is returned so that the caller has
// something to resolve against. That script is static, so the returned reference stays valid after
// the call.
const TaskScript& scriptOf(int level) {
  const TaskScript* script = taskScriptOf(level);
  EXPECT_NE(script, nullptr) << "level " << level;
  static const TaskScript kEmpty{};
  return script ? *script : kEmpty;
}

// Compares the whole action, argument included: showing slot 20 does not match showing slot 17.
bool contains(const Step& step, TaskAction action) {
  return std::find(step.begin(), step.end(), action) != step.end();
}

// Compares just the kind of action and ignores its argument.
bool containsAct(const Step& step, Act act) {
  return std::any_of(step.begin(), step.end(), [act](const TaskAction& a) { return a.act == act; });
}

// The steps 0..count-1 of a level whose actions satisfy `pick`.
template <typename Pick>
std::vector<int> stepsWhere(int level, int count, Pick pick) {
  // Steps that resolve to nothing are passed over, so `count` may exceed the level's length.
  // Repeated steps are judged by their source's actions and are listed under their own number. The
  // result is in ascending order.
  std::vector<int> found;
  const TaskScript& script = scriptOf(level);
  for (int step = 0; step < count; ++step)
    if (auto resolved = resolveStep(script, step); resolved && pick(*resolved->actions))
      found.push_back(step);
  return found;
}

// Both ends are included when the stride reaches them: stride(16, 24) gives 16, 18, 20, 22, 24.
std::vector<int> stride(int first, int last, int by = 2) {
  std::vector<int> out;
  for (int s = first; s <= last; s += by)
    out.push_back(s);
  return out;
}

// Parts are appended as given and not sorted, so they must be passed in ascending order to match
// what stepsWhere returns.
std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

// As steps count from 0, `steps` is also the first number without a row: level 10 has 16 steps, 0
// to 15, and step 16 must not resolve.
struct LevelLength {
  int level;
  int steps;
};

// Level 18 has 99 steps, level 19 43 and the survival chain 109.
constexpr LevelLength kLengths[] = {{10, 16}, {11, 26}, {12, 17}, {13, 6},  {14, 17}, {15, 43},
                                    {16, 33}, {17, 1},  {18, 99}, {19, 43}, {25, 109}};

// Checks both sides of each level's end: the steps below the length resolve, and the one at the
// length does not. A gap inside a table fails as well as a table that is too short or too long.
TEST(TaskScriptsLevels10To25, EveryTableIsWellFormedAndAsLongAsItsLevel) {
  for (const LevelLength& l : kLengths) {
    SCOPED_TRACE("level " + std::to_string(l.level));
    const TaskScript& script = scriptOf(l.level);
    EXPECT_EQ(script.level, l.level);
    EXPECT_EQ(checkTaskScript(script), std::vector<std::string>{});
    for (int step = 0; step < l.steps; ++step)
      EXPECT_TRUE(resolveStep(script, step).has_value()) << "step " << step;
    EXPECT_FALSE(resolveStep(script, l.steps).has_value());
  }
  for (int level = 20; level <= 24; ++level)
    EXPECT_EQ(taskScriptOf(level), nullptr) << "level " << level;
}

TEST(TaskScriptsLevels10To25, TheSurvivalChainRaisesItsDeadlineBy760InFallingBands) {
  std::vector<int> raises;
  const TaskScript& script = scriptOf(25);
  // The optional is dereferenced without a check, so this loop relies on steps 0 to 108 all having
  // a row.
  for (int step = 0; step < 109; ++step)
    for (const TaskAction& a : *resolveStep(script, step)->actions)
      if (a.act == Act::kTimePlus) raises.push_back(a.arg);
  // Round brackets build repeated values, here five times 40; braces would give the two elements 5
  // and 40. The bands add up to 200 + 150 + 60 + 350 = 760 over 27 raises, listed in step order.
  std::vector<int> expected = joined({std::vector<int>(5, 40), std::vector<int>(5, 30),
                                      std::vector<int>(3, 20), std::vector<int>(14, 25)});
  EXPECT_EQ(raises, expected);
  EXPECT_EQ(std::accumulate(raises.begin(), raises.end(), 0), 760);

  // Only the first three routine ends bring coffee and food back; the cue panel stays.
  EXPECT_EQ(stepsWhere(25, 109, [](const Step& s) { return contains(s, respawnEnergy()); }),
            (std::vector<int>{3, 10, 13}));
  // An empty result means that no step of the chain hides the panel.
  EXPECT_EQ(stepsWhere(25, 109, [](const Step& s) { return contains(s, hide(Cue::kCloudPanel)); }),
            std::vector<int>{});
}

TEST(TaskScriptsLevels10To25, RepeatedRangesRunTheirSourceStepsThemselves) {
  struct Repeat {
    int level;
    int first;
    int last;
    int source;
  };
  // Each entry maps a range onto earlier steps of the same level. In level 18 the range 54 to 63
  // runs steps 2 to 11, and step 40 runs 40 - 38 + 12 = 14.
  const Repeat repeats[] = {{18, 28, 37, 2}, {18, 38, 50, 12}, {18, 54, 63, 2}, {19, 20, 34, 0}};
  for (const Repeat& r : repeats) {
    const TaskScript& script = scriptOf(r.level);
    for (int step = r.first; step <= r.last; ++step) {
      SCOPED_TRACE("level " + std::to_string(r.level) + " step " + std::to_string(step));
      auto repeated = resolveStep(script, step);
      auto source = resolveStep(script, step - r.first + r.source);
      ASSERT_TRUE(repeated && source);
      EXPECT_EQ(repeated->actions, source->actions);  // the source's own row, not a copy
      // The held behaviour comes from the source row too. It is compared by name so that a failure
      // prints words.
      EXPECT_EQ(heldName(repeated->held), heldName(source->held));
    }
  }
}

TEST(TaskScriptsLevels10To25, EveryLaundryLoadIsTakenThenPutInTheRunningMachine) {
  auto takes = [](const Step& s) { return contains(s, showSlot(slot::kLaundry)); };
  // The three actions must be in one and the same step: the laundry leaves the hand, the machine
  // starts and the points pop up.
  auto handOvers = [](const Step& s) {
    return contains(s, hideSlot(slot::kLaundry)) && contains(s, machineOn()) &&
           contains(s, task::points());
  };
  EXPECT_EQ(stepsWhere(11, 26, takes), stride(16, 24));
  EXPECT_EQ(stepsWhere(11, 26, handOvers), stride(17, 25));
  // The second and third groups come from repeats: 28 to 36 and 54 to 62 stand for steps 2 to 10.
  // With ten loads from 79 on, level 18 has 5 + 5 + 5 + 10 = 25 loads.
  EXPECT_EQ(stepsWhere(18, 99, takes),
            joined({stride(2, 10), stride(28, 36), stride(54, 62), stride(79, 97)}));
  EXPECT_EQ(stepsWhere(18, 99, handOvers),
            joined({stride(3, 11), stride(29, 37), stride(55, 63), stride(80, 98)}));
}

TEST(TaskScriptsLevels10To25, RoutineEndsOfTheLongChainsPutTheFoodBack) {
  // A routine end is a step with the points pop-up; level 15's last one puts nothing back.
  struct Case {
    int level;
    int steps;
    std::vector<int> withoutRespawn;
  };
  const Case cases[] = {{15, 43, {42}}, {16, 33, {}}, {18, 99, {}}, {19, 43, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    EXPECT_EQ(stepsWhere(c.level, c.steps,
                         [](const Step& s) {
                           // The inequality picks steps that have one of the two actions without
                           // the other, so it would also find food put back without a points
                           // pop-up. Level 15 is expected to yield just step 42.
                           return contains(s, task::points()) != contains(s, respawnFood());
                         }),
              c.withoutRespawn);
  }
  // 109 is the length of the longest of these levels, and the shorter ones have no rows up there
  // to find. Level 25 belongs here because its respawn is the separate energy action.
  for (int level : {10, 11, 12, 13, 14, 17, 25})
    EXPECT_EQ(
        stepsWhere(level, 109, [](const Step& s) { return containsAct(s, Act::kRespawnFood); }),
        std::vector<int>{})
        << "level " << level;
}

// One expected row. The order of the words counts, because the comparison is made on the joined
// text.
struct Written {
  int level;
  int step;
  Held held;
  std::string actions;  // in the short words of TaskStepText.h
};

// The rows that are not plain care routines, and a few routine ends.
const Written kWritten[] = {
    {10, 15, N, "put 7, -clean, laugh, points, baby Excited, -cloudPanel"},
    {11, 9, S, "put 7, laugh, -pacifiercloud, +feedercloud, points, baby Excited"},
    {11, 25, N, "machine on, put 20, points"},
    {12, 9, N, "cat powder gesture 2, -point, sound"},
    {12, 12, N, "put 5, baby Excited, -diapercloud, +feedercloud, points"},
    {13, 0, N, "gesture, +slot 11, -point, sound"},
    {13, 1, N,
     "-slot 11, -placed, -point, sound, baby Excited, -purpleBallCloud, +couchCloud, points, "
     "gesture, +slot 17, -placed, -point"},
    {13, 5, N, "gesture, +slot 18, +placed, -point, sound, points, -cloudPanel"},
    {14, 16, N, "put 1, laugh, points, baby Sitting Clap, -cloudPanel"},
    {15, 0, S, "+bathwater, tub water"},
    {15, 4, N, "bath powder gesture, -point, sound"},
    {15, 6, N, "gesture, +slot 17, -bathwater, -placed, -point, sound"},
    {15, 7, N, "put 17, -bubbles, +diapercloud, points, respawn food"},
    {15, 30, N, "re-arm, pass with sound"},
    {15, 37, N,
     "laugh, put 1, points, baby Sitting Clap, -feedercloud, +yellowBallCloud, respawn food"},
    {16, 14, N, "gesture, +slot 17, -placed, -point"},
    {16, 22, N, "cat powder gesture 1, -point, sound"},
    {16, 32, N, "put 17, -couchCloud, points, respawn food"},
    {17, 0, N, "gesture, +slot 18, +placed, -point, sound, points, -cloudPanel"},
    {18, 0, N, "gesture, +slot 11, -point, sound"},
    {18, 1, N,
     "-slot 11, -placed, -point, sound, baby Excited, -purpleBallCloud, points, respawn food"},
    {18, 11, N, "machine on, put 20, points, +feedercloud, respawn food"},
    {18, 27, N,
     "put 7, laugh, -pacifiercloud, +swing, points, baby Excited, -cloudPanel, respawn food"},
    {18, 37, N, "machine on, put 20, points, +feedercloud, respawn food"},
    {18, 39, K, "pass"},
    {18, 53, N, "put 7, laugh, -pacifiercloud, +swing, points, baby Excited, respawn food"},
    {18, 78, N, "laugh, put 1, points, baby Sitting Clap, -cloudPanel, respawn food"},
    {18, 98, N, "machine on, put 20, points, respawn food"},
    {19, 2, N, "gesture, +slot 17, -placed, -point"},
    {19, 22, N, "gesture, +slot 17, -placed, -point"},
    {19, 35, N, "put 7, laugh, points, baby Excited, -pacifiercloud, +diapercloud, respawn food"},
    {19, 42, N, "put 5, baby Excited, points, -cloudPanel, respawn food"},
    {25, 0, N, "gesture, +slot 0, -placed, -point, sound clip"},
    {25, 3, N,
     "-babycry, put 1, baby Sitting Clap, laugh, points, -feedercloud, +diapercloud, time +40, "
     "respawn energy"},
    {25, 13, N,
     "laugh, put 7, baby Excited, points, -pacifiercloud, +pacifiercloud, time +40, respawn "
     "energy"},
    {25, 16, N, "laugh, put 7, -pacifiercloud, +feedercloud, points, baby Excited, time +40"},
    {25, 20, N,
     "laugh, put 1, -clean, +dirty, -feedercloud, +pacifiercloud, baby Sitting Clap, points, "
     "time +40"},
    {25, 30, N, "put 5, baby Excited, points, time +30, -diapercloud, +diapercloud"},
    {25, 41, N, "gesture, +slot 0, -slot 6, -placed, -point, sound"},
    {25, 78, N, "put 5, baby Excited, points, time +25, -diapercloud, +purpleBallCloud"},
    {25, 83, N,
     "put 7, laugh, -pacifiercloud, +diapercloud, points, baby Excited, clip Excited, time +25"},
    {25, 108, N, "put 10, baby Excited, points, time +25"},
};

// Both sides become plain text before they are compared. A written "put 7, laugh" expands to
// "-slot 7, +placed, -point, sound, laugh", and the table's step has to describe itself in exactly
// those words and that order.
TEST(TaskScriptsLevels10To25, DistinctiveRowsRunTheActionsAsWritten) {
  for (const Written& w : kWritten) {
    SCOPED_TRACE("level " + std::to_string(w.level) + " step " + std::to_string(w.step));
    auto step = resolveStep(scriptOf(w.level), w.step);
    // Stops the test when a row is missing, since the lines below dereference the step.
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(describe(*step->actions), expand(w.actions));
    EXPECT_EQ(heldName(step->held), heldName(w.held));
  }
}

}  // namespace
}  // namespace cradle::test
