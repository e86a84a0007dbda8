/*
 * Moves a footprint trail along with the task chain by means of two tables. onEnable finds the row
 * for the stored level and puts the trail at its start; each update then feeds at most one newly
 * passed task point into the shared FootOutBool and looks for a step row that matches level,
 * FootOutBool and `next`. A matching row hides the earlier segments, shows one and sets the next
 * step. The feed has to come before the lookup so that a point moves the trail in the same frame.
 */
#include "game/guidance/footIndicator.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "game/core/PrefKeys.h"
#include "game/tasks/PlayerController.h"

namespace cradle {

namespace {

// Segment indices, in the order of the fields.
enum Segment { kIn, kOut, kFoot3, kFoot4, kFoot5, kFoot6, kFoot7 };

// Used in the missing-footprint warning and indexed by Segment, so the enum, this list and the
// array in segment() must keep the same order.
constexpr std::array<const char*, footIndicator::kSegmentCount> kSegmentNames{
    "footInArray", "footOutArray", "foot3", "foot4", "foot5", "foot6", "foot7"};

bool contains(std::span<const int> levels, int level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// What enabling the trail does on a level; every row also clears FootOutBool.
struct EnableRow {
  std::span<const int> levels;
  // False for levels 13 and 16, whose only step row ignores `next`.
  bool resetsNext;
  // False for level 15, where the entry segment appears with the first step instead.
  bool showsEntry;
};

constexpr int kLevel15[] = {15};
constexpr int kLevels17And18[] = {17, 18};
constexpr int kLevels13And16[] = {13, 16};
constexpr int kLevels19To24[] = {19, 20, 22, 24, 21, 23};
constexpr int kLevel3[] = {3};

constexpr std::array kEnableRows{
    EnableRow{kLevel15, true, false},       EnableRow{kLevels17And18, true, true},
    EnableRow{kLevels13And16, false, true}, EnableRow{kLevels19To24, true, true},
    EnableRow{kLevel3, true, true},
};

// One move of the trail: on these levels, with FootOutBool and `next` as given, hide the
// listed segments in order, show one, and set `next`.
constexpr int kAnyNext = -1;
// Shares the value -1 with kAnyNext without conflict: one is compared with atNext, the other with
// newNext.
constexpr int kKeepNext = -1;
struct StepRow {
  std::span<const int> levels;
  bool footOut;
  int atNext;
  std::span<const int> hide;
  int show;
  int newNext;
  bool clearsFootOut;  // and logs "Yes FootOut Enabled"
};

constexpr int kLongTrailLevels[] = {3, 19, 20, 21, 22, 23, 24};
constexpr int kLevel18[] = {18};
constexpr int kLevel17[] = {17};

constexpr int kHideIn[] = {kIn};
constexpr int kHideOutIn[] = {kOut, kIn};
constexpr int kHideTo3[] = {kOut, kIn, kFoot3};
constexpr int kHideTo4[] = {kOut, kIn, kFoot3, kFoot4};
constexpr int kHideTo5[] = {kOut, kIn, kFoot3, kFoot4, kFoot5};
constexpr int kHideTo6[] = {kOut, kIn, kFoot3, kFoot4, kFoot5, kFoot6};

// FootOutBool alternates from step to step, so a row waits for the next task point. On level 19
// the first point gives (true, 0): hide kIn, show kOut, next = 1. The second gives (false, 1):
// hide kOut and kIn, show kFoot3, next = 2. After the sixth, next is 6 and no row matches. A last
// row that leaves `next` unchanged, as on levels 15 and 18, matches again while FootOutBool holds
// and just repeats the same showing and hiding.
constexpr std::array kStepRows{
    StepRow{kLongTrailLevels, true, 0, kHideIn, kOut, 1, false},
    StepRow{kLongTrailLevels, false, 1, kHideOutIn, kFoot3, 2, false},
    StepRow{kLongTrailLevels, true, 2, kHideTo3, kFoot4, 3, false},
    StepRow{kLongTrailLevels, false, 3, kHideTo4, kFoot5, 4, false},
    StepRow{kLongTrailLevels, true, 4, kHideTo5, kFoot6, 5, false},
    StepRow{kLongTrailLevels, false, 5, kHideTo6, kFoot7, 6, false},
    StepRow{kLevel18, true, 0, kHideIn, kOut, 1, false},
    StepRow{kLevel18, false, 1, kHideOutIn, kFoot3, 2, false},
    StepRow{kLevel18, true, 2, kHideTo3, kFoot4, 3, false},
    StepRow{kLevel18, false, 3, kHideTo4, kFoot5, 4, false},
    StepRow{kLevel18, true, 4, kHideTo5, kFoot6, 4, false},
    StepRow{kLevel17, true, 0, kHideIn, kOut, 1, false},
    StepRow{kLevel17, false, 1, kHideOutIn, kFoot3, 2, false},
    StepRow{kLevel15, true, 0, {}, kIn, 1, false},
    StepRow{kLevel15, false, 1, kHideIn, kOut, 1, false},
    StepRow{kLevels13And16, true, kAnyNext, kHideIn, kOut, kKeepNext, true},
};

// Asked every frame: the level lists are searched only for rows the state matches.
const StepRow* stepFor(int level, bool footOut, int next) {
  // The first match wins, but no two rows share a level, FootOutBool and step, so the table order
  // does not affect the result.
  for (const StepRow& row : kStepRows)
    if (row.footOut == footOut && (row.atNext == kAnyNext || row.atNext == next) &&
        contains(row.levels, level))
      return &row;
  return nullptr;
}

}  // namespace

const ComponentType& footIndicator::staticType() {
  static const ComponentType type = describe<footIndicator>("footIndicator")
                                        .field("footInArray", &footIndicator::footInArray)
                                        .field("footOutArray", &footIndicator::footOutArray)
                                        .field("foot3", &footIndicator::foot3)
                                        .field("foot4", &footIndicator::foot4)
                                        .field("foot5", &footIndicator::foot5)
                                        .field("foot6", &footIndicator::foot6)
                                        .field("foot7", &footIndicator::foot7)
                                        .field("next", &footIndicator::next)
                                        .build();
  return type;
}

// Hands out a reference, so an assignment through it is seen by the other trails that use this
// context.
bool& footIndicator::FootOutBool(Context& context) {
  return context.global<FootIndicatorShared>().FootOutBool;
}

// The index must lie in 0 to kSegmentCount - 1; it is not checked here.
std::vector<ObjectRef>& footIndicator::segment(int index) {
  std::array<std::vector<ObjectRef>*, kSegmentCount> all{
      &footInArray, &footOutArray, &foot3, &foot4, &foot5, &foot6, &foot7};
  return *all[static_cast<size_t>(index)];
}

// Footprints ahead of a missing one have already been switched when this returns false. An empty
// segment counts as complete.
bool footIndicator::setSegmentShown(int index, bool shown) {
  std::vector<ObjectRef>& footprints = segment(index);
  for (size_t i = 0; i < footprints.size(); ++i) {
    GameObject* footprint = footprints[i].get();
    if (!footprint) {
      // The flag covers the whole segment, so a second gap in the same segment is not logged.
      if (reportedMissing_[static_cast<size_t>(index)]) return false;
      reportedMissing_[static_cast<size_t>(index)] = true;
      context().log().warning(std::string("footIndicator: no footprint at ") +
                              kSegmentNames[static_cast<size_t>(index)] + "[" + std::to_string(i) +
                              "] on '" + object().path() + "'");
      return false;
    }
    footprint->setActive(shown);
  }
  return true;
}

void footIndicator::onEnable() {
  // Read straight from the preferences, while update() goes through the cached level_. A level
  // without a row leaves the trail's state as it was.
  const int level = context().prefs().getInt(prefkey::kLevel);
  for (const EnableRow& row : kEnableRows) {
    if (!contains(row.levels, level)) continue;
    if (row.resetsNext) next = 0;
    FootOutBool(context()) = false;
    // The trail starts over, and replays the points the mother has already passed.
    passesSeen_ = 0;
    if (row.showsEntry) setSegmentShown(kIn, true);
    return;
  }
}

void footIndicator::update() {
  followTaskChain();
  applySteppingRule(level_.get(context().prefs()));
}

void footIndicator::followTaskChain() {
  // Only one point is taken per frame: with two at once the parity would end where it began and a
  // step would be lost. If the counter jumps from 0 to 3, three updates set true, false, true. A
  // counter that falls below passesSeen_ moves nothing until it exceeds it again.
  PlayerController* mother = PlayerController::instance(context());
  if (!mother || mother->counter() <= passesSeen_) return;
  ++passesSeen_;
  FootOutBool(context()) = passesSeen_ % 2 == 1;
}

void footIndicator::applySteppingRule(int level) {
  // A reference to the shared value, so clearing it below is what keeps the row for levels 13 and
  // 16 from matching again in the next frame.
  bool& footOut = FootOutBool(context());
  const StepRow* row = stepFor(level, footOut, next);
  if (!row) return;
  // A missing footprint stops the showing and hiding there; the step still counts, so the
  // trail does not retry every frame.
  bool complete = true;
  // After a failure the remaining segments are skipped, and so is the one to be shown.
  for (int hidden : row->hide)
    if (complete) complete = setSegmentShown(hidden, false);
  if (complete) setSegmentShown(row->show, true);
  if (row->newNext != kKeepNext) next = row->newNext;
  if (row->clearsFootOut) {
    footOut = false;
    context().log().info("Yes FootOut Enabled");
  }
}

}  // namespace cradle
