#pragma once
// Turns SDL events into the input facade: keyboard and mouse on desktops, touches with an
// on-screen joystick and a swipe-to-look area on phones. The application calls beginFrame()
// and then hands over each event of the frame, before the frame runs. It needs no window
// or SDL_Init, so it can be fed made-up events.

#include <SDL2/SDL_events.h>

#include <map>
#include <optional>

#include "engine/input/Input.h"

namespace cradle {

// A part of the window in fractions of its size, origin bottom-left.
struct WindowArea {
  float x = 0, y = 0, width = 1, height = 1;
  bool contains(float fx, float fy) const;
};

struct SdlInputSettings {
  // A touch that begins here is the joystick; one that begins elsewhere swipes the view.
  WindowArea joystickArea{0, 0, 0.5f, 0.5f};
  // Finger travel in pixels, from where the joystick touch began, for full deflection.
  float joystickRadius = 100;
  // Look-axis units per pixel of mouse motion and of swipe.
  float mouseLookScale = 0.1f;
  float touchLookScale = 0.1f;
};

class SdlInput {
 public:
  SdlInput(Input& input, int windowWidth, int windowHeight, SdlInputSettings settings = {});

  // Window size in the units of SDL's mouse coordinates; resize events update it too.
  void setWindowSize(int width, int height);
  // Look motion is per frame: the look axes restart from 0.
  void beginFrame();
  // Whether mouse motion turns the view; the window turns it on while the player drags to
  // look. Touches swipe the view whatever this says.
  void setMouseLook(bool on) { mouseLook_ = on; }
  // Sets the move axes again from the held keys and the joystick (after someone else has
  // written them).
  void refreshMoveAxes() { updateMoveAxes(); }
  void handle(const SDL_Event& event);

 private:
  struct Finger {
    int touchId;
    float x, y;  // last position: pixels, y from the bottom
  };

  void onKey(const SDL_KeyboardEvent& event);
  void onMouseMotion(const SDL_MouseMotionEvent& event);
  void onMouseButton(const SDL_MouseButtonEvent& event);
  void onFinger(const SDL_TouchFingerEvent& event);
  void fingerDown(SDL_FingerID finger, float x, float y);
  void fingerMoved(SDL_FingerID finger, Finger& state, float x, float y);
  void endFinger(SDL_FingerID finger, const Finger& state, TouchPhase phase);
  void cancelTouches();
  void look(float dx, float dy, float scale);
  void updateMoveAxes();
  int unusedTouchId() const;

  Input& input_;
  SdlInputSettings settings_;
  float width_, height_;
  std::map<SDL_FingerID, Finger> fingers_;
  std::optional<SDL_FingerID> stickFinger_;
  float stickOriginX_ = 0, stickOriginY_ = 0;
  float stickX_ = 0, stickY_ = 0;  // deflection, within the unit circle
  bool mouseLook_ = false;
};

}  // namespace cradle
