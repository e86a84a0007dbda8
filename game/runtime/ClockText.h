#pragma once
// The level clock as shown: whole minutes, ":", seconds without a leading zero (one tick
// shows as one second): 220 -> "3:40", 185 -> "3:5".

#include <string>

namespace cradle {

std::string clockText(int ticks);

}  // namespace cradle
