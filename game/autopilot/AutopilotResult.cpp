/*
 * Joins the result's fields into JSON text without escaping, as each value is a number or a fixed
 * word.
 */
#include "game/autopilot/AutopilotResult.h"

#include <cstdio>

namespace cradle {

std::string resultLine(const AutopilotResult& result) {
  char seconds[32];
  // Rounds to one decimal, so 54.23 becomes 54.2; longer text would be cut to fit.
  std::snprintf(seconds, sizeof seconds, "%.1f", result.gameSeconds);
  return "{\"level\":" + std::to_string(result.level) + ",\"result\":\"" +
         (result.complete ? "complete" : "failed") +
         "\",\"stars\":" + std::to_string(result.stars) +
         ",\"ticks_left\":" + std::to_string(result.ticksLeft) + ",\"game_seconds\":" + seconds +
         ",\"steps\":" + std::to_string(result.steps) + "}";
}

}  // namespace cradle
