#pragma once
// Carries out the game's cursor wishes (lock, visibility) on an SDL window. Call it once a
// frame; it talks to SDL only when a wish has changed.

#include <SDL2/SDL_video.h>

#include <optional>

#include "engine/input/Input.h"

namespace cradle {

class SdlCursor {
 public:
  void apply(const Input& input, SDL_Window* window);

 private:
  std::optional<CursorLock> lock_;
  std::optional<bool> visible_;
};

}  // namespace cradle
