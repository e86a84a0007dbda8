/*
 * Refills a counter at or below zero to 3 before decrementing, so 0 becomes 2.
 */
#include "game/runtime/AdCounter.h"

#include "engine/prefs/PrefStore.h"

namespace cradle {

void stepAdCounter(PrefStore& prefs, std::string_view key) {
  if (prefs.getInt(key) <= 0) prefs.setInt(key, 3);
  prefs.setInt(key, prefs.getInt(key) - 1);
}

}  // namespace cradle
