// Scripted runs of "GamePlay 3" through the real cradle binary: the level clock running out,
// the rewarded-video revive, pause and resume, the scene buttons and a meter running out,
// each read back from the JSON Lines trace.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/CradleRun.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kScripts = fs::path(CRADLE_TEST_DATA) / ".." / "fixtures" / "level0";

// Level 0's 220 ticks of 0.7 s, the first one 1 s after the scene starts.
constexpr double kLevel0ClockSeconds = 1 + 219 * 0.7;
constexpr double kReviveSeconds = 30 * 0.7;
// Level 3's hunger meter: eight steps of 0.14, the first after 10 s, then every 14 s.
constexpr double kLevel3HungerSeconds = 10 + 7 * 14;
// One frame of --dt 0.1 either way.
constexpr double kFrame = 0.1;

using test::Played;
using test::Pred;
using test::slurp;
using test::Trace;

Pred isCall(const std::string& op) {
  return [op](const json& e) { return e["ev"] == "call" && e["op"] == op; };
}
Pred isActive(const std::string& path, bool value) {
  return [=](const json& e) {
    return e["ev"] == "active" && e["path"] == path && e["value"] == value;
  };
}
Pred isText(const std::string& path) {
  return [path](const json& e) { return e["ev"] == "text" && e["path"] == path; };
}
Pred isTimescale(double value) {
  return [value](const json& e) { return e["ev"] == "timescale" && e["value"] == value; };
}
Pred isScene() {
  return [](const json& e) { return e["ev"] == "scene"; };
}

const std::string kClock = "Canvas/HUD/Clock";
const std::string kFailedPanel = "Canvas/FailedPanel";

double at(const json& e) {
  return e["t"].get<double>();
}

class Level0ScriptedRun : public test::CradleRun {
 protected:
  Played play(const std::string& script, const std::string& extra = "--pref Level=0") const {
    return CradleRun::play("--scene 'GamePlay 3' --input '" + (kScripts / script).string() + "' " +
                           extra);
  }
};

// Each attempt: the level text dismissed, the clock run down to "0" and the failure panel; the
// failed panel's restart reloads the scene and the lose counter carries over in the
// preference file.
struct CounterCase {
  const char* name;
  const char* seed;  // extra command-line arguments
  long long afterFirst, afterSecond;
};

class Level0ClockFailure : public Level0ScriptedRun,
                           public ::testing::WithParamInterface<CounterCase> {};

TEST_P(Level0ClockFailure, FailsWhenTheClockRunsOutAndStepsTheLoseCounter) {
  const CounterCase& c = GetParam();
  Played run = play("fail_restart_fail.jsonl", std::string("--pref Level=0 ") + c.seed);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  auto firstScene = run.find(isScene());
  ASSERT_TRUE(run.found(firstScene));
  auto restart = run.find(isCall("UIManage.FailedRestart"), firstScene);
  ASSERT_TRUE(run.found(restart));
  auto secondScene = run.find(isScene(), restart);
  ASSERT_TRUE(run.found(secondScene));
  EXPECT_EQ((*secondScene)["name"], "GamePlay 3");
  EXPECT_EQ((*secondScene)["frame"], (*restart)["frame"]);

  const long long expected[] = {c.afterFirst, c.afterSecond};
  const Trace::const_iterator bounds[] = {firstScene, secondScene, run.trace.end()};
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt + 1));
    const auto begin = bounds[attempt], end = bounds[attempt + 1];
    auto start = run.find(isText(kClock), begin);
    ASSERT_TRUE(start < end);
    EXPECT_EQ((*start)["value"], "3:40");
    auto ok = run.find(isCall("UIManage.TextOK"), begin);
    auto failed = run.find(isActive(kFailedPanel, true), begin);
    ASSERT_TRUE(ok < end);
    ASSERT_TRUE(failed < end);
    EXPECT_NEAR(at(*failed) - at(*ok), kLevel0ClockSeconds, 2 * kFrame);

    // The panel shows in the frame the clock reads "0", after "0:1".
    auto zero = run.find(isText(kClock), failed);
    ASSERT_TRUE(zero < end);
    EXPECT_EQ((*zero)["value"], "0");
    EXPECT_EQ((*zero)["frame"], (*failed)["frame"]);
    auto before = run.findBefore(isText(kClock), failed);
    ASSERT_TRUE(begin < before && before < end);
    EXPECT_EQ((*before)["value"], "0:1");

    EXPECT_EQ(run.count(isActive(kFailedPanel, true), begin, end), 1);
    EXPECT_EQ(run.lastPref("Lose_Ad_Count", begin, end), expected[attempt]);
  }
  // The counter reached the preference file, where the next load reads it.
  EXPECT_EQ(json::parse(slurp(dir_ / "prefs.json"))["i"]["Lose_Ad_Count"], c.afterSecond);
}

