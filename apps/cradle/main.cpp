// The Cradle executable: the game in a window, or headless with --headless, or the scene
// check with `cradle check-scenes`.

#include <iostream>
#include <memory>

#include "apps/cradle/HostOverlay.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/RunOptions.h"
#include "engine/headless/SceneCheck.h"
#include "engine/window/WindowRunner.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/Campaign.h"
#include "game/autopilot/LevelContentCheck.h"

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
  auto campaign = options.campaign ? std::make_shared<Campaign>(std::cout) : nullptr;
  GameSetup setup{registerGameTypes, CRADLE_ASSET_DIR,
                  [](Context& context, const RunOptions& run) {
                    return prepareDesktopHost(context, run.hostSettings);
                  },
                  campaign ? withCampaign(campaign, advanceDesktopHost)
                           : withAutopilot(options, advanceDesktopHost, std::cout),
                  checkLevelContent};
  if (options.mode == RunMode::CheckScenes)
    return checkScenes(options, setup, std::cout, std::cerr);
  // A campaign that fell short of the end is a failed run, whatever else went well.
  auto status = [&campaign](int run) {
    return run == 0 && campaign ? campaign->exitStatus() : run;
  };
  if (options.headless) return status(runHeadless(options, setup));
  HostOverlay overlay;
  WindowSettings window;
  // Escape resumes from the in-level pause panel, and otherwise opens it.
  window.escapeBindings = {"UIManage.Resume", "UIManage.Paused"};
  window.overlay = &overlay;
  return status(runWindowed(options, setup, window));
}
