// The publisher layer: package kinds, rewards reported through it, analytics events, and
// its "MobileController" object.

#include <climits>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/MessageQueue.h"
#include "game/ads/IronSource.h"
#include "game/ads/ZentrixAdsManager.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "game/runtime/UIManage.h"
#include "tests/game/ads/AdFixture.h"
#include "tests/game/character/WalkingMother.h"

namespace cradle::test {
namespace {

class Publisher : public AdFixture {
 protected:
  // Null until start() has run; the world owns the component.
  ZentrixAdsManager* publisher = nullptr;

  void start(DesktopHostSettings settings = {}) {
    // The host must be installed before the publisher exists, because the publisher asks it for
    // package and channel while starting.
    useHost(std::move(settings));
    publisher = ctx.world().createObject("ZentrixAdsManager")->addComponent<ZentrixAdsManager>();
    frames(1, 0.1);  // the package and channel answers arrive
  }
  // The count lives in the preferences, so it starts from 0 in a fresh context and tests can
  // preset it.
  int videoCount() { return ctx->prefs().getInt("观看次视频"); }
};

struct PackageCase {
  const char* name;
  std::string answer;
  PackageType expected;
  size_t splashes;
  size_t bannersAfterTwoMinutes;
  friend void PrintTo(const PackageCase& c, std::ostream* os) { *os << c.name; }
};

// Only the AD answer brings ads. Its banners come once a minute with the first after a full
// minute, so two minutes give 2 and not 3.
const PackageCase kPackageCases[] = {
    {"AdShowsSplashAndMinuteBanners", "AD", PackageType::AD, 1, 2},
    {"WhiteShowsNothing", "WHITE", PackageType::WHITE, 0, 0},
    {"UnionShowsNothing", "UNION", PackageType::UNION, 0, 0},
};

class PackageKinds : public Publisher, public ::testing::WithParamInterface<PackageCase> {};

TEST_P(PackageKinds, AnswerDecidesSplashAndBanners) {
  const PackageCase& c = GetParam();
  DesktopHostSettings settings;
  settings.packageType = c.answer;
  settings.channel = "store";
  start(settings);
  EXPECT_EQ(publisher->packageType(), c.expected);
  EXPECT_EQ(publisher->channelID(), "store");
  EXPECT_EQ(hostCalls("CallSplashAd").size(), c.splashes);
  // 400 frames of 0.3 s. Small steps let the repetition reach each of its minutes in turn instead
  // of jumping over both at once.
  frames(400, 0.3);  // 120 s of game time
  EXPECT_EQ(hostCalls("CallBannerAd").size(), c.bannersAfterTwoMinutes);
}

INSTANTIATE_TEST_SUITE_P(Table, PackageKinds, ::testing::ValuesIn(kPackageCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Publisher, UnknownPackageTextCountsAsWhite) {
  start();
  // The default host answers as an AD package, so WHITE is the result of this call and not a value
  // left from the start.
  publisher->CallBackPackageType("GOLD");
  EXPECT_EQ(publisher->packageType(), PackageType::WHITE);
}

TEST_F(Publisher, SecondCopyIsDestroyedButAsksTheHostAgain) {
  start();
  // A Ref turns false when its component is destroyed, whereas a raw pointer would dangle and
  // could not be tested.
  Ref<ZentrixAdsManager> copy =
      ctx.world().createObject("ZentrixAdsManager")->addComponent<ZentrixAdsManager>();
  frames(1, 0.1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(ZentrixAdsManager::instance(*ctx), publisher);
  // The copy sends its question before it goes, and the answer reaches the surviving publisher,
  // which therefore shows a second splash.
  EXPECT_EQ(hostCalls("CallPackageType").size(), 2u);
  EXPECT_EQ(hostCalls("CallSplashAd").size(), 2u);
  frames(200, 0.3);  // a minute: both answers started a banner repetition
  EXPECT_EQ(hostCalls("CallBannerAd").size(), 2u);
}

TEST_F(Publisher, MobileControllerIsMadeOnceAndRestoresSound) {
  start();
  GameObject* events = ctx.world().find("MobileController");
  ASSERT_NE(events, nullptr);
  EXPECT_NE(events->getComponent<IronSourceEvents>(), nullptr);
  // Finding the same pointer after the scene is unloaded shows that the object outlives scenes and
  // is not made anew.
  ctx.world().unloadScene();
  EXPECT_EQ(ctx.world().find("MobileController"), events);

  ctx->audio().setPaused(true);
  // Posted by object name, as the host would do it, so a frame has to pass before the message is
  // delivered and sound returns.
  ctx->messages().post("MobileController", "CallBackVedioRewardAdCode", "close");
  frames(1, 0.1);
  EXPECT_FALSE(ctx->audio().paused());
}

TEST_F(Publisher, RewardedVideoOnlyInAnAdPackage) {
  DesktopHostSettings settings;
  settings.packageType = "WHITE";
  start(settings);
  // The request is logged whatever the package, but in a WHITE one it stops before the host. The
  // full-screen ad below is not held back in this way.
  publisher->showRewardedVideoAd(static_cast<int>(VedioRewardAdRewardType::LevelBuff));
  EXPECT_TRUE(logged("激励:LevelBuff"));
  EXPECT_TRUE(hostCalls("CallVedioRewardAd").empty());
  publisher->ShowFullScreenAd(0);
  EXPECT_EQ(hostCalls("CallFullScreenAd").size(), 1u);
}

TEST_F(Publisher, SpeedBoostVideoGrantsThenReports) {
  DesktopHostSettings settings;
  // The host lacks the analytics method, so the report fails; boost, sound, time scale and count
  // must come through all the same.
  settings.missing = {"UmentCollectionEvent"};
  start(settings);
  auto* mover = addWalkingMother(ctx.world());
  frames(1, 0.1);
  publisher->showRewardedVideoAd(static_cast<int>(VedioRewardAdRewardType::FrerBuff));
  EXPECT_TRUE(ctx->audio().paused());
  // With game time stopped, the reward can arrive only if the host counts real time. It also gives
  // the later check of the time scale something to restore.
  ctx->clock().setTimeScale(0);
  // 5 x 0.5 = 2.5 s, which leaves a frame after the 2 s mark for the message to be delivered.
  frames(5, 0.5);  // the host reports the reward after 2 s of real time
  EXPECT_FLOAT_EQ(mover->movementSettings().BuffTime, 20);
  EXPECT_FALSE(ctx->audio().paused());
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  EXPECT_EQ(videoCount(), 1);
  // The failed report is logged as an error that this test expects. The message names the
  // publisher's call first and then the host method it could not find.
  ctx.expectError("host call CallUmengEvent failed: host has no method 'UmentCollectionEvent'");
}

struct RewardCase {
  const char* name;
  VedioRewardAdRewardType type;
  bool revived;
  bool boosted;
  std::string event;
  friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
};

// Each row sets both outcomes, so a reward of one kind must also leave the other kind's panel and
// state alone.
const RewardCase kRewardCases[] = {
    {"ReviveContinuesTheAttempt", VedioRewardAdRewardType::Revive, true, false, "levelRevive"},
    {"LevelBuffBoostsAndHidesTheOffer", VedioRewardAdRewardType::LevelBuff, false, true,
     "levelBuff"},
    {"FreeBuffBoostsAndHidesTheOffer", VedioRewardAdRewardType::FrerBuff, false, true, "freeBuff"},
};

class RewardTypes : public Publisher, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTypes, VideoRewardGrantsByPendingType) {
  const RewardCase& c = GetParam();
  start();
  GameObject* failedPanel = ctx.world().createObject("FailedPanel");
  GameObject* speedPanel = ctx.world().createObject("SpeedPanel");
  auto* ui = ctx.world().createObject("Canvas")->addComponent<UIManage>();
  // Both panels are assigned before the first frame. They start active, so a hidden panel below
  // can only be the work of the reward.
  ui->failedPanel = failedPanel;
  ui->speedPanel = speedPanel;
  auto* mover = addWalkingMother(ctx.world());
  frames(1, 0.1);

  publisher->showRewardedVideoAd(static_cast<int>(c.type));
  frames(5, 0.5);
  EXPECT_EQ(ui->reviveOneTime, c.revived);
  EXPECT_EQ(!failedPanel->activeSelf(), c.revived);
  // A bound just under the full 20 s, since game time runs here and part of the boost may have
  // passed by the time it is checked.
  EXPECT_EQ(mover->movementSettings().BuffTime > 19, c.boosted);
  EXPECT_EQ(!speedPanel->activeSelf(), c.boosted);
  // Compares the whole list, so a second report or one under another name would fail too. The
  // second argument is a single space.
  EXPECT_EQ(hostCalls("UmentCollectionEvent"),
            std::vector<std::string>{"host method=UmentCollectionEvent args=[" + c.event + ", ]"});
  EXPECT_EQ(videoCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, RewardTypes, ::testing::ValuesIn(kRewardCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Publisher, UnrequestedRewardOnlyCountsAndRestores) {
  start();
  ctx->clock().setTimeScale(0);
  // No video was requested, so there is no pending type to grant or report; counting and restoring
  // the time scale happen regardless.
  publisher->CallBackVideoRewardAd();
  publisher->CallBackVideoRewardAd();
  EXPECT_EQ(videoCount(), 2);
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  EXPECT_TRUE(hostCalls("UmentCollectionEvent").empty());
}

// The stored count can be anything the file held; it stops at the largest int.
TEST_F(Publisher, RewardCountStopsAtTheLargestInt) {
  start();
  // One below the limit: the first reward reaches INT_MAX and the second must stay there, as
  // adding 1 would overflow a signed int, which is undefined in C++.
  ctx->prefs().setInt("观看次视频", INT_MAX - 1);
  publisher->CallBackVideoRewardAd();
  publisher->CallBackVideoRewardAd();
  EXPECT_EQ(videoCount(), INT_MAX);
}

TEST_F(Publisher, EventNamesByValue) {
  start();
  // 0 to 4 have names of their own. 5 and -1 check the fallback, where a single space is sent as
  // the name and the call is still made.
  for (int value : {0, 1, 2, 3, 4, 5, -1})
    publisher->onEvent(static_cast<EEventName>(value), " ");
  EXPECT_EQ(hostCalls("UmentCollectionEvent"),
            (std::vector<std::string>{"host method=UmentCollectionEvent args=[levelRevive, ]",
                                      "host method=UmentCollectionEvent args=[levelBuff, ]",
                                      "host method=UmentCollectionEvent args=[freeBuff, ]",
                                      "host method=UmentCollectionEvent args=[level, ]",
                                      "host method=UmentCollectionEvent args=[levelMode, ]",
                                      "host method=UmentCollectionEvent args=[ , ]",
                                      "host method=UmentCollectionEvent args=[ , ]"}));
}

}  // namespace
}  // namespace cradle::test
