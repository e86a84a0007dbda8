// The front end through the real cradle binary with scripted button presses, read back from
// the JSON Lines trace: the walk from the first scene to a level and back home, and the
// locks a fresh installation shows. A level's completion arrives as a message to the mother's
// task-point counter (as at the final point), standing in for the walk through the level.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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

Pred isScene(const std::string& name) {
  return [name](const json& e) { return e["ev"] == "scene" && e["name"] == name; };
}
Pred isActive(const std::string& path, bool value) {
  return [=](const json& e) {
    return e["ev"] == "active" && e["path"] == path && e["value"] == value;
  };
}
Pred isPref(const std::string& key, long long value) {
  return [=](const json& e) { return e["ev"] == "pref" && e["key"] == key && e["value"] == value; };
}

using FrontEndRun = test::CradleRun;

TEST_F(FrontEndRun, WalksFromTheSplashToALevelAndBackHome) {
  Played run = playSteps({
      {5.5, click("Canvas/MenuPanel/SettingButton")},
      {5.7, click("Canvas/SettingPanel/MusicOffButton")},
      {5.9, click("Canvas/SettingPanel/MusicOnButton")},
      {6.1, click("Canvas/SettingPanel/BackButton")},
      {6.5, click("Canvas/MenuPanel/PlayButton")},
      {7.5, click("Canvas/LevelPanel/Levels/Level0")},
      {8.0, click("Canvas/LevelPanel/PlayButton")},
      {11.0, click("Canvas/TextPanel/OKButton")},
      {12.0, message("Mother", "completPanel")},
      {13.0, click("Canvas/CompletePanel/NextButton")},
      {17.0, click("Canvas/HUD/PauseButton")},
      {18.0, click("Canvas/PausedPanel/HomeButton")},
      {19.5, kQuit},
  });
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("input line"), std::string::npos) << run.err;

  const std::vector<std::string> expected = {"Menu", "LevelSelection", "GamePlay 3", "GamePlay 3",
                                             "Menu"};
  std::vector<std::string> scenes = run.scenes();
  scenes.erase(std::remove(scenes.begin(), scenes.end(), "Splash"), scenes.end());
  EXPECT_EQ(scenes, expected);

  // The splash hands over after 5 s; the first run writes both sound switches on.
  auto menu = run.find(isScene("Menu"));
  ASSERT_TRUE(run.found(menu));
  EXPECT_NEAR((*menu)["t"].get<double>(), 5, 0.15);
  for (const char* key : {"Music", "Sound"}) {
    auto on = run.find(isPref(key, 1));
    ASSERT_TRUE(run.found(on)) << key;
    EXPECT_LE((*on)["frame"], (*menu)["frame"]);
  }
  EXPECT_TRUE(run.found(run.find(isPref("addrun", 0), menu)));
  auto musicOff = run.find(isPref("Music", 0), menu);
  ASSERT_TRUE(run.found(musicOff));
  EXPECT_TRUE(run.found(run.find(isPref("Music", 1), musicOff)));

  // The selection opens level 0 only, counts the rate prompt down and stores the choice.
  auto selection = run.find(isScene("LevelSelection"), menu);
  ASSERT_TRUE(run.found(selection));
  EXPECT_TRUE(run.found(run.find(isPref("ULockLevel", 0), selection)));
  EXPECT_TRUE(run.found(run.find(isPref("rateUs", 2), selection)));
  EXPECT_TRUE(run.found(run.find(isPref("Level", 0), selection)));
  EXPECT_TRUE(run.found(run.find(isActive("Canvas/LevelPanel/Levels/Level0/Lock", false))));
  EXPECT_FALSE(run.found(run.find(isActive("Canvas/LevelPanel/Levels/Level1/Lock", false))));

  // The loading bar takes 2 s of real time from the play button to the level.
  auto loading = run.find(isActive("Canvas/LoadingPanel", true), selection);
  ASSERT_TRUE(run.found(loading));
  auto level = run.find(isScene("GamePlay 3"), loading);
  ASSERT_TRUE(run.found(level));
  EXPECT_NEAR((*level)["rt"].get<double>() - (*loading)["rt"].get<double>(), 2, 0.15);

  // Completion unlocks level 1, Next plays it, and home returns to the menu.
  auto unlocked = run.find(isPref("ULockLevel", 1), level);
  ASSERT_TRUE(run.found(unlocked));
  auto next = run.find(isPref("Level", 1), unlocked);
  ASSERT_TRUE(run.found(next));
  auto nextLevel = run.find(isScene("GamePlay 3"), next);
  ASSERT_TRUE(run.found(nextLevel));
  EXPECT_TRUE(run.found(run.find(isScene("Menu"), nextLevel)));
}

