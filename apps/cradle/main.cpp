// The Cradle executable: the game in a window, or headless with --headless, or the scene
// check with `cradle check-scenes`.

#include <algorithm>
#include <iostream>

#include "apps/cradle/HostOverlay.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/RunOptions.h"
#include "engine/headless/SceneCheck.h"
#include "engine/window/WindowRunner.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/HostSettings.h"
#include "game/autopilot/Autopilot.h"

int main(int argc, char** argv) {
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
  // A desktop has no ad network: the window runs with ads off unless asked for them.
  RunOptions windowed = options;
  const auto& host = windowed.hostSettings;
  if (std::none_of(host.begin(), host.end(),
                   [](const auto& kv) { return kv.first == "ads" || kv.first == "ggtype"; }))
    windowed.hostSettings.insert(windowed.hostSettings.begin(), {"ads", "off"});
  HostOverlay overlay(parseHostSettings(windowed.hostSettings).settings.adMode != 0);
  WindowSettings window;
  // Escape answers a panel the way a player backs out of it: resume, OK, close, later, back,
  // no; on to the next level from the completion panel, home from the failure panel. With
  // no panel up it pauses the level, leaves the level selection, and asks to exit the menu.
  window.keys.escape = {"UIManage.Resume",        "UIManage.TextOK",   "UIManage.Panelhide",
                        "UIManage.barrfullclose", "UIManage.OFFPanel", "UIManage.RateLater",
                        "ClosePanel.Close",       "MenuManager.Back",  "MenuManager.ExitNo",
                        "UIManage.Next",          "UIManage.Home",     "UIManage.Paused",
                        "LevelManager.BackBtn",   "MenuManager.Exit"};
  window.keys.pause = {"UIManage.Paused"};
  window.overlay = &overlay;
  return runWindowed(windowed, setup, window);
}
