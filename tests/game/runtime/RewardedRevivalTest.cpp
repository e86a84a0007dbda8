// Revive and speed boost through the ad layers, with the desktop host playing the videos.

#include "game/ads/ADManager.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "game/ads/ZentrixAdsManager.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "tests/game/character/WalkingMother.h"
#include "tests/game/runtime/LevelSceneFixture.h"

namespace cradle::test {
namespace {

// Plays a level with the ad scheduler and the ads manager in the scene, and checks what a reward
// grants and at which moment. startWithAds installs the host before it creates the ad objects,
// then builds and begins the level. A test then presses through ui and steps framesWithHost, which
// gives the host its turns to finish a video. Results are read back from the game manager, the
// mother's movement settings and the host's trace lines.
class RewardedRevival : public LevelScene {
 protected:
  std::shared_ptr<DesktopHost> host;

  // A level scene with the persistent ad objects, the host answering ad mode `mode`.
  void startWithAds(int level, int mode) {
    DesktopHostSettings settings;
    settings.adMode = mode;
    settings.videoDelay = 0.1;
    host = std::make_shared<DesktopHost>(*ctx, settings);
    installHost(*ctx, host);
    prepare(level);
    // Created inactive and switched on after Locale_area has been assigned, so the component
    // already holds that value when it becomes active.
    GameObject* scheduler = world().createObject("ADManager", nullptr, false);
    auto* ads = scheduler->addComponent<ADManager>();
    ASSERT_EQ(ads->type().field("Locale_area")->assign(*ads, FieldValue{1LL}), "");
    scheduler->setActive(true);
    world().createObject("ZentrixAdsManager")->addComponent<ZentrixAdsManager>();
    begin();
    play();
  }

  // The host gets its turn after every single frame, so a video can end between two frames instead
  // of after the whole batch.
  void framesWithHost(int n) {
    for (int i = 0; i < n; ++i) {
      ctx.frames(1, kFrame);
      host->betweenFrames(*ctx);
    }
  }

  // Both texts are matched as substrings of a host trace line, so an event whose name contains the
  // given name is counted too.
  int umengEvents(std::string_view name) const {
    int count = 0;
    for (const auto& line : ctx.trace.linesOf("host"))
      if (line.find("UmentCollectionEvent") != std::string::npos &&
          line.find(name) != std::string::npos)
        ++count;
    return count;
  }
};

TEST_F(RewardedRevival, VideoRevivesOnceThenTheButtonIsGone) {
  startWithAds(0, 1);
  // With no ticks left, the next frame fails the level and opens the panel that holds the revive
  // button.
  gm->timeCount = 0;
  framesWithHost(1);
  ASSERT_TRUE(failedPanel->activeSelf());

  ui->ReviveClick();
  EXPECT_EQ(gm->timeCount, 0);  // nothing until the video has been watched
  framesWithHost(10);
  EXPECT_EQ(gm->timeCount, 30);
  EXPECT_FALSE(failedPanel->activeSelf());
  EXPECT_TRUE(ui->reviveOneTime);
  EXPECT_EQ(umengEvents("levelRevive"), 1);

  gm->timeCount = 0;
  framesWithHost(1);
  EXPECT_TRUE(failedPanel->activeSelf());
  EXPECT_FALSE(reviveBtn->activeSelf());
}

TEST_F(RewardedRevival, AdsOffReviveAtOnce) {
  startWithAds(0, 0);
  gm->timeCount = 0;
  framesWithHost(1);
  // No frame runs between the press and the checks, so the ticks must be granted inside the call
  // itself.
  ui->ReviveClick();
  EXPECT_EQ(gm->timeCount, 30);
  EXPECT_EQ(umengEvents("levelRevive"), 1);
}

TEST_F(RewardedRevival, SpeedBoostLastsTwentySecondsAfterTheVideo) {
  auto* mover = addWalkingMother(world());
  startWithAds(1, 1);
  GameObject* offer = world().createObject("SpeedPanel");
  ui->speedPanel = offer;
  // Argument 0 takes the video route, so BuffTime is still 0 right after the call. Argument 1,
  // used in the next test, grants the 20 seconds at once.
  ui->videoSpeed(0);
  EXPECT_EQ(mover->movementSettings().BuffTime, 0);
  framesWithHost(10);
  // Granted during those frames, and counting down since in game time.
  EXPECT_GT(mover->movementSettings().BuffTime, 19);
  EXPECT_LT(mover->movementSettings().BuffTime, 20);
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_EQ(umengEvents("levelBuff"), 1);
}

TEST_F(RewardedRevival, FreeSpeedBoostNeedsNoVideo) {
  auto* mover = addWalkingMother(world());
  startWithAds(1, 1);
  ui->videoSpeed(1);
  EXPECT_FLOAT_EQ(mover->movementSettings().BuffTime, 20);
  EXPECT_EQ(umengEvents("freeBuff"), 1);
}

TEST_F(RewardedRevival, RestartAsksForAnInterstitialOnEveryOtherPress) {
  startWithAds(1, 1);
  // The three presses share one moment of game time, so the interval the gate asks for cannot have
  // passed between its two requests.
  ui->Restart();
  ui->Restart();
  ui->Restart();
  EXPECT_EQ(ui->num, 3);
  framesWithHost(20);
  int interstitials = 0;
  for (const auto& line : ctx.trace.linesOf("host"))
    if (line.starts_with("host method=showInsert")) ++interstitials;
  EXPECT_EQ(interstitials, 1);
  // Two requests went to the gate (presses one and three): the second is refused there.
  int refused = 0;
  for (const auto& line : ctx.logLines)
    if (line.find("==插屏间隔未到==") != std::string::npos) ++refused;
  EXPECT_EQ(refused, 1);
}

}  // namespace
}  // namespace cradle::test
