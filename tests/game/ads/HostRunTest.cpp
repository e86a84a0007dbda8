// A headless run with the desktop host: the runner installs it from `--host` settings and
// lets its timers run between frames, so a rewarded video requested by a host-line of the
// input script ends after its real-time delay.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/headless/HeadlessRunner.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"

namespace cradle::test {
namespace {

// Writes a complete miniature asset folder with a build list, one scene and an input script, runs
// the headless runner on it and reads the result back from the trace file. The constructor only
// prepares the options, so a test can still change the host settings before it calls run().
class HostRun : public ::testing::Test {
 protected:
  HostRun() {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("cradle-g4-host-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "build.json") << R"({"scenes": ["Ads"]})";
    std::ofstream(dir / "scenes" / "Ads.json") << R"({"objects": [
      {"name": "ADManager", "components": [{"type": "ADManager", "Locale_area": 1}],
       "children": [{"name": "Canvas_AD", "children": [
         {"name": "Image"},
         {"name": "ADTest", "children": [{"name": "native"}, {"name": "nativeImg"},
           {"name": "InsertTest"}, {"name": "bannerTest"}, {"name": "videoTest"},
           {"name": "InsertVideo"}, {"name": "gameCenterDialog"}]}]}]},
      {"name": "ZentrixAdsManager", "components": [{"type": "ZentrixAdsManager"}]}]})";
    // The script addresses objects by the names given in the scene above. Both lines are due at
    // 0.5 s and take effect in file order, which is why the video call comes before showInsert in
    // the expected list.
    std::ofstream(dir / "input.jsonl")
        << R"({"at": 0.5, "do": "host", "object": "ZentrixAdsManager", "op": "showRewardedVideoAd", "arg": "2"})"
        << "\n"
        << R"({"at": 0.5, "do": "host", "object": "ADManager", "op": "showInsertB"})"
        << "\n";
    options.headless = true;
    options.assetDir = dir.string();
    options.dataDir = (dir / "data").string();
    options.inputPath = (dir / "input.jsonl").string();
    options.tracePath = (dir / "trace.jsonl").string();
    // The video is requested at 0.5 s and takes 1 s, so it ends at about 1.5 s, well before the
    // run does.
    options.seconds = 3;
    options.dt = 0.1;
  }
  ~HostRun() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  int run() {
    // The setup hands the runner what it needs from the game: type registration, the asset folder,
    // a callback that installs the host from the parsed settings, and advanceHost, which moves the
    // host's timers on.
    GameSetup setup{registerGameTypes, dir,
                    [](Context& context, const RunOptions& o) {
                      return prepareDesktopHost(context, o.hostSettings);
                    },
                    advanceHost};
    return runHeadless(options, setup);
  }

  // "method@realTime" of every host event.
  std::vector<std::pair<std::string, double>> hostEvents() const {
    std::vector<std::pair<std::string, double>> out;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto event = nlohmann::json::parse(line);
      // The trace has one JSON object per line and also holds events of other kinds, which are
      // skipped here.
      if (event.value("ev", "") == "host")
        out.emplace_back(event.value("method", ""), event.value("rt", 0.0));
    }
    return out;
  }

  std::filesystem::path dir;
  RunOptions options;
};

TEST_F(HostRun, VideoRequestedByTheScriptEndsAfterItsRealTimeDelay) {
  options.hostSettings = {{"videoDelay", "1"}};
  ASSERT_EQ(run(), 0);
  std::vector<std::string> methods;
  // If neither event appeared, the difference would be 0 and the lower bound below would fail
  // instead of passing by accident.
  double requested = -1, reported = -1;
  for (const auto& [method, rt] : hostEvents()) {
    methods.push_back(method);
    if (method == "CallVedioRewardAd") requested = rt;
    if (method == "UmentCollectionEvent") reported = rt;
  }
  EXPECT_EQ(methods, (std::vector<std::string>{"getGGtype", "CallPackageType", "CallChannelID",
                                               "showBanner", "CallSplashAd", "CallVedioRewardAd",
                                               "showInsert", "UmentCollectionEvent"}));
  // The small tolerance absorbs rounding in the recorded times. The upper bound of 1.2 s allows
  // two frames of 0.1 s, since the timer is looked at between frames and not at the exact moment.
  EXPECT_GE(reported - requested, 1.0 - 1e-6) << "ended before its delay";
  EXPECT_LE(reported - requested, 1.2);
}

TEST_F(HostRun, BadHostSettingIsAUsageError) {
  options.hostSettings = {{"video", "maybe"}};
  EXPECT_EQ(run(), 2);
}

}  // namespace
}  // namespace cradle::test
