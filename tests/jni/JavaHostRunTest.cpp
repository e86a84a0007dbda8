// A headless run that chooses the Java host on the command line: the scheduler and the
// publisher layer call the Java classes, and the package answer the Java agent sends during
// the game's own call comes back as a message that starts the splash ad.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/headless/HeadlessRunner.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "tests/jni/JavaHostFixture.h"

namespace cradle::test {
namespace {

// Drives the real headless runner on a small game written to a temporary folder. The runner works
// from its own options and files, not from the fixture's ctx; the base class supplies the Java VM,
// the call log and the activity.
class JavaHostRun : public JavaHostFixture {
 protected:
  void SetUp() override {
    JavaHostFixture::SetUp();
    if (IsSkipped()) return;
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("cradle-jni-run-" + std::to_string(::getpid()));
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
    // One second in steps of 0.1 gives about ten frames, enough for an answer from Java to be
    // queued and handled in a later frame.
    options.headless = true;
    options.assetDir = dir.string();
    options.dataDir = (dir / "data").string();
    options.seconds = 1;
    options.dt = 0.1;
  }
  // Runs after a skip as well, when dir is still empty and there is nothing to delete. The
  // error_code form keeps a failed removal from throwing.
  void TearDown() override {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }

  // The host is chosen inside the run from options.hostSettings, so those must be set before the
  // call. advanceHost is the hook between frames that takes in callbacks from Java.
  int run() {
    GameSetup setup{registerGameTypes, dir,
                    [](Context& context, const RunOptions& o) {
                      return prepareDesktopHost(context, o.hostSettings);
                    },
                    advanceHost};
    return runHeadless(options, setup);
  }

  std::filesystem::path dir;
  RunOptions options;
};

TEST_F(JavaHostRun, TheCommandLineChoosesTheJavaHost) {
  // Needs a name of its own, because argv keeps a pointer into this string while the options are
  // parsed.
  const std::string classpath = "classpath=" + classPath();
  const char* argv[] = {"cradle", "--host", "binding=jni", "--host", classpath.c_str()};
  ParseResult parsed = parseRunOptions(static_cast<int>(std::size(argv)), argv);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // Only the host settings are taken over; the folders, duration and step stay as SetUp() chose
  // them.
  options.hostSettings = parsed.options.hostSettings;
  setAdMode(1);
  ASSERT_EQ(run(), 0);
  // CallSplashAd comes after showBanner() because it waits for the package answer to return as a
  // message. Each agent call has built a new MainActivity, hence the numbers 1 to 3.
  EXPECT_EQ(javaCalls(), (std::vector<std::string>{
                             "TestActivity#1.getGGtype()",
                             "MainActivity#1.<init>()",
                             "MainActivity#1.CallPackageType(TestActivity#1)",
                             "MainActivity#2.<init>()",
                             "MainActivity#2.CallChannelID(TestActivity#1)",
                             "showBanner()",
                             "MainActivity#3.<init>()",
                             "MainActivity#3.CallSplashAd(TestActivity#1)",
                         }));
}

}  // namespace
}  // namespace cradle::test
