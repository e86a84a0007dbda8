#pragma once
// Stars of a completed level from the ticks left t and the time limit T: three from T/2,
// two from T/3 (integer division), one below that, so more time left never gives fewer.

namespace cradle {

int starsFor(int ticksLeft, int totalTicks);

}  // namespace cradle
