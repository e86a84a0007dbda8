// The task scripts of levels 10 to 17, one table per level.

#include "game/core/ItemSlots.h"
#include "game/tasks/TaskTable.h"
#include "game/tasks/TaskTableWords.h"

namespace cradle {

namespace {

using namespace task;
using enum Held;

// Each end hides the cue of the task just done and shows that of the next, so reordering the tasks
// means changing the ends as well as the start numbers. The diaper routine's end is on row 6, and
// it shows the purple ball's cue for the take on row 7. The pacifier routine from 13 comes last,
// so its end hides the cloud panel and shows no further cue.
TaskScript level10() {
  return {10,
          {
              chain(0, kNotHidden,
                    diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kPurpleBallCloud),
                                   points()})),
              row(7, kNotHidden, take(slot::kPurpleBall)),
              row(8, kNotHidden,
                  put(slot::kPurpleBall) + Step{kExcited, hide(Cue::kPurpleBallCloud),
                                                show(Cue::kFeederCloud), points()}),
              feedingRoutine(
                  9, put(kReadyFeeder) + Step{laugh(), hide(Cue::kFeederCloud),
                                              show(Cue::kPacifierCloud), points(), kSittingClap}),
              pacifierRoutine(
                  13, put(kCleanPacifier) + Step{hide(PacifierLook::kClean), laugh(), points(),
                                                 kExcited, hide(Cue::kCloudPanel)}),
          }};
}

// Five loads of laundry follow the care chain.
TaskScript level11() {
  // The two `every` lines interleave: takes fall on rows 16, 18, 20, 22 and 24 and puts on 17, 19,
  // 21, 23 and 25. Both ranges must move together, or a load would be put down before it is picked
  // up. Each put starts the machine before the laundry leaves the hand, and gives points per load.
  // The cloud panel is already hidden on row 15, so the laundry rows change no cues.
  return {
      11,
      {
          chain(0, kNotHidden,
                diaperRoutine(
                    {kExcited, hide(Cue::kDiaperCloud), show(Cue::kPacifierCloud), points()})),
          pacifierRoutine(7,
                          put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                     show(Cue::kFeederCloud), points(), kExcited},
                          kSame),
          feedingRoutine(
              10, put(kReadyFeeder) + Step{laugh(), hide(Cue::kFeederCloud),
                                           show(Cue::kPurpleBallCloud), points(), kSittingClap}),
          row(14, kNotHidden, take(slot::kPurpleBall)),
          row(15, kNotHidden,
              put(slot::kPurpleBall) + Step{kExcited, points(), hide(Cue::kCloudPanel)}),
          every(16, 24, 2, kNotHidden, take(slot::kLaundry)),
          every(17, 25, 2, kNotHidden, Step{machineOn()} + put(slot::kLaundry) + Step{points()}),
      }};
}

// The powder of the diaper change is the cat powder, cleared by `powder2`.
TaskScript level12() {
  // The carried slot is used for two separate trips, rows 0 to 1 and 4 to 5, and each put clears
  // it for the next. Neither of those puts plays a baby state, unlike the elephant's on row 3. The
  // diaper routine starts at 6, so its replaced powder step falls on row 9; the other six steps
  // are the usual ones. The feeding from 13 closes the cues.
  return {
      12,
      {
          row(0, kNotHidden, take(slot::kCarried)),
          row(1, kNotHidden,
              put(slot::kCarried) + Step{hide(Cue::kSwing), show(Cue::kElephantCloud), points()}),
          row(2, kNotHidden, take(slot::kElephantToy)),
          row(3, kNotHidden,
              put(slot::kElephantToy) +
                  Step{kExcited, hide(Cue::kElephantCloud), show(Cue::kCouchCloud), points()}),
          row(4, kNotHidden, take(slot::kCarried)),
          row(5, kNotHidden,
              put(slot::kCarried) +
                  Step{hide(Cue::kCouchCloud), show(Cue::kDiaperCloud), points()}),
          chain(
              6, kNotHidden,
              diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kFeederCloud), points()},
                            catPowder(2))),
          feedingRoutine(13, put(kReadyFeeder) +
                                 Step{laugh(), points(), kSittingClap, hide(Cue::kCloudPanel)}),
      }};
}

