#pragma once
// A level's task script as a table of rows, one per step or group of steps: each row covers
// one step, a run of steps (one composite step each), a stride of steps sharing one
// composite, every step from some number on, or a range that repeats earlier steps; a
// routine (feedingRoutine, pacifierRoutine) stands for the rows of a run that many share.
//
//   row(3, Held::kSame, Step{hide(Cue::kBabyCry)} + put(1) + Step{laugh(), points()})
//   chain(10, Held::kNotHidden, diaperRoutine(Step{baby(BabyState::kExcited), points()}))
//   every(2, 10, 2, Held::kNotHidden, take(slot::kLaundry))
//   from(7, Held::kSame, Step{armFinish()})
//   as(28, 37, 2)  // steps 28..37 run steps 2..11, each with its own held behaviour
//
// Rows are searched in order; the first that covers a step decides it.

#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/tasks/TaskAction.h"

namespace cradle {

// What a held point does at a step (held: `mypickUpOneTime` set, `gotoNextPoint` clear).
enum class Held : std::uint8_t {
  kSame,       // the step runs unchanged
  kNotHidden,  // the step runs without its "hide point"
  kSkipped,    // nothing happens
};

struct TaskRow {
  static constexpr int kOpenEnd = std::numeric_limits<int>::max();

  int first = 0;
  int last = 0;     // inclusive; kOpenEnd for "and above"
  int stride = 1;   // steps first, first + stride, ... up to last
  int source = -1;  // >= 0: step first + k runs step source + k
  Held held = Held::kSame;
  // One composite per covered step, or a single one shared by all of them.
  std::vector<Step> steps;
};

// Rows as a table lists them: a single row, or a composite that stands for several rows.
struct TaskRows {
  // Implicit, so that a table lists rows and composites alike.
  TaskRows(TaskRow row) : rows{std::move(row)} {}
  TaskRows(std::vector<TaskRow> several) : rows(std::move(several)) {}
  std::vector<TaskRow> rows;
};

struct TaskScript {
  TaskScript() = default;
  TaskScript(int scriptLevel, std::initializer_list<TaskRows> listed);

  int level = 0;
  std::vector<TaskRow> rows;
};

// The step that runs at counter value `step`, with its held behaviour.
struct ResolvedStep {
  const Step* actions;
  Held held;
};

namespace task {

TaskRow row(int step, Held held, Step actions);
TaskRow chain(int first, Held held, std::vector<Step> steps);
TaskRow every(int first, int last, int stride, Held held, Step actions);
TaskRow from(int first, Held held, Step actions);
TaskRow as(int first, int last, int sourceFirst);

// Whether the feeding routine re-arms the milk dispenser before its pass.
enum class Dispenser : std::uint8_t { kAsIs, kRearmed };

// Runs of rows that many levels share, beside the diaper routine's chain. The steps before
// the last leave a held point shown, except the pass in between, which a held point skips.
//
// The feeding routine from step `first`: take the empty feeder; a pass; the dispenser's pass
// with sound; `fed`, the hand-over of the ready feeder, with `fedHeld`.
std::vector<TaskRow> feedingRoutine(int first, Step fed, Dispenser dispenser = Dispenser::kAsIs,
                                    Held fedHeld = Held::kNotHidden);
// The pacifier routine from step `first`: take the dirty pacifier; a pass; `given`, the
// hand-over of the clean one, with `givenHeld`.
std::vector<TaskRow> pacifierRoutine(int first, Step given, Held givenHeld = Held::kNotHidden);

}  // namespace task

// Empty when the script has no row for the step (a repeat resolves through its source).
std::optional<ResolvedStep> resolveStep(const TaskScript& script, int step);

// Faults in a table (a run whose step count does not match, a repeat that is not of earlier
// steps or points at steps without rows), one message each naming level and row.
std::vector<std::string> checkTaskScript(const TaskScript& script);

// The task script of a level, or null for levels without one.
const TaskScript* taskScriptOf(int level);

// How a level's table is built; taskScriptOf builds it when the level is first asked for.
struct TaskScriptSource {
  int level;
  TaskScript (*build)();
};

// The tables by range of levels, one file each; taskScriptOf gathers the ranges.
std::span<const TaskScriptSource> taskScriptsLevels0To9();
std::span<const TaskScriptSource> taskScriptsLevels10To17();
std::span<const TaskScriptSource> taskScriptsLevels18To25();  // levels 20 to 24 have none

}  // namespace cradle
