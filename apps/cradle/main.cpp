// The Cradle executable: the game in a window, or headless with --headless, or the scene
// check with `cradle check-scenes`.

#include <exception>
#include <iostream>

#include "apps/cradle/HostOverlay.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/RunOptions.h"
#include "engine/headless/SceneCheck.h"
#include "engine/window/WindowRunner.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/autopilot/Autopilot.h"

namespace {

int run(int argc, char** argv) {
  using namespace cradle;
  ParseResult parsed = parseRunOptions(argc, argv);
  if (!parsed.ok()) {
    std::cerr << "cradle: " << parsed.error << "\n\n" << usageText();
    return 2;
  }
  const RunOptions& options = parsed.options;
  if (options.help) {
    std::cout << usageText();
    return 0;
  }
  GameSetup setup{registerGameTypes, CRADLE_ASSET_DIR,
                  [](Context& context, const RunOptions& run) {
                    return prepareDesktopHost(context, run.hostSettings);
                  },
                  withAutopilot(options, advanceDesktopHost, std::cout)};
  if (options.mode == RunMode::CheckScenes)
    return checkScenes(options, setup, std::cout, std::cerr);
  if (options.headless) return runHeadless(options, setup);
  HostOverlay overlay;
  WindowSettings window;
  // Escape resumes from the in-level pause panel, and otherwise opens it.
  window.escapeBindings = {"UIManage.Resume", "UIManage.Paused"};
  window.overlay = &overlay;
  return runWindowed(options, setup, window);
}

}  // namespace

// Every expected failure is reported where it happens; an exception reaching this point is a
// fault, and it still ends the run with a message and the load-error status, not an abort.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "cradle: unexpected error: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "cradle: unexpected error of unknown kind\n";
  }
  return 1;
}