// The ball point keeps its placed item; the hand-over point also takes the carried item.
TaskScript level13() {
  // Row 1 does two jobs in one entry. Its first half empties the ball slot but hides the placed
  // item where put() would show it, then hands the cue on. Its second half picks up the carried
  // item, using the silent take because the first half has already played the sound. Row 2 then
  // puts that item down, so the slot in row 1 and row 2 must match. Row 5 is a take with no put
  // after it, so its slot is still showing when the table ends.
  return {13,
          {
              row(0, kNotHidden, takeKeepingPlaced(slot::kPurpleBall)),
              row(1, kNotHidden,
                  Step{hideSlot(slot::kPurpleBall), hidePlaced(), hidePoint(), sound(), kExcited,
                       hide(Cue::kPurpleBallCloud), show(Cue::kCouchCloud), points()} +
                      takeSilently(slot::kCarried)),
              row(2, kNotHidden,
                  put(slot::kCarried) +
                      Step{hide(Cue::kCouchCloud), show(Cue::kElephantCloud), points()}),
              row(3, kNotHidden, takeKeepingPlaced(slot::kElephantToy)),
              row(4, kNotHidden,
                  put(slot::kElephantToy) +
                      Step{kExcited, hide(Cue::kElephantCloud), show(Cue::kVacuumCloud), points()}),
              row(5, kNotHidden,
                  takeShowingPlaced(slot::kLastPickUp) + Step{points(), hide(Cue::kCloudPanel)}),
          }};
}

// The routines and start numbers are those of level 6: pacifier at 0, diaper at 3, pacifier at 10,
// feeding at 13. Here laugh() follows put() in the ends, so the put's sound comes first. The
// feeding also leaves its dispenser and held settings at their defaults.
TaskScript level14() {
  return {14,
          {
              pacifierRoutine(
                  0, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                show(Cue::kDiaperCloud), points(), kExcited}),
              chain(3, kNotHidden,
                    diaperRoutine(
                        {kExcited, hide(Cue::kDiaperCloud), show(Cue::kPacifierCloud), points()})),
              pacifierRoutine(
                  10, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                 show(Cue::kFeederCloud), points(), kExcited}),
              feedingRoutine(13, put(kReadyFeeder) +
                                     Step{laugh(), points(), kSittingClap, hide(Cue::kCloudPanel)}),
          }};
}

// The bath, then a long care chain with the food put back after every routine end.
TaskScript level15() {
  // Shared by the feedings at 28 and 34, which both lead to the yellow ball. The feeding at 15
  // leads to the diaper cue instead, so it has its own end. A change here affects both later
  // feedings.
  const Step feedToYellowBall = Step{laugh()} + put(kReadyFeeder) +
                                Step{points(), kSittingClap, hide(Cue::kFeederCloud),
                                     show(Cue::kYellowBallCloud), respawnFood()};
  // Rows 0 to 7 are the bath. Row 0 only shows the water and plays the tub animation. Row 6 is
  // take() written out so that the water can be hidden between showing the carried item and hiding
  // the placed one; the bubbles go with the put on row 7. The care chain starts at 8, with diaper
  // routines at 8 and 19 and feedings at 15, 28 and 34. Those at 28 and 34 ask for a rearmed
  // dispenser, as an earlier feeding has already run. The ends up to row 39 finish with
  // respawnFood; no task follows the last one.
  return {15,
          {
              row(0, kSame, {show(BathObject::kWater), tubWater()}),
              row(1, kNotHidden, take(slot::kCarried)),
              row(2, kNotHidden, put(slot::kCarried)),
              row(3, kNotHidden, take(slot::kBathItem)),
              row(4, kNotHidden, {bathPowderGesture(), hidePoint(), sound()}),
              row(5, kNotHidden, put(slot::kBathItem)),
              row(6, kNotHidden,
                  {pickUpGesture(), showSlot(slot::kCarried), hide(BathObject::kWater),
                   hidePlaced(), hidePoint(), sound()}),
              row(7, kNotHidden,
                  put(slot::kCarried) + Step{hide(BathObject::kBubbles), show(Cue::kDiaperCloud),
                                             points(), respawnFood()}),
              chain(8, kNotHidden,
                    diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kFeederCloud),
                                   points(), respawnFood()})),
              feedingRoutine(15, Step{laugh()} + put(kReadyFeeder) +
                                     Step{points(), kSittingClap, hide(Cue::kFeederCloud),
                                          show(Cue::kDiaperCloud), respawnFood()}),
              chain(19, kNotHidden,
                    diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kElephantCloud),
                                   points(), respawnFood()})),
              row(26, kNotHidden, take(slot::kElephantToy)),
              row(27, kNotHidden,
                  put(slot::kElephantToy) + Step{kExcited, hide(Cue::kElephantCloud),
                                                 show(Cue::kFeederCloud), points(), respawnFood()}),
              feedingRoutine(28, feedToYellowBall, Dispenser::kRearmed),
              row(32, kNotHidden, take(slot::kYellowBall)),
              row(33, kNotHidden,
                  put(slot::kYellowBall) + Step{kExcited, points(), hide(Cue::kYellowBallCloud),
                                                show(Cue::kFeederCloud), respawnFood()}),
              feedingRoutine(34, feedToYellowBall, Dispenser::kRearmed),
              row(38, kNotHidden, take(slot::kYellowBall)),
              row(39, kNotHidden,
                  put(slot::kYellowBall) + Step{kExcited, points(), hide(Cue::kYellowBallCloud),
                                                show(Cue::kPacifierCloud), respawnFood()}),
              pacifierRoutine(40, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                             show(Cue::kFeederCloud), points(),
                                                             kExcited, hide(Cue::kCloudPanel)}),
          }};
}

