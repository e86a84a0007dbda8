// The task scripts of levels 0 to 9 against an independent listing of every step's actions
// in the short words of TaskStepText.h, and the row forms (runs, strides, open ends,
// repeats) that the later levels' tables use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tasks/TaskAction.h"
#include "game/tasks/TaskTable.h"
#include "tests/game/tasks/TaskStepText.h"

namespace cradle::test {
namespace {

using namespace task;

// One step as it should be, written by hand and not derived from the table, so that an error in
// the table cannot hide in the expectation.
struct Expected {
  int level;
  int step;
  Held held;
  std::string actions;  // in the short words of TaskStepText.h
};

constexpr Held S = Held::kSame;
constexpr Held N = Held::kNotHidden;
constexpr Held K = Held::kSkipped;

// Appends the seven steps of a diaper change from `first` on, with `end` added to the last. For
// level 3 and first 10 this gives steps 10 to 16, and step 16 reads "put 5, baby Excited, points,
// -cloudPanel".
void diaper(std::vector<Expected>& rows, int level, int first, Held held, const std::string& end) {
  const char* steps[] = {"take 3", "throw", "take 4", "powder", "put 4", "take 5", "put 5"};
  for (int i = 0; i < 7; ++i)
    rows.push_back({level, first + i, held, std::string(steps[i]) + (i == 6 ? ", " + end : "")});
}

std::vector<Expected> expectedSteps() {
  // The listing has gaps where a diaper change belongs, such as steps 9 to 15 of level 9, and the
  // calls at the end fill them. Order does not matter, because each row carries its own level and
  // step. Level 1 writes its seven steps out, since each of them also arms the finish.
  std::vector<Expected> t = {
      {0, 0, S, "gesture, +slot 0, -placed, -point, sound clip"},
      {0, 1, K, "free rotation, -point"},
      {0, 2, K, "pass with sound"},
      {0, 3, S, "-babycry, put 1, baby Sitting Clap, laugh, points, -cloudPanel"},
      {1, 0, S, "take 3, arm"},
      {1, 1, S, "throw, arm"},
      {1, 2, S, "take 4, arm"},
      {1, 3, S, "powder, arm"},
      {1, 4, S, "put 4, arm"},
      {1, 5, S, "take 5, arm"},
      {1, 6, S, "put 5, baby Excited, points, -cloudPanel, arm"},
      {1, 7, S, "arm"},
      {1, 9, S, "arm"},
      {1, 1000, S, "arm"},
      {2, 0, N, "take 6"},
      {2, 1, K, "pass"},
      {2, 2, N, "laugh, put 7, baby Excited, points, -cloudPanel"},
      {3, 0, S, "gesture, +slot 6, -placed, sound"},
      {3, 1, K, "pass"},
      {3, 2, N, "laugh, put 7, -pacifiercloud, +feedercloud, points, baby Excited"},
      {3, 3, N, "take 0"},
      {3, 4, K, "pass"},
      {3, 5, N, "pass with sound"},
      {3, 6, N,
       "laugh, put 1, -clean, +dirty, -feedercloud, +pacifiercloud, baby Sitting Clap, points"},
      {3, 7, N, "take 6"},
      {3, 8, K, "pass"},
      {3, 9, N, "laugh, put 7, -clean, -pacifiercloud, +diapercloud, points, baby Excited"},
      {4, 0, S, "gesture, -placed, +slot 19"},
      {5, 7, N, "take 6"},
      {5, 8, K, "pass"},
      {5, 9, N, "laugh, put 7, -pacifiercloud, +feedercloud, points, baby Excited"},
      {5, 10, N, "gesture, +slot 0, -slot 6, -placed, -point, sound"},
      {5, 11, K, "pass"},
      {5, 12, N, "pass with sound"},
      {5, 13, N, "laugh, put 1, points, baby Sitting Clap, -cloudPanel"},
      {6, 0, N, "take 6"},
      {6, 1, K, "pass"},
      {6, 2, N, "laugh, put 7, -pacifiercloud, +diapercloud, points, baby Excited"},
      {6, 10, N, "take 6"},
      {6, 11, K, "pass"},
      {6, 12, N, "laugh, put 7, -pacifiercloud, +feedercloud, points, baby Excited"},
      {6, 13, N, "take 0"},
      {6, 14, K, "pass"},
      {6, 15, N, "pass with sound"},
      {6, 16, S, "laugh, put 1, points, baby Sitting Clap, -cloudPanel"},
      {7, 0, N, "take 8"},
      {7, 1, N, "put 8, baby Excited, -purpleDuckToy, +YellowDuckToycloud, points"},
      {7, 2, N, "take 9"},
      {7, 3, N, "put 9, baby Excited, -YellowDuckToycloud, +feedercloud, points"},
      {7, 4, N, "take 0"},
      {7, 5, K, "pass"},
      {7, 6, N, "pass with sound"},
      {7, 7, N, "put 1, laugh, -feedercloud, +yellowBallCloud, points, baby Sitting Clap"},
      {7, 8, N, "take 10"},
      {7, 9, N, "put 10, baby Excited, -yellowBallCloud, +diapercloud, points"},
      {8, 0, N, "choosni, take 11"},
      {8, 1, N, "put 11, baby Excited, -purpleBallCloud, +pacifiercloud, points"},
      {8, 2, N, "take 6"},
      {8, 3, K, "pass"},
      {8, 4, N, "put 7, laugh, -pacifiercloud, +diapercloud, points, baby Excited, clip Excited"},
      {9, 0, N, "take 6"},
      {9, 1, K, "pass"},
      {9, 2, N, "put 7, laugh, -pacifiercloud, +YellowDuckToycloud, baby Excited, points"},
      {9, 3, N, "take 9"},
      {9, 4, N, "put 9, baby Excited, -YellowDuckToycloud, +feedercloud, points"},
      {9, 5, N, "take 0"},
      {9, 6, K, "pass"},
      {9, 7, N, "pass with sound"},
      {9, 8, N, "put 1, laugh, -feedercloud, +diapercloud, points, baby Sitting Clap"},
      {9, 16, N, "take 10"},
      {9, 17, N, "put 10, baby Excited, points"},
  };
  diaper(t, 3, 10, N, "baby Excited, points, -cloudPanel");
  diaper(t, 5, 0, N, "baby Excited, -diapercloud, +pacifiercloud, points");
  diaper(t, 6, 3, N, "baby Excited, -diapercloud, +pacifiercloud, points");
  diaper(t, 7, 10, N, "baby Excited, points, -cloudPanel");
  diaper(t, 8, 5, N, "baby Excited, points, -cloudPanel");
  diaper(t, 9, 9, N, "baby Excited, -diapercloud, +yellowBallCloud, points");
  return t;
}

TEST(TaskTables, EveryStepOfLevelsZeroToNineRunsItsListedActions) {
  // Only listed steps are checked here, so a surplus row in a table goes unnoticed by this loop;
  // the next test checks where each level ends.
  for (const Expected& e : expectedSteps()) {
    SCOPED_TRACE("level " + std::to_string(e.level) + " step " + std::to_string(e.step));
    const TaskScript* script = taskScriptOf(e.level);
    ASSERT_NE(script, nullptr);
    std::optional<ResolvedStep> step = resolveStep(*script, e.step);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(describe(*step->actions), expand(e.actions));
    EXPECT_EQ(heldName(step->held), heldName(e.held));
  }
}

// The numbers follow from the listing. Level 3 ends with a diaper change from step 10, so its
// first empty step is 10 + 7 = 17; level 8 starts one at 5 and ends before 12.
TEST(TaskTables, EachLevelEndsAfterItsLastListedStep) {
  // The first step without a row, per level (level 1 arms the finish point at any step).
  const int firstEmpty[] = {4, -1, 3, 17, 1, 14, 17, 17, 12, 18};
  for (int level = 0; level <= 9; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const TaskScript* script = taskScriptOf(level);
    ASSERT_NE(script, nullptr);
    // A negative entry marks a level without an end. Level 1 resolves even at step 1000, so there
    // is no first empty step to test.
    if (firstEmpty[level] < 0) continue;
    for (int step = 0; step < firstEmpty[level]; ++step)
      EXPECT_TRUE(resolveStep(*script, step).has_value()) << "step " << step;
    EXPECT_FALSE(resolveStep(*script, firstEmpty[level]).has_value());
    // A negative step must find no row, just like one past the end.
    EXPECT_FALSE(resolveStep(*script, -1).has_value());
  }
}

TEST(TaskTables, LevelsWithoutAScriptHaveNone) {
  // The values cover both sides of the valid range as well as the levels inside it that have no
  // table.
  for (int level : {-1, 20, 21, 22, 23, 24, 26, 1000})
    EXPECT_EQ(taskScriptOf(level), nullptr);
}

TEST(TaskTables, EachLevelGetsItsOwnTable) {
  for (int level = 0; level <= 25; ++level) {
    if (const TaskScript* script = taskScriptOf(level)) {
      EXPECT_EQ(script->level, level);
      // Compares addresses: a second request must return the same object, so pointers taken from a
      // table stay comparable between calls.
      EXPECT_EQ(taskScriptOf(level), script) << "level " << level << " is built once";
    }
  }
}

TEST(TaskTables, EveryTableIsWellFormed) {
  for (int level = 0; level <= 25; ++level) {
    if (const TaskScript* script = taskScriptOf(level)) {
      // The check returns its faults as text, so a failure prints what is wrong and in which row.
      EXPECT_EQ(checkTaskScript(*script), std::vector<std::string>{}) << "level " << level;
    }
  }
}

// The row forms of the longer levels, on a script of their shape.
TaskScript longChain() {
  // The two strides interleave: step 3 lies between 2 and 10 but off the even stride, so the
  // lookup must go on to the next row. Step 11 has a row of its own with another held behaviour,
  // which the repeat from 28 to 37 has to carry over as well.
  return {18,
          {
              row(0, Held::kNotHidden, take(11)),
              every(2, 10, 2, Held::kNotHidden, take(20)),
              every(3, 9, 2, Held::kNotHidden, Step{machineOn()} + put(20)),
              row(11, Held::kSkipped, pass()),
              as(28, 37, 2),
              every(79, 97, 2, Held::kNotHidden, take(20)),
          }};
}

TEST(TaskTableRows, StridesRepeatsAndGapsResolveToTheirSteps) {
  const TaskScript script = longChain();
  EXPECT_EQ(checkTaskScript(script), std::vector<std::string>{});
  struct Case {
    int step;
    std::string actions;  // empty: no row
    Held held = Held::kNotHidden;
  };
  // Step 28 maps to 28 - 28 + 2 = 2 and step 37 to 11. Steps 12 and 38 fall in gaps between rows,
  // 80 lies inside 79 to 97 but off its stride of 2, and 99 is past the last row.
  const Case cases[] = {
      {1, ""},
      {2, "take 20"},
      {10, "take 20"},
      {12, ""},
      {9, "machine on, put 20"},
      {11, "pass", Held::kSkipped},
      {28, "take 20"},
      {29, "machine on, put 20"},
      {37, "pass", Held::kSkipped},  // as step 11, with its held behaviour
      {38, ""},
      {80, ""},
      {97, "take 20"},
      {99, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    std::optional<ResolvedStep> step = resolveStep(script, c.step);
    // An empty text means that the step must not resolve, and there is then nothing more to
    // compare.
    if (c.actions.empty()) {
      EXPECT_FALSE(step.has_value());
      continue;
    }
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(describe(*step->actions), expand(c.actions));
    EXPECT_EQ(heldName(step->held), heldName(c.held));
  }
}

TEST(TaskTableRows, FaultyRowsAreReportedWithLevelAndRow) {
  struct Case {
    TaskRow row;
    std::string fault;
  };
  // Repeating 5 to 8 from 6 would need steps 6 to 9, which overlap the range itself. Repeating 10
  // to 12 from 2 needs 2, 3 and 4, and 3 is the first without a row. Steps 4 to 6 are three steps
  // but get two composites, and a range from 4 to 2 is empty.
  const Case cases[] = {
      {as(5, 8, 6), "task script of level 7, row 1: repeats steps that are not all earlier"},
      {as(10, 12, 2), "task script of level 7, row 1: repeats step 3, which has no row"},
      {{4, 6, 1, -1, Held::kSame, {pass(), pass()}},
       "task script of level 7, row 1: 2 composite steps for 3 steps"},
      {{4, 2, 1, -1, Held::kSame, {pass()}}, "task script of level 7, row 1: covers no steps"},
  };
  for (const Case& c : cases) {
    // The sound row for step 2 comes first, so the faulty one has index 1, as the messages say.
    // Comparing with a one-element list also demands that each fault is reported once.
    TaskScript script{7, {row(2, Held::kSame, pass()), c.row}};
    EXPECT_EQ(checkTaskScript(script), std::vector<std::string>{c.fault});
  }
}

TEST(TaskTableRows, ARepeatOfItselfResolvesToNothing) {
  // Step 4 maps to 4 - 3 + 3 = 4, which is itself. The lookup has to end without a result instead
  // of following the repeat forever.
  TaskScript script{7, {as(3, 5, 3)}};
  EXPECT_FALSE(resolveStep(script, 4).has_value());
}

}  // namespace
}  // namespace cradle::test
