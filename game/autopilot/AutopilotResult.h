#pragma once
// What an autopilot run reports when the level ends: one JSON line that tools outside the
// project read, so its keys never change.

#include <string>

namespace cradle {

struct AutopilotResult {
  int level = -1;
  bool complete = false;
  int stars = 0;
  int ticksLeft = 0;
  double gameSeconds = 0;
  int steps = 0;
};

// {"level":0,"result":"complete","stars":3,"ticks_left":131,"game_seconds":54.2,"steps":4}
std::string resultLine(const AutopilotResult& result);

}  // namespace cradle
