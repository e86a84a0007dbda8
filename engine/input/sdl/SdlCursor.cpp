#include "engine/input/sdl/SdlCursor.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_mouse.h>

namespace cradle {

void SdlCursor::apply(const Input& input, SDL_Window* window) {
  if (lock_ != input.cursorLock()) {
    lock_ = input.cursorLock();
    // Relative mode keeps reporting motion with the cursor held in place (and hidden).
    SDL_SetRelativeMouseMode(*lock_ == CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, *lock_ == CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
  }
  if (visible_ != input.cursorVisible()) {
    visible_ = input.cursorVisible();
    SDL_ShowCursor(*visible_ ? SDL_ENABLE : SDL_DISABLE);
  }
}

}  // namespace cradle
