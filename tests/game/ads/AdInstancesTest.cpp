// Single instances of the ad layer: the first wins and survives scene loads, a missing one
// is logged and nothing happens, and a missing host leaves the scene's ad mode.

#include "engine/core/MessageQueue.h"
#include "game/ads/ZentrixAdsManager.h"
#include "tests/game/ads/AdFixture.h"

namespace cradle::test {
namespace {

// The fixture adds nothing to AdFixture and only gives these tests their suite name. A test
// decides for itself whether to install a host and whether to create a scheduler, because the
// absence of one or the other is what several of them check.
class AdInstances : public AdFixture {};

TEST_F(AdInstances, FirstSchedulerWinsAndSurvivesSceneLoads) {
  useHost();
  ADManager* first = makeScheduler();
  // The second scheduler is held in a Ref because its disappearance is the result under test. The
  // Ref reads false once the loser is gone, where a raw pointer would keep its old value.
  Ref<ADManager> second = makeScheduler();
  frames(1, 0.1);
  EXPECT_EQ(ADManager::instance(*ctx), first);
  EXPECT_FALSE(second);
  ctx.world().unloadScene();
  EXPECT_EQ(ADManager::instance(*ctx), first);
  // One call in total proves two things: the losing scheduler never asked the host for the mode,
  // and the scene unload did not make the winner ask again.
  EXPECT_EQ(hostCalls("getGGtype").size(), 1u);
}

TEST_F(AdInstances, CallsWithoutAnInstanceAreLoggedAndDoNothing) {
  useHost();
  EXPECT_EQ(ADManager::reach(*ctx, "showInsert"), nullptr);
  EXPECT_TRUE(logged("ADManager.showInsert: no ad scheduler"));
  EXPECT_EQ(ZentrixAdsManager::reach(*ctx, "onEvent"), nullptr);
  EXPECT_TRUE(logged("ZentrixAdsManager.onEvent: no publisher ad manager"));

  GameObject* button = ctx.world().createObject("VideoButton");
  button->addComponent<ADGGType>();
  frames(2, 0.1);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(ctx.trace.linesOf("host").empty());
}

TEST_F(AdInstances, AdOnlyElementsHideWhenAdsAreOff) {
  DesktopHostSettings settings;
  settings.adMode = 0;
  useHost(settings);
  makeScheduler(gnhw::CN);
  GameObject* button = ctx.world().createObject("VideoButton");
  button->addComponent<ADGGType>();
  frames(2, 0.1);
  EXPECT_FALSE(button->activeSelf());
}

TEST_F(AdInstances, WithoutAHostTheSceneModeStaysAndCallsOnlyLog) {
  // The first error comes from the scheduler's own mode query, the second from the explicit
  // hideBanner at the end.
  ctx.expectError("host call getGGtype failed: no host");
  ctx.expectError("host call hideBanner failed: no host");
  ADManager* ads = makeScheduler(gnhw::EN);
  frames(1, 0.1);
  EXPECT_EQ(ads->ggtype(), 0);
  ads->hideBanner();
}

TEST_F(AdInstances, HostMessageForAMissingSchedulerIsLogged) {
  useHost();
  ctx->messages().post("ADManager", "onVideoComplete", "");
  frames(1, 0.1);
  EXPECT_FALSE(ctx.errors.empty());
}

}  // namespace
}  // namespace cradle::test
