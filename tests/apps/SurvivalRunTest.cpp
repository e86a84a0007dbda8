// The survival level through the real cradle binary, read back from the JSON Lines trace: the
// autopilot playing its whole chain, an idle run failing on a meter, a run with the meters
// kept full failing at the deadline and revived, and the ways into the scene and back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/CradleRun.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::click;
using test::kQuit;
using test::message;
using test::Played;
using test::Pred;
using test::Step;

constexpr int kSteps = 109;
constexpr int kDeadline = 3000;
constexpr int kRaisedInAll = 760;
constexpr int kReviveTicks = 30;
// The steps inside the milk dispenser, which its own advance passes.
const std::set<int> kDispenserSteps = {2, 43, 68};
// One frame of --dt 0.1 either way.
constexpr double kFrame = 0.1;

const std::string kClock = "Canvas/HUD/Clock";
const std::string kFailedPanel = "Canvas/FailedPanel";
const std::string kTexts = "Canvas/TextPanel/LevelTexts/";

Pred is(const std::string& ev) {
  return [ev](const json& e) { return e.value("ev", "") == ev; };
}
Pred isCall(const std::string& op) {
  return [op](const json& e) { return e.value("ev", "") == "call" && e["op"] == op; };
}
Pred isActive(const std::string& path, bool value) {
  return [=](const json& e) {
    return e.value("ev", "") == "active" && e["path"] == path && e["value"] == value;
  };
}
Pred isScene(const std::string& name) {
  return [name](const json& e) { return e.value("ev", "") == "scene" && e["name"] == name; };
}
Pred isText(const std::string& path) {
  return [path](const json& e) { return e.value("ev", "") == "text" && e["path"] == path; };
}
Pred isTimescale(double value) {
  return [value](const json& e) { return e.value("ev", "") == "timescale" && e["value"] == value; };
}

double at(const json& e) {
  return e["t"].get<double>();
}

