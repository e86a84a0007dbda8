/*
 * Builds steps as plain lists of actions and runs none of them. The composites wrap a slot number
 * in a fixed order of actions, operator+ appends a tail, and diaperRoutine strings seven steps
 * together.
 */
#include "game/tasks/TaskAction.h"

#include "game/core/ItemSlots.h"

namespace cradle {

std::string_view babyStateName(BabyState state) {
  return state == BabyState::kExcited ? "Excited" : "Sitting Clap";
}

// The left step is taken by value, so the caller's own step is unchanged and a named step can be
// reused in several sums.
Step operator+(Step a, const Step& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

namespace task {

Step take(int slot) {
  return {pickUpGesture(), showSlot(slot), hidePlaced(), hidePoint(), sound()};
}
Step put(int slot) {
  return {hideSlot(slot), showPlaced(), hidePoint(), sound()};
}
Step throwAway() {
  return {throwGesture(), showPlaced(), hidePoint(), sound()};
}
Step powder() {
  return {powderGesture(), hidePoint(), sound()};
}
Step pass() {
  return {hidePoint()};
}
Step passWithSound() {
  return {hidePoint(), sound()};
}
Step catPowder(int powderOp) {
  return {catPowderGesture(powderOp), hidePoint(), sound()};
}
Step takeKeepingPlaced(int slot) {
  return {pickUpGesture(), showSlot(slot), hidePoint(), sound()};
}
Step takeShowingPlaced(int slot) {
  return {pickUpGesture(), showSlot(slot), showPlaced(), hidePoint(), sound()};
}
Step takeSilently(int slot) {
  return {pickUpGesture(), showSlot(slot), hidePlaced(), hidePoint()};
}

// `end` extends only the seventh step. Chained from row 6, the powder step lands on row 9 and
// `end` on row 12.
std::vector<Step> diaperRoutine(const Step& end, const Step& powderStep) {
  return {take(slot::kUsedDiaper),      throwAway(),
          take(slot::kPowder),          powderStep,
          put(slot::kPowder),           take(slot::kCleanDiaper),
          put(slot::kCleanDiaper) + end};
}

}  // namespace task
}  // namespace cradle
