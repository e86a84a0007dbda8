// Loading: the bar that fills in real time and picks the scene from the button pressed last,
// the loader inside the gameplay scene that the Next button goes through, and the overlay
// that removes itself.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/core/LevelNumber.h"
#include "game/core/PrefKeys.h"
#include "game/frontend/LoadingSlider.h"
#include "game/frontend/loadingEnable.h"
#include "game/frontend/newLevelManagerForGameplay.h"
#include "game/runtime/UIManage.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace cradle::test {
namespace {

class Loading : public FrontEnd {
 protected:
  GameObject* panel = nullptr;
  LoadingSlider* loader = nullptr;
  Slider* bar = nullptr;

  // The loading panel as a scene holds it: hidden until a button shows it.
  void makePanel(bool myScript = false) {
    panel = make("LoadingPanel", nullptr, false);
    loader = panel->addComponent<LoadingSlider>();
    bar = make("LoadingBar", panel)->addComponent<Slider>();
    loader->loadingSlider = bar;
    loader->myScript = myScript;
  }

  // A button with that name, pressed: the user interface selects it.
  void press(const std::string& name) {
    auto* button = make(name)->addComponent<Button>();
    ASSERT_TRUE(button->click());
  }
};

TEST_F(Loading, FillsInTwoSecondsOfRealTimeWhileGameTimeStands) {
  makePanel();
  ctx->clock().setTimeScale(0);
  panel->setActive(true);
  runFor(1.0, 0.1);
  EXPECT_NEAR(bar->value(), 0.5, 0.06);
  runFor(0.8, 0.1);
  EXPECT_FALSE(loader->loadRequested());
  EXPECT_TRUE(scenesLoaded().empty());
  runFor(0.3, 0.1);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{"GamePlay 3"});
  EXPECT_EQ(ctx->clock().gameTime(), 0);
}

// A scene that cannot be loaded keeps the current one; the full bar asks once, not every frame.
TEST_F(Loading, AsksForItsSceneOnce) {
  std::filesystem::remove(stubs.dir() / "scenes" / "GamePlay 3.json");
  makePanel();
  panel->setActive(true);
  runFor(3, 0.1);
  EXPECT_TRUE(loader->loadRequested());
  EXPECT_TRUE(scenesLoaded().empty());
  EXPECT_EQ(ctx.errors.size(), 1u);
}

TEST_F(Loading, AHiddenPanelDoesNotFill) {
  makePanel();
  runFor(3, 0.1);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_TRUE(scenesLoaded().empty());
}

struct DestinationCase {
  const char* name;
  const char* pressed;  // nullptr: nothing selected
  int level;
  bool myScript;
  const char* scene;
};

class LoadingDestination : public Loading, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(LoadingDestination, FollowsTheButtonPressedLast) {
  const DestinationCase& c = GetParam();
  prefs().setInt(prefkey::kLevel, c.level);
  makePanel(c.myScript);
  if (c.pressed) press(c.pressed);
  panel->setActive(true);
  runFor(2.2, 0.1);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{c.scene});
}

INSTANTIATE_TEST_SUITE_P(
    Pressed, LoadingDestination,
    ::testing::Values(DestinationCase{"PlayButton", "PlayButton", 3, false, "GamePlay 3"},
                      DestinationCase{"NothingSelected", nullptr, 0, false, "GamePlay 3"},
                      DestinationCase{"SurvivalButton", "SurvivalMode", 25, false, "SurvivalMode"},
                      DestinationCase{"BackButton", "BackBtn", 4, false, "Menu"},
                      DestinationCase{"AlwaysTheLevel", "BackBtn", 4, true, "GamePlay 3"},
                      // A stored survival level opens its own scene, not the story scene.
                      DestinationCase{"StoredSurvivalLevel", "PlayButton", 25, false,
                                      "SurvivalMode"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Loading, RemembersTheSelectionMadeWhileFilling) {
  makePanel();
  panel->setActive(true);
  runFor(1, 0.1);
  press("BackBtn");
  runFor(1.2, 0.1);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{"Menu"});
}

class InLevelLoader : public Loading {
 protected:
  GameObject* completePanel = nullptr;
  newLevelManagerForGameplay* levelLoader = nullptr;

  void makeLoader() {
    makePanel();
    completePanel = make("CompletePanel");
    GameObject* object = make("LevelLoader", nullptr, false);
    levelLoader = object->addComponent<newLevelManagerForGameplay>();
    levelLoader->levelPanel = completePanel;
    levelLoader->loadingPanel = panel;
    object->setActive(true);
  }
};

TEST_F(InLevelLoader, PlaysOnlyAfterLevel) {
  makeLoader();
  levelLoader->play();
  EXPECT_FALSE(panel->activeSelf());
  prefs().setInt(prefkey::kLevel, 6);
  levelLoader->Level();
  EXPECT_EQ(prefs().getInt(prefkey::kLevel), 6);
  levelLoader->play();
  EXPECT_FALSE(completePanel->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
}

// A scene loaded from a paused one runs again; an interface starting after the loader then
// holds the level behind its text panel.
TEST_F(InLevelLoader, RestartsTimeThatTheInterfaceThenHolds) {
  ctx->clock().setTimeScale(0);
  makeLoader();
  ctx.frames(1, kFrame);
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  GameObject* canvas = make("Canvas", nullptr, false);
  canvas->addComponent<UIManage>();
  canvas->setActive(true);
  ctx.frames(1, kFrame);
  EXPECT_EQ(ctx->clock().timeScale(), 0);
}

struct NextCase {
  int level;
  int storedAfter;
  const char* scene;
};

class NextThroughTheLoader : public InLevelLoader,
                             public ::testing::WithParamInterface<NextCase> {};

// The completion panel's Next finds the scene's loader without a reference set on the
// interface, and the bar then loads the next level.
TEST_P(NextThroughTheLoader, ShowsTheLoadingPanelAndLoadsTheNextLevel) {
  const NextCase& c = GetParam();
  prefs().setInt(prefkey::kLevel, c.level);
  makeLoader();
  GameObject* canvas = make("Canvas", nullptr, false);
  auto* ui = canvas->addComponent<UIManage>();
  canvas->setActive(true);
  ctx.frames(1, kFrame);
  press("NextButton");
  ui->Next();
  EXPECT_EQ(prefs().getInt(prefkey::kLevel), c.storedAfter);
  EXPECT_EQ(panel->activeSelf(), c.storedAfter <= kLastStoryLevel);
  runFor(2.2, 0.1);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{c.scene});
}

INSTANTIATE_TEST_SUITE_P(Levels, NextThroughTheLoader,
                         ::testing::Values(NextCase{0, 1, "GamePlay 3"},
                                           NextCase{23, 24, "GamePlay 3"},
                                           NextCase{24, 25, "SurvivalMode"}),
                         [](const auto& p) { return "From" + std::to_string(p.param.level); });

TEST_F(InLevelLoader, BackGoesToTheMenu) {
  makeLoader();
  levelLoader->BackBtn();
  ctx.frames(1, kFrame);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{"Menu"});
}

TEST_F(FrontEnd, LoadingOverlayRemovesItselfAfterTwoRealSecondsEvenWhileTimeStands) {
  ctx->clock().setTimeScale(0);
  GameObject* overlay = make("LoadingOverlay", nullptr, false);
  overlay->addComponent<loadingEnable>();
  overlay->setActive(true);
  runFor(1.9, 0.1);
  EXPECT_TRUE(overlay->activeSelf());
  runFor(0.2, 0.1);
  EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
}  // namespace cradle::test
