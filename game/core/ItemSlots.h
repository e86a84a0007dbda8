#pragma once
// Indices into the mother's item slots (the `objects` array of PlayerController). What each
// slot holds is scene data; the scripts rely only on these indices.

namespace cradle {

inline constexpr int kSlotEmptyFeeder = 0;        // picked up to start a feeding
inline constexpr int kSlotReadyFeeder = 1;        // handed to the baby
inline constexpr int kSlotFeederAtDispenser = 2;  // dispenser stages: 2, 16, 21
inline constexpr int kSlotUsedDiaper = 3;
inline constexpr int kSlotPowder = 4;
inline constexpr int kSlotCleanDiaper = 5;
inline constexpr int kSlotDirtyPacifier = 6;
inline constexpr int kSlotCleanPacifier = 7;
inline constexpr int kSlotPurpleDuckToy = 8;
inline constexpr int kSlotYellowDuckToy = 9;
inline constexpr int kSlotYellowBall = 10;
inline constexpr int kSlotPurpleBall = 11;
inline constexpr int kSlotLevel20Item = 12;  // shown by a control change on level 20
inline constexpr int kSlotElephantToy = 13;
inline constexpr int kSlotFeederFilling = 16;
inline constexpr int kSlotCarried = 17;     // to the swing, the couch, the bath tub
inline constexpr int kSlotLastPickUp = 18;  // last step of levels 13 and 17
inline constexpr int kSlotThrowableDiaper = 19;
inline constexpr int kSlotLaundry = 20;
inline constexpr int kSlotFeederLeavingDispenser = 21;
inline constexpr int kSlotBathItem = 22;
inline constexpr int kSlotCount = 23;

// The same indices as slot::kEmptyFeeder and so on, for table code that reads better short.
namespace slot {

inline constexpr int kEmptyFeeder = kSlotEmptyFeeder;
inline constexpr int kReadyFeeder = kSlotReadyFeeder;
inline constexpr int kFeederAtDispenser = kSlotFeederAtDispenser;
inline constexpr int kUsedDiaper = kSlotUsedDiaper;
inline constexpr int kPowder = kSlotPowder;
inline constexpr int kCleanDiaper = kSlotCleanDiaper;
inline constexpr int kDirtyPacifier = kSlotDirtyPacifier;
inline constexpr int kCleanPacifier = kSlotCleanPacifier;
inline constexpr int kPurpleDuckToy = kSlotPurpleDuckToy;
inline constexpr int kYellowDuckToy = kSlotYellowDuckToy;
inline constexpr int kYellowBall = kSlotYellowBall;
inline constexpr int kPurpleBall = kSlotPurpleBall;
inline constexpr int kLevel20Item = kSlotLevel20Item;
inline constexpr int kElephantToy = kSlotElephantToy;
inline constexpr int kFeederFilling = kSlotFeederFilling;
inline constexpr int kCarried = kSlotCarried;
inline constexpr int kLastPickUp = kSlotLastPickUp;
inline constexpr int kThrowableDiaper = kSlotThrowableDiaper;
inline constexpr int kLaundry = kSlotLaundry;
inline constexpr int kFeederLeavingDispenser = kSlotFeederLeavingDispenser;
inline constexpr int kBathItem = kSlotBathItem;
inline constexpr int kCount = kSlotCount;

}  // namespace slot

}  // namespace cradle
