// The task scripts of levels 18, 19 and 25 (the survival chain), one table per level.
// Levels 20 to 24 have none: their chains move on through the counter and the appliances.

#include "game/core/ItemSlots.h"
#include "game/tasks/TaskTable.h"
#include "game/tasks/TaskTableWords.h"

namespace cradle {

namespace {

using namespace task;
using enum Held;

// A laundry hand-over; each one marks its load with the points pop-up.
Step laundryLoad(const Step& extra) {
  // Joins its parts in a fixed order: machine on, the put, the points, then `extra`, so whatever a
  // caller adds comes after the points. Step 11 of level 18 therefore reads machineOn,
  // put(slot::kLaundry), points, show feeder cloud, respawnFood, while steps 3, 5, 7 and 9 add
  // respawnFood alone. Single actions are wrapped in Step{...} so that + joins whole steps. A
  // change here reaches the odd steps 3 to 11, their repeats at 29 to 37 and 55 to 63, and the
  // even steps 80 to 98.
  return Step{machineOn()} + put(slot::kLaundry) + Step{points()} + extra;
}

// Every routine end also puts the food back.
TaskScript level18() {
  // Rows cover steps 0 to 98 without a gap, so lengthening one means renumbering all later rows
  // and the sources of the repeats. The two every() rows interleave: takes on 2, 4, 6, 8, 10 and
  // hand-overs on 3, 5, 7, 9. Step 11 stands apart because it also brings up the feeder cloud.
  // Repeats share what is identical: step 44 falls in as(38, 50, 12) and runs 44 - 38 + 12 = 18,
  // the start of the diaper chain. The pacifier routine at 51 is written out because, unlike the
  // one at 25, it leaves the cloud panel up.
  return {
      18,
      {
          row(0, kNotHidden, takeKeepingPlaced(slot::kPurpleBall)),
          row(1, kNotHidden,
              {hideSlot(slot::kPurpleBall), hidePlaced(), hidePoint(), sound(), kExcited,
               hide(Cue::kPurpleBallCloud), points(), respawnFood()}),
          every(2, 10, 2, kNotHidden, take(slot::kLaundry)),
          every(3, 9, 2, kNotHidden, laundryLoad({respawnFood()})),
          row(11, kNotHidden, laundryLoad({show(Cue::kFeederCloud), respawnFood()})),
          feedingRoutine(12,
                         Step{laugh()} + put(kReadyFeeder) +
                             Step{points(), kSittingClap, hide(Cue::kFeederCloud),
                                  show(Cue::kYellowDuckToyCloud), respawnFood()},
                         Dispenser::kRearmed),
          row(16, kNotHidden, take(slot::kYellowDuckToy)),
          row(17, kNotHidden,
              put(slot::kYellowDuckToy) + Step{kExcited, hide(Cue::kYellowDuckToyCloud),
                                               show(Cue::kDiaperCloud), points(), respawnFood()}),
          chain(18, kNotHidden,
                diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kPacifierCloud),
                               points(), respawnFood()})),
          pacifierRoutine(25, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                         show(Cue::kSwing), points(), kExcited,
                                                         hide(Cue::kCloudPanel), respawnFood()}),
          as(28, 37, 2),
          as(38, 50, 12),
          pacifierRoutine(
              51, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud), show(Cue::kSwing),
                                             points(), kExcited, respawnFood()}),
          as(54, 63, 2),
          feedingRoutine(64,
                         Step{laugh()} + put(kReadyFeeder) +
                             Step{points(), kSittingClap, hide(Cue::kFeederCloud),
                                  show(Cue::kDiaperCloud), respawnFood()},
                         Dispenser::kRearmed),
          chain(68, kNotHidden,
                diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kFeederCloud), points(),
                               respawnFood()})),
          feedingRoutine(75,
                         Step{laugh()} + put(kReadyFeeder) +
                             Step{points(), kSittingClap, hide(Cue::kCloudPanel), respawnFood()},
                         Dispenser::kRearmed),
          every(79, 97, 2, kNotHidden, take(slot::kLaundry)),
          every(80, 98, 2, kNotHidden, laundryLoad({respawnFood()})),
      }};
}

