// The Cradle executable: the game in a window, or headless with --headless, or the scene
// check with `cradle check-scenes`.

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>

#include "apps/cradle/HostOverlay.h"
#include "apps/cradle/WindowModuleLoader.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/session/RunOptions.h"
#include "engine/session/SceneCheck.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/HostSettings.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/Campaign.h"
#include "game/autopilot/LevelContentCheck.h"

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
  auto campaign = options.campaign ? std::make_shared<Campaign>(std::cout) : nullptr;
  GameSetup setup{registerGameTypes, CRADLE_ASSET_DIR,
                  [](Context& context, const RunOptions& run) {
                    return prepareDesktopHost(context, run.hostSettings);
                  },
                  campaign ? withCampaign(campaign, advanceHost)
                           : withAutopilot(options, advanceHost, std::cout),
                  checkLevelContent};
  if (options.mode == RunMode::CheckScenes)
    return checkScenes(options, setup, std::cout, std::cerr);
  // A campaign that fell short of the end is a failed run, whatever else went well.
  auto status = [&campaign](int run) {
    return run == 0 && campaign ? campaign->exitStatus() : run;
  };
  if (options.headless) return status(runHeadless(options, setup));
  const LoadedWindowRunner runner = loadWindowRunner(CRADLE_WINDOW_MODULE);
  if (!runner.run) {
    std::cerr << "cradle: " << runner.error << " (run with --headless to play without it)\n";
    return 2;
  }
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
  return status(runner.run(windowed, setup, window));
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
