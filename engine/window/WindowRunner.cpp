/*
 * Runs the game in a window and returns the exit status. Set-up opens the window, starts the
 * session and initialises the renderer, and returns early if one of these fails; audio, input and
 * the overlay are connected after that. Each pass of the loop then steps the session by one time
 * slice, draws the scene and the interface over it, and presents the picture. The loop ends after
 * the frame in which the session gives an end reason, so that last frame is still drawn.
 */
#include "engine/window/WindowRunner.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/context/Context.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/session/FrameStats.h"
#include "engine/session/GameSession.h"
#include "engine/window/OnScreenJoystick.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"

namespace cradle {

namespace {

using WallClock = std::chrono::steady_clock;

// steady_clock never runs backwards, so a change of the system time cannot give a negative span.
double secondsSince(WallClock::time_point from) {
  return std::chrono::duration<double>(WallClock::now() - from).count();
}

// 120 frames in 2 seconds give "60.0"; a zero span prints "n/a" instead of dividing by zero.
std::string fpsLine(long long frames, double wallSeconds) {
  char text[64];
  if (wallSeconds > 0)
    std::snprintf(text, sizeof text, "frames per second: %.1f\n",
                  static_cast<double>(frames) / wallSeconds);
  else
    std::snprintf(text, sizeof text, "frames per second: n/a\n");
  return text;
}

std::string trianglesLine(long long triangles, long long frames) {
  char text[64];
  std::snprintf(text, sizeof text, "scene triangles per frame: %.0f\n",
                frames > 0 ? static_cast<double>(triangles) / static_cast<double>(frames) : 0.0);
  return text;
}

}  // namespace

int runWindowed(const RunOptions& options, const GameSetup& setup, const WindowSettings& settings) {
  // Declared first and so destroyed last, after the session, the renderer and the input.
  Window window;
  if (std::string error = window.open(settings.title, {settings.width, settings.height},
                                      options.fullscreen, !options.stats);
      !error.empty()) {
    std::cerr << "cradle: " << error << " (run with --headless where there is no display)\n";
    return 2;
  }
  // The session belongs to `start`, which must stay in scope for as long as the references below
  // are used.
  GameSession::Start start = GameSession::start(options, setup);
  if (!start.session) return start.status;
  GameSession& session = *start.session;
  Context& context = session.context();

  GlRenderer renderer(assetDirOf(options, setup), context.log());
  if (std::string error = renderer.init(); !error.empty()) {
    std::cerr << "cradle: OpenGL: " << error << '\n';
    return 2;
  }
  context.audio().useBackend(std::make_unique<SdlAudioBackend>());
  WindowInput input(context, window, settings.keys, !options.autopilot);
  session.setPlatformInput(&input);
  if (settings.overlay) settings.overlay->attach(session);

  // Both options are needed for fixed steps; a screenshot without a frame count still follows the
  // wall clock.
  const bool steady = !options.screenshotPath.empty() && options.frames.has_value();
  std::optional<CameraPlacement> viewpoint;
  if (const auto& v = options.viewpoint)
    viewpoint = CameraPlacement{
        {static_cast<float>((*v)[0]), static_cast<float>((*v)[1]), static_cast<float>((*v)[2])},
        {static_cast<float>((*v)[3]), static_cast<float>((*v)[4]), 0}};
  SceneCollector scene;
  UiCollector interface;
  FrameStats stats;
  long long triangles = 0;
  const auto started = WallClock::now();
  auto last = started;
  const char* reason = nullptr;
  int status = 0;
  while (!reason) {
    const auto before = WallClock::now();
    // In wall-clock mode the first step is close to zero, because `last` begins at the start time.
    const double dt = steady ? options.dt : std::chrono::duration<double>(before - last).count();
    last = before;
    const PixelSize drawable = window.drawableSize();
    context.app().setScreenSize(drawable.width, drawable.height);
    session.runFrame(dt);

    // The size is read again because it may have changed while the frame ran.
    const PixelSize size = window.drawableSize();
    renderer.drawScene(scene.collect(context.world(), size.width, size.height, viewpoint),
                       size.width, size.height);
    // A viewpoint shows the house alone.
    std::vector<UiDraw>& ui = interface.collect(context.world());
    if (viewpoint) ui.clear();
    if (settings.overlay && !viewpoint) settings.overlay->draw(context, ui);
    if (input.touchSeen()) appendOnScreenJoystick(context.input(), size.width, size.height, ui);
    renderer.drawInterface(ui);
    triangles += renderer.sceneTriangles();
    reason = session.endReason();
    // The frame is read before present(), since an OpenGL buffer swap leaves the back buffer
    // undefined.
    if (reason && !options.screenshotPath.empty()) {
      if (std::string error = writePng(options.screenshotPath, renderer.readFrame());
          !error.empty()) {
        std::cerr << "cradle: " << error << '\n';
        status = 1;
      }
    }
    window.present();
    stats.addFrame(secondsSince(before));
  }
  const double wall = secondsSince(started);
  const int finished = session.finish(reason, stats, wall);
  if (options.stats)
    std::cout << fpsLine(stats.frames(), wall) << trianglesLine(triangles, stats.frames());
  // A failed screenshot (1) takes precedence over the session's own status.
  return status ? status : finished;
}

}  // namespace cradle
