#pragma once
// Counters kept in the preference store grow by one and stop at the largest int, since a
// stored value can already be anything the file held.

#include <climits>
#include <string_view>

#include "engine/prefs/PrefStore.h"

namespace cradle {

inline void raiseStoredCount(PrefStore& prefs, std::string_view key) {
  const int count = prefs.getInt(key);
  prefs.setInt(key, count == INT_MAX ? INT_MAX : count + 1);
}

}  // namespace cradle
