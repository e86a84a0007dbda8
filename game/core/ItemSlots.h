#pragma once
// Indices into the mother's item slots (the `objects` array of PlayerController). What each
// slot holds is scene data; the scripts rely only on these indices.

namespace cradle::slot {

inline constexpr int kEmptyFeeder = 0;        // picked up to start a feeding
inline constexpr int kReadyFeeder = 1;        // handed to the baby
inline constexpr int kFeederAtDispenser = 2;  // dispenser stages: 2, 16, 21
inline constexpr int kUsedDiaper = 3;
inline constexpr int kPowder = 4;
inline constexpr int kCleanDiaper = 5;
inline constexpr int kDirtyPacifier = 6;
inline constexpr int kCleanPacifier = 7;
inline constexpr int kPurpleDuckToy = 8;
inline constexpr int kYellowDuckToy = 9;
inline constexpr int kYellowBall = 10;
inline constexpr int kPurpleBall = 11;
inline constexpr int kLevel20Item = 12;  // shown by a control change on level 20
inline constexpr int kElephantToy = 13;
inline constexpr int kFeederFilling = 16;
inline constexpr int kCarried = 17;     // to the swing, the couch, the bath tub
inline constexpr int kLastPickUp = 18;  // last step of levels 13 and 17
inline constexpr int kThrowableDiaper = 19;
inline constexpr int kLaundry = 20;
inline constexpr int kFeederLeavingDispenser = 21;
inline constexpr int kBathItem = 22;
inline constexpr int kCount = 23;

}  // namespace cradle::slot