// Every routine end also puts the food back; the carries to the couch start silently.
TaskScript level19() {
  // Steps 0 to 19 form one round, and its last step shows the yellow duck cloud again, which is
  // the cue for step 0. as(20, 34, 0) then replays steps 0 to 14, so step 34 runs step 14, the
  // pass inside the pacifier routine. The repeat stops one short of that routine's end: step 35
  // has its own row because it must lead to the diaper cloud, where step 15 leads to the feeder
  // cloud. Stretching the repeat to 35 would hide that row, since the first row covering a step
  // wins. Steps 36 to 42 close the level by hiding the cloud panel.
  return {
      19,
      {
          row(0, kNotHidden, take(slot::kYellowDuckToy)),
          row(1, kNotHidden,
              put(slot::kYellowDuckToy) + Step{kExcited, hide(Cue::kYellowDuckToyCloud),
                                               show(Cue::kCouchCloud), points(), respawnFood()}),
          row(2, kNotHidden, takeSilently(slot::kCarried)),
          row(3, kNotHidden,
              put(slot::kCarried) +
                  Step{hide(Cue::kCouchCloud), show(Cue::kDiaperCloud), points(), respawnFood()}),
          chain(4, kNotHidden,
                diaperRoutine(
                    {kExcited, hide(Cue::kDiaperCloud), show(Cue::kSwing), points(), respawnFood()},
                    catPowder())),
          row(11, kNotHidden, take(slot::kCarried)),
          row(12, kNotHidden,
              put(slot::kCarried) +
                  Step{points(), hide(Cue::kSwing), show(Cue::kPacifierCloud), respawnFood()}),
          pacifierRoutine(
              13, put(kCleanPacifier) + Step{laugh(), points(), kExcited, hide(Cue::kPacifierCloud),
                                             show(Cue::kFeederCloud), respawnFood()}),
          feedingRoutine(16, Step{laugh()} + put(kReadyFeeder) +
                                 Step{points(), kSittingClap, hide(Cue::kFeederCloud),
                                      show(Cue::kYellowDuckToyCloud), respawnFood()}),
          as(20, 34, 0),
          row(35, kNotHidden,
              put(kCleanPacifier) + Step{laugh(), points(), kExcited, hide(Cue::kPacifierCloud),
                                         show(Cue::kDiaperCloud), respawnFood()}),
          chain(36, kNotHidden,
                diaperRoutine({kExcited, points(), hide(Cue::kCloudPanel), respawnFood()})),
      }};
}

