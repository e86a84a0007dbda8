// The level selection scene as shipped, pressed through its own buttons: a choice or the
// mission button while a sentence still types only stops that typing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "game/frontend/LevelManager.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

constexpr double kFrame = 1.0 / 50;

class LevelSelectionScene : public ::testing::Test {
 protected:
  // Unlock value 25 opens the levels up to 25, so the tests can press any of them, and the stored
  // level 2 is the one that types at the start. A fatal failure in here keeps the test body from
  // running, so the tests can use the pointers unchecked.
  void SetUp() override {
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    installHost(*ctx, std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{}));
    ctx->prefs().setInt("ULockLevel", 25);
    ctx->prefs().setInt("Level", 2);
    ASSERT_TRUE(ctx->scenes().loadNow("LevelSelection").empty());
    GameObject* root = find("LevelManager");
    ASSERT_NE(root, nullptr);
    manager = root->getComponent<LevelManager>();
    ASSERT_NE(manager, nullptr);
    // Both texts come from the manager's own fields, so the tests follow the wiring in the scene
    // rather than object names.
    mission = manager->MissionTxt.get();
    popUp = manager->popUpMissionTxt.get();
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(popUp, nullptr);
    // Ten frames, enough for the first characters to appear but not for the sentence to end. The
    // first test depends on both.
    seconds(0.2);
  }

  GameObject* find(const std::string& path) { return ctx.world().findPath(path); }
  // Adding 0.5 rounds to the nearest frame, as the cast alone would drop a frame when the quotient
  // lands just under a whole number.
  void seconds(double s) { ctx.frames(static_cast<int>(s / kFrame + 0.5), kFrame); }
  // Clicks the button component directly, without a pointer position, so layout and overlapping
  // objects play no part.
  void press(const std::string& path) {
    GameObject* object = find(path);
    ASSERT_NE(object, nullptr) << path;
    Button* button = object->getComponent<Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->click()) << path;
  }
  void pressLevel(int level) { press("Canvas/LevelPanel/Levels/Level" + std::to_string(level)); }
  // Long enough for any of the scene's sentences to be typed out.
  void typeOut() { seconds(200 * manager->typingSpeed); }
  const std::string& sentence(int level) const {
    return manager->sentences.at(static_cast<size_t>(level));
  }

  TestContext ctx{CRADLE_ASSET_DIR};
  LevelManager* manager = nullptr;
  Text* mission = nullptr;
  Text* popUp = nullptr;
};

TEST_F(LevelSelectionScene, AChoiceWhileTypingLeavesBothTextsEmptyAndTheNextOneTypes) {
  ASSERT_TRUE(manager->istyping) << "the stored level types at the start";
  ASSERT_FALSE(mission->text().empty());
  // This press arrives during typing: it stores level 5 and ends the typing, but starts no
  // sentence of its own.
  pressLevel(5);
  EXPECT_EQ(ctx->prefs().getInt("Level"), 5);
  typeOut();
  EXPECT_EQ(mission->text(), "");
  EXPECT_EQ(popUp->text(), "");
  EXPECT_FALSE(manager->istyping);

  // The same button again, now with nothing typing, so this time the sentence is written.
  pressLevel(5);
  typeOut();
  EXPECT_EQ(mission->text(), sentence(5));
  EXPECT_EQ(popUp->text(), "");
}

TEST_F(LevelSelectionScene, TheMissionButtonWhileTypingOnlyStopsItAndThenTypesThePopUp) {
  // Lets the stored level's sentence finish first, or the mission button would only stop it.
  typeOut();
  ASSERT_EQ(mission->text(), sentence(2));
  press("Canvas/LevelPanel/MissionButton");
  // Three typing steps put the next press in the middle of the pop-up's sentence.
  seconds(3 * manager->typingSpeed);
  ASSERT_TRUE(manager->istyping);
  ASSERT_FALSE(popUp->text().empty());

  press("Canvas/LevelPanel/MissionButton");
  typeOut();
  EXPECT_EQ(mission->text(), "");
  EXPECT_EQ(popUp->text(), "");

  // The press before it was used up by the stop, so it takes a third one to type the pop-up to its
  // end.
  press("Canvas/LevelPanel/MissionButton");
  typeOut();
  EXPECT_EQ(popUp->text(), sentence(2));
  EXPECT_EQ(mission->text(), "");
}

}  // namespace
}  // namespace cradle::test
