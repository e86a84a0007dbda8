/*
 * Splits ticks by 60 without padding, so 65 gives "1:5".
 */
#include "game/runtime/ClockText.h"

namespace cradle {

std::string clockText(int ticks) {
  return std::to_string(ticks / 60) + ":" + std::to_string(ticks % 60);
}

}  // namespace cradle
