#pragma once
// `cradle` without --headless: the game in a window. It runs the same GameSession (and so
// the same FrameLoop, scenes, scripts, scripted input and autopilot) as the headless runner,
// stepping it by the wall clock, and draws every frame: the scene through its main camera,
// then the interface, then what the window adds (the game host's overlay, the on-screen
// joystick once a finger has touched the screen). Sound plays through SDL audio.
//
// With --screenshot FILE the last frame is written as a PNG when the run ends; with
// --screenshot and --frames together every frame lasts --dt of game time, so the picture
// does not depend on how fast the machine draws. With --stats the report adds the frames
// per second drawn.
//
// Returns the exit status: 0 on a normal end, 1 when the start scene fails to load, 2 on a
// usage problem or when no window can be opened.

#include <string>
#include <vector>

#include "engine/render/UiView.h"
#include "engine/session/GameSetup.h"
#include "engine/session/RunOptions.h"
#include "engine/window/PanelKeys.h"

namespace cradle {

class GameSession;

// What a game adds over its interface, such as placeholders of the host's ads and toasts.
class WindowOverlay {
 public:
  virtual ~WindowOverlay() = default;
  // Once, when the session has started (to listen to its trace, say).
  virtual void attach(GameSession& session) = 0;
  // Every frame, after the interface: items in screen pixels, appended to `out`.
  virtual void draw(Context& context, std::vector<UiDraw>& out) = 0;
};

struct WindowSettings {
  std::string title = "Cradle";
  int width = 1280, height = 720;
  // The buttons Escape and the loss of focus click (see PanelKeys).
  PanelKeyBindings keys;
  WindowOverlay* overlay = nullptr;
};

int runWindowed(const RunOptions& options, const GameSetup& setup, const WindowSettings& window);

}  // namespace cradle
