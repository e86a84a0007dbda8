// The periodic native ad (first 2.5 s of game time after the scene starts, then every period of
// real time) and the one-shot interstitial delays in game time and in real time.

#include <string>
#include <vector>

#include "game/ads/myadmanager.h"
#include "tests/game/ads/AdTriggerFixture.h"

namespace cradle::test {
namespace {

struct NativeCase {
  const char* name;
  bool hasMore;
  double icontime;  // as set in the scene
  double pauseAt;   // real seconds after the scene start when the game stops; < 0: never
  // Real seconds from activation; the scene starts in the first frame, a quarter second in.
  std::vector<double> nativeTimes;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name instead
  // of its raw bytes.
  friend void PrintTo(const NativeCase& c, std::ostream* os) { *os << c.name; }
};

// The first ad comes at 0.25 + 2.5 = 2.75 s, then one every 30 s: 32.75 and 62.75. The next, at
// 92.75, lies outside the 70 s watched. A scene countdown of 5 replaces that start and gives 5, 35
// and 65, even without hasMore.
const NativeCase kNativeCases[] = {
    {"EveryPeriodAfterTheFirst", true, 0, -1, {2.75, 32.75, 62.75}},
    {"PeriodRunsInRealTime", true, 0, 10, {2.75, 32.75, 62.75}},
    {"FirstWaitsForGameTime", true, 0, 0, {}},
    {"NoneWithoutMoreGames", false, 0, -1, {}},
    {"SceneCountdownStartsTheCycleAnyway", false, 5, -1, {5, 35, 65}},
};

class MyadmanagerNativeAds : public AdTriggerFixture,
                             public ::testing::WithParamInterface<NativeCase> {};

TEST_P(MyadmanagerNativeAds, FollowTheirClock) {
  const NativeCase& c = GetParam();
  ADManager* ads = scheduler(1);
  set(*ads, "hasMore", FieldValue{c.hasMore});
  auto* periodic = make<myadmanager>("Periodic");
  set(*periodic, "icontimecd", FieldValue{30.0});
  set(*periodic, "icontime", FieldValue{c.icontime});
  set(*periodic, "x", FieldValue{4LL});
  set(*periodic, "y", FieldValue{5LL});
  set(*periodic, "s", FieldValue{6LL});
  // The fields are set before activation, so the component starts with the case's values.
  periodic->object().setActive(true);
  // A pause at 0 has to stop game time before the first frame runs, or the first countdown would
  // begin to move.
  if (c.pauseAt == 0) ctx->clock().setTimeScale(0);

  // The run is watched in two windows, before and after the pause, and the second counts from its
  // own start. With pauseAt 10 the first sees 2.75, the second sees 22.75 and 52.75, and adding 10
  // gives 32.75 and 62.75. Without a later pause the first window is 0 s long.
  std::vector<double> times = callTimes("showNative", c.pauseAt > 0 ? c.pauseAt : 0);
  if (c.pauseAt > 0) ctx->clock().setTimeScale(0);
  for (double t : callTimes("showNative", 70 - std::max(c.pauseAt, 0.0)))
    times.push_back(t + std::max(c.pauseAt, 0.0));
  // Exact comparison of doubles works here because multiples of a quarter second have exact binary
  // values.
  EXPECT_EQ(times, c.nativeTimes);
  if (!c.nativeTimes.empty()) {
    EXPECT_EQ(hostCalls("showNative").front(), "host method=showNative args=[4,5,6]");
  }
}

// The case name becomes part of the test name, so it must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, MyadmanagerNativeAds, ::testing::ValuesIn(kNativeCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct OneShotCase {
  const char* name;
  bool realTime;  // insertdelay1 rather than insertdelay
  bool paused;
  std::vector<double> requestTimes;
  friend void PrintTo(const OneShotCase& c, std::ostream* os) { *os << c.name; }
};

const OneShotCase kOneShotCases[] = {
    {"GameTime", false, false, {1}},
    {"GameTimeStopsWhilePaused", false, true, {}},
    {"RealTime", true, false, {1}},
    {"RealTimeRunsWhilePaused", true, true, {1}},
};

class MyadmanagerOneShots : public AdTriggerFixture,
                            public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(MyadmanagerOneShots, FireOncePerValueSet) {
  const OneShotCase& c = GetParam();
  scheduler();
  auto* periodic = make<myadmanager>("Periodic");
  periodic->object().setActive(true);
  // One frame passes before the delay is set, and the pause is applied before it too, so a paused
  // case has no running game time to count.
  frames(1, kDt);
  if (c.paused) ctx->clock().setTimeScale(0);
  if (c.realTime)
    periodic->setInsertdelay1(1);
  else
    periodic->setInsertdelay(1);
  // Watching 5 s for a delay of 1 s would show a repeat: the single entry proves that the delay
  // fires once.
  EXPECT_EQ(callTimes("showInsert", 5), c.requestTimes);
  if (!c.requestTimes.empty()) {
    EXPECT_TRUE(logged("==================="));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MyadmanagerOneShots, ::testing::ValuesIn(kOneShotCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A second component doesn't replace the first, nor does it inherit the place: the instance is
// null after First goes, although Second still exists. The next one created takes it.
TEST(MyadmanagerInstance, TheFirstCreatedStaysTheInstanceUntilItGoes) {
  TestContext ctx;
  auto make = [&](const char* name) {
    return ctx.world().createObject(name)->addComponent<myadmanager>();
  };
  myadmanager* first = make("First");
  make("Second");
  EXPECT_EQ(myadmanager::instance(*ctx), first);
  ctx.world().destroy(first->object());
  ctx.world().flushDestroyed();
  EXPECT_EQ(myadmanager::instance(*ctx), nullptr);
  myadmanager* third = make("Third");
  EXPECT_EQ(myadmanager::instance(*ctx), third);
}

}  // namespace
}  // namespace cradle::test
