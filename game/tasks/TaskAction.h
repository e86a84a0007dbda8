#pragma once
// The vocabulary of the task scripts: the actions a pick point runs when the mother enters
// it (each runs through its row in PickPointActions.cpp), and the composite steps (take,
// put, throw, powder, pass, the diaper routine, the feeding run) built from them.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/runtime/Cues.h"

namespace cradle {

// The animator states of the baby that the steps play.
enum class BabyState : std::uint8_t { kExcited, kSittingClap };

std::string_view babyStateName(BabyState state);

// The two looks of the pacifier that some routine ends switch.
enum class PacifierLook : std::uint8_t { kClean, kDirty };

// The bath objects of the mother's PlayerController (`bathwater`, `bubblearticles`).
enum class BathObject : std::uint8_t { kWater, kBubbles };

enum class Act : std::uint8_t {
  kPickUpGesture,
  kShowSlot,  // arg: slot
  kHideSlot,  // arg: slot
  kShowPlaced,
  kHidePlaced,
  kHidePoint,  // left out on a held point whose row says "not hidden"
  kSound,      // one-shot
  kSoundClip,  // through the source's own clip
  kLaugh,
  kBabyState,  // arg: BabyState
  kBabyClipExcited,
  kPoints,
  kShowCue,   // arg: Cue
  kHideCue,   // arg: Cue
  kShowLook,  // arg: PacifierLook
  kHideLook,  // arg: PacifierLook
  kThrowGesture,
  kPowderGesture,
  kCatPowderGesture,  // arg: the powder operation it schedules, 1 or 2
  kBathPowderGesture,
  kTimePlus,  // arg: ticks added to the survival deadline
  kArmFinish,
  kMachineOn,
  kRearmDispenser,
  kRespawnFood,
  kRespawnEnergy,
  kFreeMotherRotation,  // the mother's body: constraints cleared, then rotation frozen
  kHideChoosniIfMyscript,
  kShowBath,  // arg: BathObject
  kHideBath,  // arg: BathObject
  kTubWater,  // the mother's PlayerController plays the tub animation
};

// kTubWater is the last action.
inline constexpr std::size_t kActCount = static_cast<std::size_t>(Act::kTubWater) + 1;

struct TaskAction {
  Act act;
  int arg = 0;
  bool operator==(const TaskAction&) const = default;
};

using Step = std::vector<TaskAction>;

// Steps join in order: take(0) + Step{laugh()}.
Step operator+(Step a, const Step& b);

namespace task {

// Single actions.
constexpr TaskAction pickUpGesture() {
  return {Act::kPickUpGesture};
}
constexpr TaskAction showSlot(int slot) {
  return {Act::kShowSlot, slot};
}
constexpr TaskAction hideSlot(int slot) {
  return {Act::kHideSlot, slot};
}
constexpr TaskAction showPlaced() {
  return {Act::kShowPlaced};
}
constexpr TaskAction hidePlaced() {
  return {Act::kHidePlaced};
}
constexpr TaskAction hidePoint() {
  return {Act::kHidePoint};
}
constexpr TaskAction sound() {
  return {Act::kSound};
}
constexpr TaskAction soundClip() {
  return {Act::kSoundClip};
}
constexpr TaskAction laugh() {
  return {Act::kLaugh};
}
constexpr TaskAction baby(BabyState state) {
  return {Act::kBabyState, static_cast<int>(state)};
}
constexpr TaskAction babyClipExcited() {
  return {Act::kBabyClipExcited};
}
constexpr TaskAction points() {
  return {Act::kPoints};
}
constexpr TaskAction show(Cue cue) {
  return {Act::kShowCue, static_cast<int>(cue)};
}
constexpr TaskAction hide(Cue cue) {
  return {Act::kHideCue, static_cast<int>(cue)};
}
constexpr TaskAction show(PacifierLook look) {
  return {Act::kShowLook, static_cast<int>(look)};
}
constexpr TaskAction hide(PacifierLook look) {
  return {Act::kHideLook, static_cast<int>(look)};
}
constexpr TaskAction throwGesture() {
  return {Act::kThrowGesture};
}
constexpr TaskAction powderGesture() {
  return {Act::kPowderGesture};
}
constexpr TaskAction catPowderGesture(int powderOp = 1) {
  return {Act::kCatPowderGesture, powderOp};
}
constexpr TaskAction bathPowderGesture() {
  return {Act::kBathPowderGesture};
}
constexpr TaskAction timePlus(int ticks) {
  return {Act::kTimePlus, ticks};
}
constexpr TaskAction armFinish() {
  return {Act::kArmFinish};
}
constexpr TaskAction machineOn() {
  return {Act::kMachineOn};
}
constexpr TaskAction rearmDispenser() {
  return {Act::kRearmDispenser};
}
constexpr TaskAction respawnFood() {
  return {Act::kRespawnFood};
}
constexpr TaskAction respawnEnergy() {
  return {Act::kRespawnEnergy};
}
constexpr TaskAction freeMotherRotation() {
  return {Act::kFreeMotherRotation};
}
constexpr TaskAction hideChoosniIfMyscript() {
  return {Act::kHideChoosniIfMyscript};
}
constexpr TaskAction show(BathObject bath) {
  return {Act::kShowBath, static_cast<int>(bath)};
}
constexpr TaskAction hide(BathObject bath) {
  return {Act::kHideBath, static_cast<int>(bath)};
}
constexpr TaskAction tubWater() {
  return {Act::kTubWater};
}

// Composite steps.
Step take(int slot);               // pick-up gesture, show slot, hide placed, hide point, sound
Step put(int slot);                // hide slot, show placed, hide point, sound
Step throwAway();                  // throw gesture, show placed, hide point, sound
Step powder();                     // powder gesture, hide point, sound
Step pass();                       // hide point
Step passWithSound();              // hide point, sound
Step catPowder(int powderOp = 1);  // cat powder gesture, hide point, sound

// Variants of take for points whose placed item stays, shows, or that play no sound.
Step takeKeepingPlaced(int slot);  // pick-up gesture, show slot, hide point, sound
Step takeShowingPlaced(int slot);  // pick-up gesture, show slot, show placed, hide point, sound
Step takeSilently(int slot);       // pick-up gesture, show slot, hide placed, hide point

// The diaper routine: take 3; throw; take 4; `powderStep`; put 4; take 5; put 5 + `end`.
std::vector<Step> diaperRoutine(const Step& end, const Step& powderStep = powder());

}  // namespace task
}  // namespace cradle
