// A pop-up that hides itself a while after each showing, and the points pop-up of the house
// that shows what the score counts as it hides.

#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "game/guidance/TimedHide.h"
#include "game/runtime/GradePoints.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(TimedHideTest, HidesSecondsAfterEachShowing) {
  TestContext ctx;
  GameObject* popup = ctx.world().createObject("Popup");
  popup->addComponent<TimedHide>()->seconds = 1;
  ctx.frames(30, kFrame);
  popup->setActive(false);  // hidden early by someone else, then shown again
  popup->setActive(true);
  ctx.frames(45, kFrame);
  EXPECT_TRUE(popup->activeSelf()) << "the wait restarts with each showing";
  ctx.frames(20, kFrame);
  EXPECT_FALSE(popup->activeSelf());
}

TEST(TimedHideTest, TheHousePointsPopupPromisesWhatItScores) {
  TestContext ctx{CRADLE_ASSET_DIR};
  registerEngineTypes(ctx->types());
  registerGameTypes(ctx->types());
  installHost(*ctx, std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{}));
  ASSERT_TRUE(ctx->scenes().loadNow("GamePlay 3").empty());
  GameObject* popup = ctx.world().findPath("Canvas/PointsPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->getComponent<TimedHide>(), nullptr) << "it never stays up unscored";
  ASSERT_NE(popup->getComponent<GradePoints>(), nullptr);
  ASSERT_NE(popup->getComponent<Text>(), nullptr);
  EXPECT_EQ(popup->getComponent<Text>()->text(), "+25");
  const Text* score = ctx.world().findPath("Canvas/CompletePanel/GradeText")->getComponent<Text>();
  ctx.frames(2, kFrame);
  popup->setActive(true);
  popup->setActive(false);
  EXPECT_EQ(score->text(), "25");
}

}  // namespace
}  // namespace cradle::test