TEST_F(FrontEndRun, FreshInstallationLocksTheSurvivalModeAndAllButLevelZero) {
  Played run = playSteps(
      {
          {0.5, click("Canvas/MenuPanel/SurvivalMode")},
          {1.0, click("Canvas/LockedPopup/CloseButton")},
          {1.5, click("Canvas/MenuPanel/PlayButton")},
          {2.5, click("Canvas/LevelPanel/Levels/Level1")},
          {3.0, click("Canvas/LevelPanel/Levels/Level0")},
          {3.5, kQuit},
      },
      "--scene Menu");
  ASSERT_EQ(run.status, 0) << run.err;

  auto popup = run.find(isActive("Canvas/LockedPopup", true));
  ASSERT_TRUE(run.found(popup));
  EXPECT_TRUE(run.found(run.find(isActive("Canvas/LockedPopup", false), popup)));
  EXPECT_FALSE(run.found(run.find(isScene("SurvivalMode"))));
  EXPECT_FALSE(run.found(run.find(isPref("Level", 25))));

  // Level 1's button refuses the press; level 0's takes it.
  EXPECT_NE(run.err.find("input line 4: the button at 'Canvas/LevelPanel/Levels/Level1' cannot "
                         "be clicked now"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("input line 5"), std::string::npos) << run.err;
  EXPECT_TRUE(run.found(run.find([](const json& e) {
    return e["ev"] == "call" && e["op"] == "LevelManager.Level" && e["path"] == "LevelManager";
  })));
}

TEST_F(FrontEndRun, CompletingLevelTwoOpensTheSurvivalMode) {
  Played run = playSteps(
      {
          {0.5, click("Canvas/TextPanel/OKButton")},
          {1.0, message("Mother", "completPanel")},
          {2.0, click("Canvas/CompletePanel/HomeButton")},
          {3.0, click("Canvas/MenuPanel/SurvivalMode")},
          {6.0, kQuit},
      },
      "--scene 'GamePlay 3' --pref Level=2 --pref ULockLevel=2");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("input line"), std::string::npos) << run.err;

  auto unlocked = run.find(isPref("ULockLevel", 3));
  ASSERT_TRUE(run.found(unlocked));
  auto menu = run.find(isScene("Menu"), unlocked);
  ASSERT_TRUE(run.found(menu));
  // The menu's objects are enabled while the scene is built, before its "scene" event.
  auto lockHidden = run.find(isActive("Canvas/MenuPanel/SurvivalMode/LockImage", false), unlocked);
  ASSERT_TRUE(run.found(lockHidden));
  EXPECT_EQ((*lockHidden)["frame"], (*menu)["frame"]);
  EXPECT_FALSE(run.found(run.find(isActive("Canvas/LockedPopup", true), menu)));
  auto chosen = run.find(isPref("Level", 25), menu);
  ASSERT_TRUE(run.found(chosen));
  auto survival = run.find(isScene("SurvivalMode"), chosen);
  ASSERT_TRUE(run.found(survival));
  EXPECT_NEAR((*survival)["rt"].get<double>() - (*chosen)["rt"].get<double>(), 2, 0.15);
}

}  // namespace
}  // namespace cradle
