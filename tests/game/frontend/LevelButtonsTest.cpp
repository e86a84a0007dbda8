// The level selection as a player meets it: a locked level answers a tap with a shake and
// the lock notice, and a frame marks the level picked last.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "game/frontend/LockedLevel.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kLevels = "Canvas/LevelPanel/Levels/";

class LevelButtons : public ::testing::Test {
 protected:
  // The types are registered before the load because the scene's components are created from them.
  // The unlock value is stored first too, so the level buttons find it when they start.
  void SetUp() override {
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    installHost(*ctx, std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{}));
    ctx->prefs().setInt("ULockLevel", 1);  // levels 0 and 1 open
    ASSERT_TRUE(ctx->scenes().loadNow("LevelSelection").empty());
    ctx.frames(2, kFrame);
  }

  GameObject* find(const std::string& path) { return ctx.world().findPath(path); }
  // Clicks the middle of the object as a pointer would.
  bool tap(const std::string& path) {
    // Clicks need screen coordinates, while frame() below measures on the canvas. The path must
    // name an object with a UiRect, as nothing here checks for null.
    const UiBox box = find(path)->getComponent<UiRect>()->screenRect();
    const bool hit = ctx->ui().clickAt(box.x + box.w / 2, box.y + box.h / 2);
    ctx.frames(1, kFrame);
    return hit;
  }
  // Canvas coordinates, to be compared with the canvasRect of a button and not with the box that
  // tap() uses.
  UiBox frame() {
    return find(std::string(kLevels) + "SelectedFrame")->getComponent<UiRect>()->canvasRect();
  }
  bool frameShown() {
    return find(std::string(kLevels) + "SelectedFrame")->getComponent<Image>()->enabled();
  }

  TestContext ctx{CRADLE_ASSET_DIR};
};

TEST_F(LevelButtons, ALockedLevelShakesAndShowsTheLockNotice) {
  EXPECT_FALSE(find(std::string(kLevels) + "Level1/Lock")->activeSelf()) << "level 1 is open";
  GameObject* level = find(std::string(kLevels) + "Level5");
  const UiVec2 home = level->getComponent<UiRect>()->position();
  // The tap must land even though the level is locked, since the shake and the notice are the
  // answer to it.
  ASSERT_TRUE(tap(std::string(kLevels) + "Level5"));
  EXPECT_TRUE(find("Canvas/LevelPanel/LockNotice")->activeSelf());
  // Six frames are 0.1 s, in the middle of the shake. The 30 frames after it add 0.5 s, by when
  // the button must be back exactly where it was, and 90 more bring the total to about 2.1 s, by
  // when the notice must be gone.
  ctx.frames(6, kFrame);
  EXPECT_NE(level->getComponent<UiRect>()->position().x, home.x) << "shaking";
  ctx.frames(30, kFrame);
  EXPECT_EQ(level->getComponent<UiRect>()->position(), home) << "back in place";
  ctx.frames(90, kFrame);
  EXPECT_FALSE(find("Canvas/LevelPanel/LockNotice")->activeSelf()) << "the notice goes again";
  EXPECT_NE(ctx->prefs().getInt("Level"), 5) << "a locked level is not chosen";
}

TEST_F(LevelButtons, AFrameMarksTheLevelPickedLast) {
  EXPECT_FALSE(frameShown());
  ASSERT_TRUE(tap(std::string(kLevels) + "Level1"));
  const UiBox button = find(std::string(kLevels) + "Level1")->getComponent<UiRect>()->canvasRect();
  EXPECT_TRUE(frameShown());
  // The frame has to stick out on the left and on the right of the button it marks.
  EXPECT_LT(frame().x, button.x);
  EXPECT_GT(frame().x + frame().w, button.x + button.w);
  ASSERT_TRUE(tap("Canvas/LevelPanel/MissionButton"));
  EXPECT_TRUE(frameShown()) << "other buttons leave the choice marked";
  ASSERT_TRUE(tap(std::string(kLevels) + "Level0"));
  // The variable button still holds the box of level 1. A frame around level 1 also starts a
  // little to its left, so the margin of 50 tells a real move from the frame's border.
  EXPECT_LT(frame().x, button.x - 50) << "it moved to level 0";
}

}  // namespace
}  // namespace cradle::test
