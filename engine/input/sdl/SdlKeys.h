#pragma once
// Which game key a physical SDL key is. Scancodes, not key symbols: movement keys stay
// where the left hand expects them on any keyboard layout.

#include <SDL2/SDL_scancode.h>

#include <optional>

#include "engine/input/KeyCode.h"

namespace cradle {

std::optional<KeyCode> keyCodeOf(SDL_Scancode scancode);

}  // namespace cradle
