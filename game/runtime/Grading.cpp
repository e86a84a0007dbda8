/*
 * Tests the higher threshold first: of 100 ticks, 50 earn three, 33 two.
 */
#include "game/runtime/Grading.h"

namespace cradle {

int starsFor(int ticksLeft, int totalTicks) {
  if (ticksLeft >= totalTicks / 2) return 3;
  if (ticksLeft >= totalTicks / 3) return 2;
  return 1;
}

}  // namespace cradle