// Four attempts in two runs, so that neither run takes long: 2, 1 from a fresh preference
// file, then 0 and back to 2 from a stored 1.
INSTANTIATE_TEST_SUITE_P(Attempts, Level0ClockFailure,
                         ::testing::Values(CounterCase{"FirstAndSecond", "", 2, 1},
                                           CounterCase{"ThirdAndFourth", "--pref Lose_Ad_Count=1",
                                                       0, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Level0ScriptedRun, RewardedVideoRevivesWithThirtyTicksOncePerAttempt) {
  Played run = play("revive_once.jsonl");
  ASSERT_EQ(run.status, 0) << run.err;

  auto failed = run.find(isActive(kFailedPanel, true));
  ASSERT_TRUE(run.found(failed));
  auto click = run.find(isCall("UIManage.ReviveClick"), failed);
  ASSERT_TRUE(run.found(click));
  auto video = run.find(
      [](const json& e) { return e["ev"] == "host" && e["method"] == "showVideo"; }, click);
  ASSERT_TRUE(run.found(video));
  EXPECT_EQ((*video)["frame"], (*click)["frame"]);

  // The desktop host completes the video 2 s of real time later; only then the reward.
  auto complete = run.find(isCall("ADManager.onVideoComplete"), video);
  ASSERT_TRUE(run.found(complete));
  EXPECT_NEAR((*complete)["rt"].get<double>() - (*video)["rt"].get<double>(), 2, kFrame);
  auto hidden = run.find(isActive(kFailedPanel, false), video);
  ASSERT_TRUE(run.found(hidden));
  EXPECT_EQ((*hidden)["frame"], (*complete)["frame"]);
  auto clock = run.find(isText(kClock), video);
  ASSERT_TRUE(run.found(clock));
  EXPECT_EQ((*clock)["value"], "0:30");
  EXPECT_EQ((*clock)["frame"], (*complete)["frame"]);
  EXPECT_EQ(run.count([](const json& e) {
    return e["ev"] == "host" && e["method"] == "UmentCollectionEvent" &&
           e["args"][0] == "levelRevive";
  }),
            1);

  // The thirty ticks run out again: the failure panel comes back without its revive button,
  // and the script's second revive click is refused.
  auto again = run.find(isActive(kFailedPanel, true), complete);
  ASSERT_TRUE(run.found(again));
  EXPECT_NEAR(at(*again) - at(*complete), kReviveSeconds, 0.7 + kFrame);
  auto noRevive = run.find(isActive(kFailedPanel + "/ReviveButton", false), complete);
  ASSERT_TRUE(run.found(noRevive));
  EXPECT_LE((*noRevive)["frame"], (*again)["frame"]);
  EXPECT_EQ(run.count(isCall("UIManage.ReviveClick")), 1);
  EXPECT_EQ(
      run.count([](const json& e) { return e["ev"] == "host" && e["method"] == "showVideo"; }), 1);
  EXPECT_NE(run.err.find("input line 3"), std::string::npos) << run.err;
  EXPECT_EQ(run.lastPref("Lose_Ad_Count", run.trace.begin(), run.trace.end()), 1);
}

TEST_F(Level0ScriptedRun, PauseStopsTheClockAndResumeRestartsIt) {
  Played run = play("pause_resume.jsonl");
  ASSERT_EQ(run.status, 0) << run.err;

  auto paused = run.find(isCall("UIManage.Paused"));
  ASSERT_TRUE(run.found(paused));
  auto panel = run.find(isActive("Canvas/PausedPanel", true), paused);
  ASSERT_TRUE(run.found(panel));
  EXPECT_EQ((*panel)["frame"], (*paused)["frame"]);
  // Time stops half a game second after the panel shows.
  auto stop = run.find(isTimescale(0), paused);
  ASSERT_TRUE(run.found(stop));
  EXPECT_NEAR(at(*stop) - at(*paused), 0.5, kFrame);
  auto resume = run.find(isCall("UIManage.Resume"), stop);
  ASSERT_TRUE(run.found(resume));
  auto go = run.find(isTimescale(1), stop);
  ASSERT_TRUE(run.found(go));
  EXPECT_EQ((*go)["frame"], (*resume)["frame"]);
  EXPECT_TRUE(run.found(run.find(isActive("Canvas/PausedPanel", false), resume)));

  // Real time runs on while game time and the clock text stand still.
  EXPECT_DOUBLE_EQ(at(*go), at(*stop));
  EXPECT_NEAR((*go)["rt"].get<double>() - (*stop)["rt"].get<double>(), 4.5, kFrame);
  EXPECT_EQ(run.count(isText(kClock), stop, go), 0);
  EXPECT_EQ(run.count(isCall("GameManager.TimeCounter"), stop, go), 0);

  // After resuming the clock counts down again from where it stood.
  auto lastBefore = run.findBefore(isText(kClock), stop);
  ASSERT_TRUE(run.found(lastBefore));
  auto nextAfter = run.find(isText(kClock), go);
  ASSERT_TRUE(run.found(nextAfter));
  EXPECT_LE(at(*nextAfter) - at(*go), 0.7 + kFrame);
  EXPECT_EQ((*lastBefore)["value"], "3:33");
  EXPECT_EQ((*nextAfter)["value"], "3:32");
}

// "Menu" is not a scene yet: home logs the failed load and the level stays loaded.
TEST_F(Level0ScriptedRun, RestartReloadsTheLevelAndHomeOpensTheMenu) {
  Played run = play("pause_restart_home.jsonl");
  ASSERT_EQ(run.status, 0) << run.err;

  auto restart = run.find(isCall("UIManage.Restart"));
  ASSERT_TRUE(run.found(restart));
  auto reload = run.find(isScene(), restart);
  ASSERT_TRUE(run.found(reload));
  EXPECT_EQ((*reload)["name"], "GamePlay 3");
  EXPECT_EQ((*reload)["frame"], (*restart)["frame"]);
  EXPECT_EQ(run.lastPref("Restart_Ad_Count", restart, reload), 2);
  // The reloaded level starts over behind its level text.
  auto text = run.find(isActive("Canvas/TextPanel", true), reload);
  ASSERT_TRUE(run.found(text));
  auto clock = run.find(isText(kClock), reload);
  ASSERT_TRUE(run.found(clock));
  EXPECT_EQ((*clock)["value"], "3:40");

  auto home = run.find(isCall("UIManage.Home"), reload);
  ASSERT_TRUE(run.found(home));
  auto menu = run.find(isScene(), home);
  ASSERT_TRUE(run.found(menu));
  EXPECT_EQ((*menu)["name"], "Menu");
  EXPECT_EQ(run.lastPref("Home_Ad_Count", home, menu), 2);
  EXPECT_EQ(run.count(isScene()), 3);
}

// Level 0 has no meters; level 3 runs a hunger meter with no task content to refill it.
TEST_F(Level0ScriptedRun, HungerRunningOutFreezesTheGameWithItsText) {
  Played run = play("meter_runs_out.jsonl", "--pref Level=3");
  ASSERT_EQ(run.status, 0) << run.err;

  auto ok = run.find(isCall("UIManage.TextOK"));
  ASSERT_TRUE(run.found(ok));
  auto empty = run.find([](const json& e) {
    return e["ev"] == "slider" && e["path"] == "Canvas/HUD/HungerSlider" && e["value"] == 0.0;
  });
  ASSERT_TRUE(run.found(empty));
  EXPECT_NEAR(at(*empty) - at(*ok), kLevel3HungerSeconds, kFrame);

  auto freeze = run.find(isTimescale(0), empty);
  ASSERT_TRUE(run.found(freeze));
  EXPECT_LE((*freeze)["frame"].get<long long>() - (*empty)["frame"].get<long long>(), 1);
  auto text = run.find(isText("Canvas/FillbarPopup/Text"), empty);
  ASSERT_TRUE(run.found(text));
  EXPECT_EQ((*text)["frame"], (*freeze)["frame"]);
  EXPECT_NE((*text)["value"].get<std::string>().find("请按时吃饭"), std::string::npos);
  auto failed = run.find(isActive(kFailedPanel, true), empty);
  ASSERT_TRUE(run.found(failed));
  EXPECT_EQ((*failed)["frame"], (*freeze)["frame"]);

  // Game time stands still from then on; a tick due in the freezing frame is the last one.
  auto nextFrame = run.find(
      [&](const json& e) { return e["frame"].get<long long>() > (*freeze)["frame"]; }, freeze);
  for (auto it = freeze; it != run.trace.end(); ++it)
    EXPECT_DOUBLE_EQ(at(*it), at(*freeze));
  EXPECT_EQ(run.count(isCall("GameManager.TimeCounter"), nextFrame, run.trace.end()), 0);
  EXPECT_EQ(run.count(isTimescale(1), freeze, run.trace.end()), 0);
  EXPECT_GT(run.trace.back()["rt"].get<double>() - (*freeze)["rt"].get<double>(), 3);
}

}  // namespace
}  // namespace cradle