// "m:s" back to ticks.
int ticksOf(const std::string& clock) {
  const auto colon = clock.find(':');
  return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

class SurvivalRun : public test::CradleRun {
 protected:
  Played playLevel(const std::vector<Step>& steps) const {
    return playSteps(steps, "--scene SurvivalMode --pref Level=25");
  }
};

// The level runs of tests/levels play level 25 in "GamePlay 3" at three frame times; this one
// plays it in its own scene and reads the clock and the deadline from the trace.
TEST_F(SurvivalRun, AutopilotPlaysEveryStepBeforeTheGrowingDeadline) {
  const Played run = play("--dt 0.0166667 --autopilot --scene SurvivalMode --pref Level=25");
  ASSERT_EQ(run.status, 0) << run.err;
  auto result = run.find([](const json& e) { return e.contains("result"); });
  ASSERT_TRUE(run.found(result)) << "no result line";
  EXPECT_EQ((*result)["result"], "complete");
  EXPECT_EQ((*result)["stars"], 3);
  EXPECT_EQ((*result)["steps"], kSteps);

  // The clock counts up from 0 and never goes back.
  int last = -1, readings = 0;
  for (const json& e : run.trace) {
    if (!isText(kClock)(e)) continue;
    const int ticks = ticksOf(e["value"]);
    EXPECT_GE(ticks, last) << e.dump();
    last = ticks;
    ++readings;
  }
  EXPECT_GT(last, 100);
  EXPECT_GT(readings, 100);

  // The deadline starts at 3000 and every raise lands on it: 760 ticks in all.
  auto first = run.find(is("deadline"));
  ASSERT_TRUE(run.found(first));
  EXPECT_EQ((*first)["value"], kDeadline);
  int deadline = kDeadline, raises = 0;
  for (auto it = std::next(first); it != run.trace.end(); ++it) {
    if ((*it).value("ev", "") != "deadline") continue;
    EXPECT_GT((*it)["by"].get<int>(), 0);
    deadline += (*it)["by"].get<int>();
    EXPECT_EQ((*it)["value"], deadline);
    ++raises;
  }
  EXPECT_EQ(deadline, kDeadline + kRaisedInAll);
  EXPECT_EQ(raises, 27);

  // Every step ran, except those inside the dispenser, whose own advance passed them.
  std::set<int> ran;
  for (const json& e : run.trace)
    if (e.value("ev", "") == "task" && e["level"] == 25) ran.insert(e["step"].get<int>());
  for (int step = 0; step < kSteps; ++step) {
    if (!kDispenserSteps.count(step)) {
      EXPECT_TRUE(ran.count(step)) << "step " << step;
      continue;
    }
    EXPECT_FALSE(ran.count(step)) << "step " << step;
    auto into = run.find(
        [step](const json& e) { return e.value("ev", "") == "chain" && e["counter"] == step; });
    auto past = run.find(
        [step](const json& e) { return e.value("ev", "") == "chain" && e["counter"] == step + 1; },
        into);
    ASSERT_TRUE(run.found(past)) << "step " << step;
    EXPECT_GT(run.count(
                  [](const json& e) {
                    return e.value("ev", "") == "call" &&
                           e["path"] == "House/Kitchen/MilkDispenser";
                  },
                  into, past),
              0)
        << "step " << step;
  }
}

// Hunger goes first: six steps of 0.18 (frame time 0.1 + 0.08), 10 s and then every 45 s.
TEST_F(SurvivalRun, IdleFailsWhenTheHungerMeterRunsOut) {
  const Played run = playLevel({{0.2, click("Canvas/TextPanel/OKButton")}, {250, kQuit}});
  ASSERT_EQ(run.status, 0) << run.err;
  auto ok = run.find(isCall("UIManage.TextOK"));
  ASSERT_TRUE(run.found(ok));
  auto failed = run.find(isActive(kFailedPanel, true), ok);
  ASSERT_TRUE(run.found(failed));
  EXPECT_NEAR(at(*failed) - at(*ok), 10 + 5 * 45, kFrame);
  auto text = run.find(isText("Canvas/FillbarPopup/Text"), ok);
  ASSERT_TRUE(run.found(text));
  EXPECT_NE((*text)["value"].get<std::string>().find("请按时吃饭"), std::string::npos);
  EXPECT_TRUE(run.found(run.find(isTimescale(0), failed)));
  EXPECT_EQ(run.count(isActive(kFailedPanel, true)), 1);
}

// A copy of the game's assets whose survival scene starts its clock at `ticks` (the level
// keeps the scene's starting value), so a run reaches the deadline in a minute of game time.
fs::path assetsWithClockAt(const fs::path& dir, int ticks) {
  const fs::path assets = dir / "assets";
  fs::copy(CRADLE_ASSET_DIR, assets, fs::copy_options::recursive);
  const fs::path scene = assets / "scenes" / "SurvivalMode.json";
  json doc = json::parse(test::slurp(scene));
  for (json& o : doc["objects"])
    if (o["name"] == "GameManager")
      for (json& c : o["components"])
        if (c["type"] == "GameManager") c["timeCount"] = ticks;
  std::ofstream(scene) << doc.dump();
  return assets;
}

// With hunger, toilet and coffee refilled through host messages, the clock reaches the
// deadline: the failure panel shows at tick 3000, and a revive moves the deadline 30 ticks on.
TEST_F(SurvivalRun, MetersKeptFullFailAtTheDeadlineAndARevivePutsItOff) {
  constexpr int kStart = kDeadline - 90;
  std::vector<Step> steps = {{0.2, click("Canvas/TextPanel/OKButton")}};
  for (double t = 9; t < 100; t += 9)
    for (const char* op : {"IncreaseHungerSlider", "LowToiletSlider", "IncreasecoffeeSlider"})
      steps.push_back({t, message("GameManager", op)});
  steps.push_back({70, click(kFailedPanel + "/ReviveButton")});
  steps.push_back({100, kQuit});
  std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
  const Played run = playSteps(steps, "--scene SurvivalMode --pref Level=25 --assets " +
                                          assetsWithClockAt(dir_, kStart).string());
  ASSERT_EQ(run.status, 0) << run.err;
  auto start = run.find(isText(kClock));
  ASSERT_TRUE(run.found(start));
  EXPECT_EQ(ticksOf((*start)["value"]), kStart);
  auto slider = run.find(is("slider"));
  ASSERT_TRUE(run.found(slider)) << "the meters ran";

  auto failed = run.find(isActive(kFailedPanel, true));
  ASSERT_TRUE(run.found(failed));
  // The panel shows in the frame the clock reaches the deadline.
  auto clock = run.find(isText(kClock), failed);
  ASSERT_TRUE(run.found(clock));
  EXPECT_EQ((*clock)["frame"], (*failed)["frame"]);
  EXPECT_EQ(ticksOf((*clock)["value"]), kDeadline);
  EXPECT_FALSE(run.found(run.find(isText("Canvas/FillbarPopup/Text")))) << "no meter ran out";

  auto revived = run.find(is("deadline"), failed);
  ASSERT_TRUE(run.found(revived));
  EXPECT_EQ((*revived)["by"], kReviveTicks);
  EXPECT_EQ((*revived)["value"], kDeadline + kReviveTicks);
  auto hidden = run.find(isActive(kFailedPanel, false), failed);
  ASSERT_TRUE(run.found(hidden));
  auto again = run.find(isActive(kFailedPanel, true), hidden);
  ASSERT_TRUE(run.found(again));
  auto clockAgain = run.find(isText(kClock), again);
  ASSERT_TRUE(run.found(clockAgain));
  EXPECT_EQ((*clockAgain)["frame"], (*again)["frame"]);
  EXPECT_EQ(ticksOf((*clockAgain)["value"]), kDeadline + kReviveTicks);
}

// The survival level loaded after `from` starts behind its own text panel: entry 23 (the
// intro) and entry 25 (its heading), with time stopped until OK; the clock then counts up.
// A scene's first objects may be enabled before its "scene" event, so the search starts at
// the press that loaded it.
void expectStartsBehindItsText(const Played& run, test::Trace::const_iterator from) {
  auto scene = run.find(isScene("SurvivalMode"), from);
  ASSERT_TRUE(run.found(scene));
  auto panel = run.find(isActive("Canvas/TextPanel", true), from);
  ASSERT_TRUE(run.found(panel));
  EXPECT_LE(std::abs((*panel)["frame"].get<long long>() - (*scene)["frame"].get<long long>()), 1);
  EXPECT_TRUE(run.found(run.find(isActive(kTexts + "Level23", true), from)));
  EXPECT_TRUE(run.found(run.find(isActive(kTexts + "Level25", true), from)));
  auto ok = run.find(isCall("UIManage.TextOK"), scene);
  ASSERT_TRUE(run.found(ok));
  auto stopped = run.findBefore(is("timescale"), ok);
  ASSERT_TRUE(run.found(stopped));
  EXPECT_EQ((*stopped)["value"], 0);
  EXPECT_EQ(run.count(isCall("GameManager.Timer"), scene, ok), 0);
  auto tick = run.find(isText(kClock), ok);
  ASSERT_TRUE(run.found(tick));
  EXPECT_EQ((*tick)["value"], "0:1");
}

// A press in a scene whose time the pause had stopped loads the survival scene: its loader
// lets time run, and its text panel stops it again in that same frame.
void expectRunsAgainThenHolds(const Played& run, test::Trace::const_iterator press) {
  auto stopped = run.findBefore(is("timescale"), press);
  ASSERT_TRUE(run.found(stopped));
  EXPECT_EQ((*stopped)["value"], 0) << "the pause stopped time";
  auto scene = run.find(isScene("SurvivalMode"), press);
  ASSERT_TRUE(run.found(scene));
  auto runs = run.find(isTimescale(1), press);
  ASSERT_TRUE(run.found(runs));
  auto held = run.find(isTimescale(0), runs);
  ASSERT_TRUE(run.found(held));
  EXPECT_EQ((*runs)["frame"], (*held)["frame"]);
  EXPECT_LE(std::abs((*held)["frame"].get<long long>() - (*scene)["frame"].get<long long>()), 1);
}

struct EntryCase {
  const char* name;
  const char* args;
  std::vector<Step> steps;  // up to the press that opens the survival scene
  const char* opener;       // the operation of that press
  bool fromPause;           // pressed while the pause had stopped time
};

class SurvivalRoute : public SurvivalRun, public ::testing::WithParamInterface<EntryCase> {};

// The menu's survival button, the selection's survival entry and Next on a completed (and
// then paused) level 24 open "SurvivalMode" behind its text panel; a restart from the paused
// survival level reloads it the same way.
TEST_P(SurvivalRoute, OpensTheSurvivalSceneAndRestartReloadsIt) {
  const EntryCase& c = GetParam();
  std::vector<Step> steps = c.steps;
  for (const Step& s : std::vector<Step>{{5.0, click("Canvas/TextPanel/OKButton")},
                                         {8.0, click("Canvas/HUD/PauseButton")},
                                         {10.0, click("Canvas/PausedPanel/RestartButton")},
                                         {12.0, click("Canvas/TextPanel/OKButton")},
                                         {14.0, kQuit}})
    steps.push_back(s);
  const Played run = playSteps(steps, c.args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("input line"), std::string::npos) << run.err;

  auto opened = run.find(isCall(c.opener));
  ASSERT_TRUE(run.found(opened));
  if (c.fromPause) expectRunsAgainThenHolds(run, opened);
  expectStartsBehindItsText(run, opened);
  auto restart = run.find(isCall("UIManage.Restart"), opened);
  ASSERT_TRUE(run.found(restart));
  expectRunsAgainThenHolds(run, restart);
  expectStartsBehindItsText(run, restart);
  EXPECT_EQ(run.count(isScene("SurvivalMode")), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, SurvivalRoute,
    ::testing::Values(EntryCase{"MenuButton",
                                "--scene Menu --pref ULockLevel=3",
                                {{0.5, click("Canvas/MenuPanel/SurvivalMode")}},
                                "SurvivalModeManagerScrit.Level",
                                false},
                      EntryCase{"SelectionEntry",
                                "--scene LevelSelection --pref ULockLevel=25",
                                {{0.5, click("Canvas/LevelPanel/Levels/Level25")},
                                 {1.0, click("Canvas/LevelPanel/PlayButton")}},
                                "LevelManager.play",
                                false},
                      EntryCase{"NextAfterPausedLevel24",
                                "--scene 'GamePlay 3' --pref Level=24 --pref ULockLevel=24",
                                {{0.2, click("Canvas/TextPanel/OKButton")},
                                 {0.5, message("Mother", "completPanel")},
                                 {1.5, click("Canvas/HUD/PauseButton")},
                                 {3.0, click("Canvas/CompletePanel/NextButton")}},
                                "UIManage.Next",
                                true}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct SceneCase {
  const char* scene;
  bool offersSpeed;
};

class SurvivalScenes : public SurvivalRun, public ::testing::WithParamInterface<SceneCase> {};

// Walking into the first point: with this seed the draw offers the speed boost, which only
// the survival scene shows, and which can be turned down. Both scenes complete the level
// without a Next, as there is no level after it.
TEST_P(SurvivalScenes, OffersSpeedOnlyInTheSurvivalSceneAndCompletesWithoutNext) {
  const Played run =
      playSteps({{0.2, click("Canvas/TextPanel/OKButton")},
                 {0.3, R"("do": "axis", "name": "Vertical", "value": 1)"},
                 {2.5, R"("do": "axis", "name": "Vertical", "value": 0)"},
                 {3.0, click("Canvas/SpeedPanel/NoThanksButton")},
                 {3.5, message("Mother", "completPanel")},
                 {4.5, kQuit}},
                std::string("--seed 2 --pref Level=25 --scene '") + GetParam().scene + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(run.found(
      run.find([](const json& e) { return e.value("ev", "") == "task" && e["step"] == 0; })));

  auto offer = run.find(isActive("Canvas/SpeedPanel", true));
  ASSERT_EQ(run.found(offer), GetParam().offersSpeed);
  if (GetParam().offersSpeed) {
    auto declined = run.find(isActive("Canvas/SpeedPanel", false), offer);
    ASSERT_TRUE(run.found(declined));
    EXPECT_EQ(
        run.count(
            [](const json& e) { return e.value("ev", "") == "host" && e["method"] == "showVideo"; },
            offer, declined),
        0);
  } else {
    EXPECT_NE(run.err.find("input line 4"), std::string::npos) << "no offer to decline";
  }

  EXPECT_TRUE(run.found(run.find(isActive("Canvas/CompletePanel/NextButton", false))));
  auto complete = run.find(isActive("Canvas/CompletePanel", true));
  ASSERT_TRUE(run.found(complete));
  EXPECT_FALSE(run.found(run.find(isActive("Canvas/CompletePanel/NextButton", true))));
  for (int star = 1; star <= 3; ++star)
    EXPECT_TRUE(run.found(
        run.find(isActive("Canvas/CompletePanel/Stars/Star" + std::to_string(star), true))));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SurvivalScenes,
                         ::testing::Values(SceneCase{"SurvivalMode", true},
                                           SceneCase{"GamePlay 3", false}),
                         [](const auto& tested) {
                           return tested.param.offersSpeed ? "Survival" : "GamePlay";
                         });

}  // namespace
}  // namespace cradle
