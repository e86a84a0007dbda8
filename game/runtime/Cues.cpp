/*
 * Maps each cue to its GameManager field through a compile-time table of member pointers. cueName
 * and cueObject index that table directly by the enum value, which works because the static_assert
 * ties the rows to the enum's order and length.
 */
#include "game/runtime/Cues.h"

#include <iterator>

#include "game/runtime/GameManager.h"

namespace cradle {

namespace {

struct CueRow {
  Cue cue;
  // A pointer to member, so the table is bound to no GameManager and serves whichever one
  // cueObject receives.
  ObjectRef GameManager::*field;
  std::string_view name;
};

constexpr CueRow kCues[] = {
    {Cue::kBabyCry, &GameManager::babycry, "babycry"},
    {Cue::kCloudPanel, &GameManager::cloudPanel, "cloudPanel"},
    {Cue::kFeederCloud, &GameManager::feedercloud, "feedercloud"},
    {Cue::kDiaperCloud, &GameManager::diapercloud, "diapercloud"},
    {Cue::kPacifierCloud, &GameManager::pacifiercloud, "pacifiercloud"},
    {Cue::kPurpleDuckToy, &GameManager::purpleDuckToy, "purpleDuckToy"},
    {Cue::kYellowDuckToyCloud, &GameManager::YellowDuckToycloud, "YellowDuckToycloud"},
    {Cue::kYellowBallCloud, &GameManager::yellowBallCloud, "yellowBallCloud"},
    {Cue::kPurpleBallCloud, &GameManager::purpleBallCloud, "purpleBallCloud"},
    {Cue::kElephantCloud, &GameManager::elephantcloud, "elephantcloud"},
    {Cue::kCouchCloud, &GameManager::couchCloud, "couchCloud"},
    {Cue::kVacuumCloud, &GameManager::vacuumCloud, "vacuumCloud"},
    {Cue::kSwing, &GameManager::swing, "swing"},
    {Cue::kThrowButton, &GameManager::throwbutton, "throwbutton"},
    {Cue::kBasket, &GameManager::basket, "basket"},
};

// Rows stand in the order of Cue, so a cue is its own row index.
constexpr bool inCueOrder() {
  for (size_t i = 0; i < std::size(kCues); ++i)
    if (static_cast<size_t>(kCues[i].cue) != i) return false;
  // Catches rows missing at the end, which the loop cannot see: 14 matching rows would pass it
  // although kCueCount is 15.
  return std::size(kCues) == static_cast<size_t>(kCueCount);
}
static_assert(inCueOrder(), "one row per Cue, in the enum's order");

const CueRow& rowOf(Cue cue) {
  return kCues[static_cast<size_t>(cue)];
}

}  // namespace

std::string_view cueName(Cue cue) {
  return rowOf(cue).name;
}

// The result refers into the given runtime, so it must not outlive that GameManager.
ObjectRef& cueObject(GameManager& runtime, Cue cue) {
  return runtime.*rowOf(cue).field;
}

}  // namespace cradle
