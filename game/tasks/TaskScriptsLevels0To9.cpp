// The task scripts of levels 0 to 9, one table per level.

#include "game/core/ItemSlots.h"
#include "game/tasks/TaskTable.h"
#include "game/tasks/TaskTableWords.h"

namespace cradle {

namespace {

using namespace task;
using enum Held;

// Row 0 is take() written out, because it plays the sound through soundClip() where take() uses
// sound(). Row 3 hides the cry cue before the put and the cloud panel after it.
TaskScript level0() {
  return {
      0,
      {
          row(0, kSame,
              {pickUpGesture(), showSlot(kEmptyFeeder), hidePlaced(), hidePoint(), soundClip()}),
          row(1, kSkipped, {freeMotherRotation(), hidePoint()}),
          row(2, kSkipped, passWithSound()),
          row(3, kSame,
              Step{hide(Cue::kBabyCry)} + put(kReadyFeeder) +
                  Step{kSittingClap, laugh(), points(), hide(Cue::kCloudPanel)}),
      }};
}

// The chain has the same seven steps in the same order as diaperRoutine. It is written out because
// every step here carries armFinish, while diaperRoutine can only extend its last step and swap
// its powder step. A change of order there does not reach this level.
TaskScript level1() {
  // A step of one action, so that operator+ can append it to any composite; the row from 7 on uses
  // it alone. The last put has armFinish at the end of its own tail instead.
  const Step arm{armFinish()};
  return {1,
          {
              chain(0, kSame,
                    {take(slot::kUsedDiaper) + arm, throwAway() + arm, take(slot::kPowder) + arm,
                     powder() + arm, put(slot::kPowder) + arm, take(slot::kCleanDiaper) + arm,
                     put(slot::kCleanDiaper) +
                         Step{kExcited, points(), hide(Cue::kCloudPanel), armFinish()}}),
              from(7, kSame, arm),
          }};
}

// The step passed in is the end of the routine. Its laugh() stands ahead of put(), so it precedes
// the put's sound in the list.
TaskScript level2() {
  return {2,
          {
              pacifierRoutine(0, Step{laugh()} + put(kCleanPacifier) +
                                     Step{kExcited, points(), hide(Cue::kCloudPanel)}),
          }};
}

// Each end hides its own cue and shows that of the next task: pacifier at row 2, feeder from 3,
// pacifier from 7, diaper from 10. The last end hides the whole cloud panel instead. The start
// numbers must follow the lengths, 4 rows for the feeding and 3 for the pacifier. The feeding end
// also swaps the clean look for the dirty one, ahead of the second pacifier routine.
TaskScript level3() {
  return {3,
          {
              row(0, kSame, {pickUpGesture(), showSlot(kDirtyPacifier), hidePlaced(), sound()}),
              row(1, kSkipped, pass()),
              row(2, kNotHidden,
                  Step{laugh()} + put(kCleanPacifier) +
                      Step{hide(Cue::kPacifierCloud), show(Cue::kFeederCloud), points(), kExcited}),
              feedingRoutine(3, Step{laugh()} + put(kReadyFeeder) +
                                    Step{hide(PacifierLook::kClean), show(PacifierLook::kDirty),
                                         hide(Cue::kFeederCloud), show(Cue::kPacifierCloud),
                                         kSittingClap, points()}),
              pacifierRoutine(7, Step{laugh()} + put(kCleanPacifier) +
                                     Step{hide(PacifierLook::kClean), hide(Cue::kPacifierCloud),
                                          show(Cue::kDiaperCloud), points(), kExcited}),
              chain(10, kNotHidden, diaperRoutine({kExcited, points(), hide(Cue::kCloudPanel)})),
          }};
}

// A single row that puts the diaper into the slot that ThrowButton and fixedUpdate of
// PlayerController work on. There is no put row, as the diaper leaves the hand by the throw. The
// step itself neither hides the point nor plays a sound.
TaskScript level4() {
  return {4,
          {
              row(0, kSame, {pickUpGesture(), hidePlaced(), showSlot(slot::kThrowableDiaper)}),
          }};
}

// The diaper routine fills rows 0 to 6 and the pacifier 7 to 9. The feeding is spelled out as rows
// 10 to 13, and its first row also hides the dirty pacifier's slot, so that the pacifier and the
// empty feeder are not shown together.
TaskScript level5() {
  return {5,
          {
              chain(0, kNotHidden,
                    diaperRoutine(
                        {kExcited, hide(Cue::kDiaperCloud), show(Cue::kPacifierCloud), points()})),
              pacifierRoutine(7, Step{laugh()} + put(kCleanPacifier) +
                                     Step{hide(Cue::kPacifierCloud), show(Cue::kFeederCloud),
                                          points(), kExcited}),
              row(10, kNotHidden,
                  {pickUpGesture(), showSlot(kEmptyFeeder), hideSlot(kDirtyPacifier), hidePlaced(),
                   hidePoint(), sound()}),
              row(11, kSkipped, pass()),
              row(12, kNotHidden, passWithSound()),
              row(13, kNotHidden,
                  Step{laugh()} + put(kReadyFeeder) +
                      Step{points(), kSittingClap, hide(Cue::kCloudPanel)}),
          }};
}

// The start numbers add up as 3 pacifier rows, 7 diaper rows, 3 pacifier rows and then the feeding
// at 13. Inserting a row early on means shifting every start after it. The feeding passes its
// dispenser and held settings explicitly.
TaskScript level6() {
  return {6,
          {
              pacifierRoutine(0, Step{laugh()} + put(kCleanPacifier) +
                                     Step{hide(Cue::kPacifierCloud), show(Cue::kDiaperCloud),
                                          points(), kExcited}),
              chain(3, kNotHidden,
                    diaperRoutine(
                        {kExcited, hide(Cue::kDiaperCloud), show(Cue::kPacifierCloud), points()})),
              pacifierRoutine(10, Step{laugh()} + put(kCleanPacifier) +
                                      Step{hide(Cue::kPacifierCloud), show(Cue::kFeederCloud),
                                           points(), kExcited}),
              feedingRoutine(13,
                             Step{laugh()} + put(kReadyFeeder) +
                                 Step{points(), kSittingClap, hide(Cue::kCloudPanel)},
                             Dispenser::kAsIs, kSame),
          }};
}

// A toy takes two rows, a take and a put of the same slot; a mismatch would leave the first slot
// showing. The cue handed on by each put belongs to the next pair or routine: yellow duck at 2,
// feeder at 4, yellow ball at 8, diaper at 10.
TaskScript level7() {
  return {7,
          {
              row(0, kNotHidden, take(slot::kPurpleDuckToy)),
              row(1, kNotHidden,
                  put(slot::kPurpleDuckToy) + Step{kExcited, hide(Cue::kPurpleDuckToy),
                                                   show(Cue::kYellowDuckToyCloud), points()}),
              row(2, kNotHidden, take(slot::kYellowDuckToy)),
              row(3, kNotHidden,
                  put(slot::kYellowDuckToy) + Step{kExcited, hide(Cue::kYellowDuckToyCloud),
                                                   show(Cue::kFeederCloud), points()}),
              feedingRoutine(
                  4, put(kReadyFeeder) + Step{laugh(), hide(Cue::kFeederCloud),
                                              show(Cue::kYellowBallCloud), points(), kSittingClap}),
              row(8, kNotHidden, take(slot::kYellowBall)),
              row(9, kNotHidden,
                  put(slot::kYellowBall) + Step{kExcited, hide(Cue::kYellowBallCloud),
                                                show(Cue::kDiaperCloud), points()}),
              chain(10, kNotHidden, diaperRoutine({kExcited, points(), hide(Cue::kCloudPanel)})),
          }};
}

// The extra hide action of row 0 runs ahead of the take. The pacifier end plays both the excited
// state and the excited clip, in that order, before the diaper routine starts at row 5.
TaskScript level8() {
  return {8,
          {
              row(0, kNotHidden, Step{hideChoosniIfMyscript()} + take(slot::kPurpleBall)),
              row(1, kNotHidden,
                  put(slot::kPurpleBall) + Step{kExcited, hide(Cue::kPurpleBallCloud),
                                                show(Cue::kPacifierCloud), points()}),
              pacifierRoutine(2, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                            show(Cue::kDiaperCloud), points(),
                                                            kExcited, babyClipExcited()}),
              chain(5, kNotHidden, diaperRoutine({kExcited, points(), hide(Cue::kCloudPanel)})),
          }};
}

// The longest chain of this group, rows 0 to 17: pacifier, duck from 3, feeding from 5, diaper
// from 9 and ball from 16. The diaper chain's seven steps end on row 15, which is where the ball's
// cue is shown.
TaskScript level9() {
  return {9,
          {
              pacifierRoutine(0, put(kCleanPacifier) + Step{laugh(), hide(Cue::kPacifierCloud),
                                                            show(Cue::kYellowDuckToyCloud),
                                                            kExcited, points()}),
              row(3, kNotHidden, take(slot::kYellowDuckToy)),
              row(4, kNotHidden,
                  put(slot::kYellowDuckToy) + Step{kExcited, hide(Cue::kYellowDuckToyCloud),
                                                   show(Cue::kFeederCloud), points()}),
              feedingRoutine(
                  5, put(kReadyFeeder) + Step{laugh(), hide(Cue::kFeederCloud),
                                              show(Cue::kDiaperCloud), points(), kSittingClap}),
              chain(9, kNotHidden,
                    diaperRoutine({kExcited, hide(Cue::kDiaperCloud), show(Cue::kYellowBallCloud),
                                   points()})),
              row(16, kNotHidden, take(slot::kYellowBall)),
              row(17, kNotHidden, put(slot::kYellowBall) + Step{kExcited, points()}),
          }};
}

}  // namespace

// Lists the builders by address, so asking for the list builds no script. Each level number stands
// twice, here and as the first value its builder returns, and the two have to agree.
std::span<const TaskScriptSource> taskScriptsLevels0To9() {
  // Static storage keeps the array alive after the return; a span over a local array would dangle.
  static constexpr TaskScriptSource kSources[] = {
      {0, &level0}, {1, &level1}, {2, &level2}, {3, &level3}, {4, &level4},
      {5, &level5}, {6, &level6}, {7, &level7}, {8, &level8}, {9, &level9}};
  return kSources;
}

}  // namespace cradle