// Food put back after every routine end; the two carries to the couch start silently.
TaskScript level16() {
  // The starts follow the lengths: pacifier 0, feeding 3, diaper 7, carry 14, pacifier 16, diaper
  // 19, carry 26, pacifier 28, carry 31. The diaper routine at 19 swaps in the cat powder with its
  // default operation 1, which lands on row 22, while the routine at 7 keeps the plain powder. The
  // carry at 26 uses the normal take with its sound. respawnFood closes each end, including the
  // last one on row 32.
  return {16,
          {
              pacifierRoutine(0, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                            show(Cue::kFeederCloud), points(),
                                                            kExcited, respawnFood()}),
              feedingRoutine(3,
                             Step{laugh()} + put(kReadyFeeder) +
                                 Step{points(), kSittingClap, hide(Cue::kFeederCloud),
                                      show(Cue::kDiaperCloud), respawnFood()},
                             Dispenser::kRearmed),
              chain(7, kNotHidden,
                    diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kCouchCloud),
                                   points(), respawnFood()})),
              row(14, kNotHidden, takeSilently(slot::kCarried)),
              row(15, kNotHidden,
                  put(slot::kCarried) + Step{hide(Cue::kCouchCloud), show(Cue::kPacifierCloud),
                                             points(), respawnFood()}),
              pacifierRoutine(16, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                             show(Cue::kDiaperCloud), points(),
                                                             kExcited, respawnFood()}),
              chain(19, kNotHidden,
                    diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kSwing), points(),
                                   respawnFood()},
                                  catPowder())),
              row(26, kNotHidden, take(slot::kCarried)),
              row(27, kNotHidden,
                  put(slot::kCarried) +
                      Step{points(), hide(Cue::kSwing), show(Cue::kPacifierCloud), respawnFood()}),
              pacifierRoutine(28, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                             show(Cue::kCouchCloud), points(),
                                                             kExcited, respawnFood()}),
              row(31, kNotHidden, takeSilently(slot::kCarried)),
              row(32, kNotHidden,
                  put(slot::kCarried) + Step{hide(Cue::kCouchCloud), points(), respawnFood()}),
          }};
}

// One entry does the whole level: the item is picked up, its placed counterpart is shown, points
// are given and the cloud panel goes. It is the same step as the last row of level 13, and here
// too the slot stays showing, as no put follows.
TaskScript level17() {
  return {17,
          {
              row(0, kNotHidden,
                  takeShowingPlaced(slot::kLastPickUp) + Step{points(), hide(Cue::kCloudPanel)}),
          }};
}

}  // namespace

// Continues the numbering of the first list at 10 without overlap, so each level has one builder
// across the two. A new level needs its builder and an entry here with the same number.
std::span<const TaskScriptSource> taskScriptsLevels10To17() {
  // The entries are plain numbers and function addresses, which lets the array be constexpr even
  // though the scripts themselves hold vectors and are built at run time.
  static constexpr TaskScriptSource kSources[] = {{10, &level10}, {11, &level11}, {12, &level12},
                                                  {13, &level13}, {14, &level14}, {15, &level15},
                                                  {16, &level16}, {17, &level17}};
  return kSources;
}

}  // namespace cradle
