#pragma once
// The ad-occasion counters ("Lose_Ad_Count", ...) step 2, 1, 0, 2, 1, 0 from a missing key.

#include <string_view>

namespace cradle {

class PrefStore;

void stepAdCounter(PrefStore& prefs, std::string_view key);

}  // namespace cradle
