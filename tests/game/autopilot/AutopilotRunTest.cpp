// A whole autopilot run through the headless runner on a small level: the autopilot
// dismisses the text, walks the chain and ends the run with its result line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/context/Context.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/session/RunOptions.h"
#include "game/GameTypes.h"
#include "game/autopilot/Autopilot.h"
#include "tests/game/autopilot/AutopilotLevel.h"
#include "tests/game/autopilot/TempSceneFolder.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Runs the headless game on a scene written to a temporary folder, with the autopilot as the
// per-frame hook, and reads the result back from a string stream. The constructor sets up the
// scene and the options, a test may change the options, and run() then builds the hook from them
// and plays. The stream and the frame counter live in the fixture and pile up over several calls
// of run(), so a test that runs twice has to reset both.
class AutopilotRun : public ::testing::Test {
 protected:
  AutopilotRun() {
    assets.writeScene("Level", autopilotLevel());
    options.headless = true;
    options.autopilot = true;
    options.scene = "Level";
    options.assetDir = assets.dir().string();
    // Lies inside the temporary folder, so it is removed together with the scenes.
    options.dataDir = (assets.dir() / "data").string();
    options.prefs = {{"Level", 0}, {"ULockLevel", 1}};
  }

  // Runs until the autopilot ends the run, or fails it after a minute of frames.
  int run() {
    auto pilot = withAutopilot(options, nullptr, out);
    GameSetup setup{registerGameTypes, assets.dir(), nullptr, [this, pilot](Context& context) {
                      pilot(context);
                      // Counted after the autopilot has had its turn. A stuck run asks to quit at
                      // frame 3601, which leaves the counter above the limit, so the tests can
                      // tell it from a run that the autopilot ended.
                      if (++frames > kFrameLimit) context.requestQuit();
                    }};
    return runHeadless(options, setup);
  }

  static constexpr int kFrameLimit = 60 * 60;
  TempSceneFolder assets;
  RunOptions options;
  std::ostringstream out;
  int frames = 0;
};

TEST_F(AutopilotRun, PlaysTheChainToTheCompletionPanelAndEndsTheRun) {
  ASSERT_EQ(run(), 0);
  ASSERT_LT(frames, kFrameLimit) << "the run did not end with the level";
  const std::string text = out.str();
  ASSERT_FALSE(text.empty());
  // The first newline has to be the last character. The check for empty text must come before
  // this: with no text, size() - 1 wraps round to npos, which is also what find returns, and the
  // comparison would pass.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
  const auto result = nlohmann::json::parse(text);
  EXPECT_EQ(result["level"], 0);
  EXPECT_EQ(result["result"], "complete");
  EXPECT_EQ(result["stars"], 3);
  EXPECT_EQ(result["steps"], 2);
  EXPECT_GT(result["ticks_left"].get<int>(), 0);
  EXPECT_GT(result["game_seconds"].get<double>(), 2);  // the final point's 2-s delay
}

TEST_F(AutopilotRun, RepeatsItsRunForTheSameSeed) {
  ASSERT_EQ(run(), 0);
  const std::string first = out.str();
  // Only the output and the counter are reset; the second run uses the same folder and options.
  out.str("");
  frames = 0;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(out.str(), first);
}

TEST_F(AutopilotRun, WithAGivenLengthKeepsRunningAfterTheResult) {
  // 1800 frames, half of kFrameLimit, so it is the given length that ends this run and not the
  // limit in run().
  options.frames = 30 * 60;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(frames, 30 * 60);
  EXPECT_NE(out.str().find("\"complete\""), std::string::npos);
}

TEST_F(AutopilotRun, EndsASceneWithoutALevelAsAFailure) {
  assets.writeScene("Empty", R"({"objects": [{"name": "Floor"}]})");
  options.scene = "Empty";
  ASSERT_EQ(run(), 0);
  ASSERT_LT(frames, kFrameLimit) << "the run did not end";
  const auto result = nlohmann::json::parse(out.str());
  EXPECT_EQ(result["result"], "failed");
  // -1 stands for no level here, since 0 is a real level number.
  EXPECT_EQ(result["level"], -1);
  EXPECT_EQ(result["steps"], 0);
}

TEST(AutopilotOption, IsAFlagOfTheCommandLine) {
  const char* argv[] = {"cradle", "--headless", "--autopilot"};
  ParseResult parsed = parseRunOptions(3, argv);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_TRUE(parsed.options.autopilot);
  // With a count of 1 only the program name is read, so the flag further along in the same array
  // has no effect.
  EXPECT_FALSE(parseRunOptions(1, argv).options.autopilot);
}

TEST(AutopilotOption, LeavesTheGameHookAloneWithoutIt) {
  RunOptions options;
  int calls = 0;
  std::ostringstream out;
  auto hook = withAutopilot(
      options, [&calls](Context&) { ++calls; }, out);
  TestContext ctx;
  hook(*ctx);
  EXPECT_EQ(calls, 1);
  options.autopilot = true;
  // A second hook is built because the option has changed; the counter goes on from 1, so 2 means
  // one more call of the game's hook.
  withAutopilot(
      options, [&calls](Context&) { ++calls; }, out)(*ctx);
  EXPECT_EQ(calls, 2) << "the game's hook still runs first";
  EXPECT_EQ(out.str(), "") << "no level, no result";
}

}  // namespace
}  // namespace cradle::test
