/*
 * Builds the row tables and finds the composite step that belongs to a counter value. The helpers
 * in `task` make rows, the TaskScript constructor flattens them into one list, and resolveStep
 * searches that list in order, following repeats back to the row that holds the actions.
 * checkTaskScript reports tables that break the rules this lookup relies on; resolveStep does not
 * run it. taskScriptOf keeps each table it builds, so step pointers into those tables stay valid.
 */
#include "game/tasks/TaskTable.h"

#include <array>
#include <mutex>
#include <utility>

#include "game/core/ItemSlots.h"
#include "game/core/LevelNumber.h"

namespace cradle {

TaskScript::TaskScript(int scriptLevel, std::initializer_list<TaskRows> listed)
    : level(scriptLevel) {
  for (const TaskRows& group : listed)
    rows.insert(rows.end(), group.rows.begin(), group.rows.end());
}

namespace task {

TaskRow row(int step, Held held, Step actions) {
  return {step, step, 1, -1, held, {std::move(actions)}};
}

TaskRow chain(int first, Held held, std::vector<Step> steps) {
  // Inclusive end: seven steps starting at 18 give 24. An empty list gives first - 1, a row that
  // covers nothing and that checkTaskScript reports.
  int last = first + static_cast<int>(steps.size()) - 1;
  return {first, last, 1, -1, held, std::move(steps)};
}

TaskRow every(int first, int last, int stride, Held held, Step actions) {
  return {first, last, stride, -1, held, {std::move(actions)}};
}

TaskRow from(int first, Held held, Step actions) {
  return {first, TaskRow::kOpenEnd, 1, -1, held, {std::move(actions)}};
}

TaskRow as(int first, int last, int sourceFirst) {
  return {first, last, 1, sourceFirst, Held::kSame, {}};
}

std::vector<TaskRow> feedingRoutine(int first, Step fed, Dispenser dispenser, Held fedHeld) {
  const Step dispensed =
      dispenser == Dispenser::kRearmed ? Step{rearmDispenser()} + passWithSound() : passWithSound();
  return {row(first, Held::kNotHidden, take(slot::kEmptyFeeder)),
          row(first + 1, Held::kSkipped, pass()), row(first + 2, Held::kNotHidden, dispensed),
          row(first + 3, fedHeld, std::move(fed))};
}

std::vector<TaskRow> pacifierRoutine(int first, Step given, Held givenHeld) {
  return {row(first, Held::kNotHidden, take(slot::kDirtyPacifier)),
          row(first + 1, Held::kSkipped, pass()), row(first + 2, givenHeld, std::move(given))};
}

}  // namespace task

namespace {

bool covers(const TaskRow& row, int step) {
  // For every(3, 9, 2), step 7 matches as 4 % 2 is 0, and step 6 does not. `stride` must be at
  // least 1.
  return step >= row.first && step <= row.last && (step - row.first) % row.stride == 0;
}

const TaskRow* rowFor(const TaskScript& script, int step) {
  for (const TaskRow& row : script.rows)
    if (covers(row, step)) return &row;
  return nullptr;
}

std::string where(const TaskScript& script, size_t index) {
  return "task script of level " + std::to_string(script.level) + ", row " + std::to_string(index) +
         ": ";
}

}  // namespace

std::optional<ResolvedStep> resolveStep(const TaskScript& script, int step) {
  // A repeat maps to strictly earlier steps (checkTaskScript), so this ends.
  for (const TaskRow* row = rowFor(script, step); row; row = rowFor(script, step)) {
    if (row->source < 0) {
      // The index is the plain offset from `first`, not divided by the stride, so a row with
      // several composites needs stride 1, as chain() gives it.
      const Step& actions = row->steps.size() == 1 ? row->steps[0] : row->steps[step - row->first];
      return ResolvedStep{&actions, row->held};
    }
    if (row->source >= row->first) return std::nullopt;
    // Keeps the offset within the range: in level 18, step 44 becomes 44 - 38 + 12 = 18. The check
    // above makes each round lower the step.
    step = step - row->first + row->source;
  }
  return std::nullopt;
}

std::vector<std::string> checkTaskScript(const TaskScript& script) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < script.rows.size(); ++i) {
    const TaskRow& row = script.rows[i];
    if (row.first < 0 || row.last < row.first || row.stride < 1) {
      faults.push_back(where(script, i) + "covers no steps");
      continue;
    }
    if (row.source >= 0) {
      // The whole source range must end before the row starts: as(28, 37, 2) ends at 2 + 9 = 11,
      // below 28.
      if (row.source + (row.last - row.first) >= row.first) {
        faults.push_back(where(script, i) + "repeats steps that are not all earlier");
        continue;
      }
      for (int s = row.source; s <= row.source + (row.last - row.first); ++s)
        if (!rowFor(script, s)) {
          faults.push_back(where(script, i) + "repeats step " + std::to_string(s) +
                           ", which has no row");
          break;
        }
      continue;
    }
    // An open-ended row counts as 1, so it must share a single composite, and the + 1 cannot
    // overflow. every(2, 10, 2) covers 8 / 2 + 1 = 5 steps.
    size_t covered = row.last == TaskRow::kOpenEnd
                         ? 1
                         : static_cast<size_t>((row.last - row.first) / row.stride + 1);
    if (row.steps.size() != 1 && row.steps.size() != covered)
      faults.push_back(where(script, i) + std::to_string(row.steps.size()) +
                       " composite steps for " + std::to_string(covered) + " steps");
  }
  return faults;
}

// A run plays one level or a few: each table is built the first time its level is asked for.
const TaskScript* taskScriptOf(int level) {
  if (!isValidLevel(level)) return nullptr;
  static const auto kSources = [] {
    std::array<TaskScript (*)(), kLevelCount> byLevel{};
    for (auto range : {&taskScriptsLevels0To9, &taskScriptsLevels10To17, &taskScriptsLevels18To25})
      for (const TaskScriptSource& source : range())
        if (isValidLevel(source.level)) byLevel[source.level] = source.build;
    return byLevel;
  }();
  static std::array<std::optional<TaskScript>, kLevelCount> built;
  static std::array<std::once_flag, kLevelCount> once;
  TaskScript (*build)() = kSources[level];
  if (!build) return nullptr;
  // One flag per level: simultaneous first callers wait for a single build, and a build that
  // throws leaves the flag unset, so the next call tries again.
  std::call_once(once[level], [&] { built[level].emplace(build()); });
  return &*built[level];
}

}  // namespace cradle
