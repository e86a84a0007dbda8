#pragma once
// The cue objects of the level runtime: the baby's wishes and the objects a level shows at
// its start. One table names each cue's field of GameManager; everything that reaches a cue
// object or names one goes through it.

#include <cstdint>
#include <string_view>

namespace cradle {

class GameManager;
class ObjectRef;

enum class Cue : std::uint8_t {
  kBabyCry,
  kCloudPanel,
  kFeederCloud,
  kDiaperCloud,
  kPacifierCloud,
  kPurpleDuckToy,
  kYellowDuckToyCloud,
  kYellowBallCloud,
  kPurpleBallCloud,
  kElephantCloud,
  kCouchCloud,
  kVacuumCloud,
  kSwing,
  kThrowButton,
  kBasket,
};

inline constexpr int kCueCount = static_cast<int>(Cue::kBasket) + 1;

// The GameManager field that holds the cue ("feedercloud", ...).
std::string_view cueName(Cue cue);

// The level runtime's object that shows the cue.
ObjectRef& cueObject(GameManager& runtime, Cue cue);

}  // namespace cradle