// The survival chain: routine ends raise the deadline `giventime`, 760 ticks over the
// whole chain, and the first three also put the coffee and food back. The cue panel stays.
TaskScript level25() {
  // The 760 ticks come from 27 routine ends: 5 x 40, 5 x 30, 3 x 20 and 14 x 25. No as() row is
  // used, because ends that otherwise match differ in their bonus, such as the diaper chains at 31
  // (30 ticks) and 48 (20 ticks). Two feedings are spelled out row by row: the one at 0 uses
  // soundClip() and ends the baby's cry cue, and the one at 41 also hides the dirty pacifier slot.
  // Where the same routine follows itself, at 11 and 24, the end hides and then shows one cloud;
  // keep that order so it stays up.
  return {
      25,
      {
          row(0, kNotHidden,
              {pickUpGesture(), showSlot(kEmptyFeeder), hidePlaced(), hidePoint(), soundClip()}),
          row(1, kSkipped, pass()),
          row(2, kNotHidden, passWithSound()),
          row(3, kNotHidden,
              Step{hide(Cue::kBabyCry)} + put(kReadyFeeder) +
                  Step{kSittingClap, laugh(), points(), hide(Cue::kFeederCloud),
                       show(Cue::kDiaperCloud), timePlus(40), respawnEnergy()}),
          chain(4, kNotHidden,
                diaperRoutine({kExcited, points(), hide(Cue::kDiaperCloud),
                               show(Cue::kPacifierCloud), timePlus(40), respawnEnergy()})),
          pacifierRoutine(11, Step{laugh()} + put(kCleanPacifier) +
                                  Step{kExcited, points(), hide(Cue::kPacifierCloud),
                                       show(Cue::kPacifierCloud), timePlus(40), respawnEnergy()}),
          pacifierRoutine(14, Step{laugh()} + put(kCleanPacifier) +
                                  Step{hide(Cue::kPacifierCloud), show(Cue::kFeederCloud), points(),
                                       kExcited, timePlus(40)}),
          feedingRoutine(17,
                         Step{laugh()} + put(kReadyFeeder) +
                             Step{hide(PacifierLook::kClean), show(PacifierLook::kDirty),
                                  hide(Cue::kFeederCloud), show(Cue::kPacifierCloud), kSittingClap,
                                  points(), timePlus(40)},
                         Dispenser::kRearmed),
          pacifierRoutine(21, Step{laugh()} + put(kCleanPacifier) +
                                  Step{hide(PacifierLook::kClean), hide(Cue::kPacifierCloud),
                                       show(Cue::kDiaperCloud), points(), kExcited, timePlus(30)}),
          chain(24, kNotHidden,
                diaperRoutine({kExcited, points(), timePlus(30), hide(Cue::kDiaperCloud),
                               show(Cue::kDiaperCloud)})),
          chain(31, kNotHidden,
                diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kPacifierCloud),
                               points(), timePlus(30)})),
          pacifierRoutine(38, Step{laugh()} + put(kCleanPacifier) +
                                  Step{hide(Cue::kPacifierCloud), show(Cue::kFeederCloud), points(),
                                       kExcited, timePlus(30)}),
          row(41, kNotHidden,
              {pickUpGesture(), showSlot(kEmptyFeeder), hideSlot(kDirtyPacifier), hidePlaced(),
               hidePoint(), sound()}),
          row(42, kSkipped, pass()),
          row(43, kNotHidden, Step{rearmDispenser()} + passWithSound()),
          row(44, kNotHidden,
              Step{laugh()} + put(kReadyFeeder) +
                  Step{points(), kSittingClap, timePlus(30), hide(Cue::kFeederCloud),
                       show(Cue::kPacifierCloud)}),
          pacifierRoutine(45, Step{laugh()} + put(kCleanPacifier) +
                                  Step{hide(Cue::kPacifierCloud), show(Cue::kDiaperCloud), points(),
                                       kExcited, timePlus(20)}),
          chain(48, kNotHidden,
                diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kPacifierCloud),
                               points(), timePlus(20)})),
          pacifierRoutine(55, Step{laugh()} + put(kCleanPacifier) +
                                  Step{hide(Cue::kPacifierCloud), show(Cue::kFeederCloud), points(),
                                       kExcited, timePlus(20)}),
          feedingRoutine(58,
                         Step{laugh()} + put(kReadyFeeder) +
                             Step{points(), kSittingClap, timePlus(25), hide(Cue::kFeederCloud),
                                  show(Cue::kPurpleDuckToy)},
                         Dispenser::kRearmed),
          row(62, kNotHidden, take(slot::kPurpleDuckToy)),
          row(63, kNotHidden,
              put(slot::kPurpleDuckToy) + Step{kExcited, hide(Cue::kPurpleDuckToy),
                                               show(Cue::kYellowDuckToyCloud), points(),
                                               timePlus(25)}),
          row(64, kNotHidden, take(slot::kYellowDuckToy)),
          row(65, kNotHidden,
              put(slot::kYellowDuckToy) + Step{kExcited, hide(Cue::kYellowDuckToyCloud),
                                               show(Cue::kFeederCloud), points(), timePlus(25)}),
          feedingRoutine(66,
                         put(kReadyFeeder) + Step{laugh(), hide(Cue::kFeederCloud),
                                                  show(Cue::kYellowBallCloud), points(),
                                                  kSittingClap, timePlus(25)},
                         Dispenser::kRearmed),
          row(70, kNotHidden, take(slot::kYellowBall)),
          row(71, kNotHidden,
              put(slot::kYellowBall) + Step{kExcited, hide(Cue::kYellowBallCloud),
                                            show(Cue::kDiaperCloud), points(), timePlus(25)}),
          chain(72, kNotHidden,
                diaperRoutine({kExcited, points(), timePlus(25), hide(Cue::kDiaperCloud),
                               show(Cue::kPurpleBallCloud)})),
          row(79, kNotHidden, take(slot::kPurpleBall)),
          row(80, kNotHidden,
              put(slot::kPurpleBall) + Step{kExcited, hide(Cue::kPurpleBallCloud),
                                            show(Cue::kPacifierCloud), points(), timePlus(25)}),
          pacifierRoutine(81, put(kCleanPacifier) +
                                  Step{laugh(), hide(Cue::kPacifierCloud), show(Cue::kDiaperCloud),
                                       points(), kExcited, babyClipExcited(), timePlus(25)}),
          chain(84, kNotHidden,
                diaperRoutine({kExcited, points(), timePlus(25), hide(Cue::kDiaperCloud),
                               show(Cue::kPacifierCloud)})),
          pacifierRoutine(91, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                         show(Cue::kYellowDuckToyCloud), kExcited,
                                                         points(), timePlus(25)}),
          row(94, kNotHidden, take(slot::kYellowDuckToy)),
          row(95, kNotHidden,
              put(slot::kYellowDuckToy) + Step{kExcited, hide(Cue::kYellowDuckToyCloud),
                                               show(Cue::kFeederCloud), points(), timePlus(25)}),
          feedingRoutine(
              96,
              put(kReadyFeeder) + Step{laugh(), hide(Cue::kFeederCloud), show(Cue::kDiaperCloud),
                                       points(), kSittingClap, timePlus(25)},
              Dispenser::kRearmed),
          chain(100, kNotHidden,
                diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kYellowBallCloud),
                               points(), timePlus(25)})),
          row(107, kNotHidden, take(slot::kYellowBall)),
          row(108, kNotHidden, put(slot::kYellowBall) + Step{kExcited, points(), timePlus(25)}),
      }};
}

}  // namespace

// The one way into these tables from outside, since the three builders sit in the unnamed
// namespace. It hands out level numbers paired with builder functions and runs none of them;
// taskScriptOf copies the pointers into its array by level and calls a builder when its level is
// first asked for. Levels 20 to 24 have no entry, so their array slots stay null and taskScriptOf
// returns null for them. A new level in this range needs both a builder above and an entry in this
// list.
std::span<const TaskScriptSource> taskScriptsLevels18To25() {
  // Static storage is needed because the returned span only points at the array; an ordinary local
  // would be gone once the function returns. The array can be constexpr because it holds just
  // integers and function addresses. Each level number is written twice, here and as the first
  // value in its builder: this one selects the slot in taskScriptOf, the other is what where()
  // prints in fault messages, so the two must agree.
  static constexpr TaskScriptSource kSources[] = {{18, &level18}, {19, &level19}, {25, &level25}};
  // The array converts to a span that takes its length, now 3, from the array type, so adding an
  // entry needs no separate count. The entries stay valid for the rest of the program.
  return kSources;
}

}  // namespace cradle
