// The interstitial gate and the banner period of the ad scheduler, in real time.

#include <string>
#include <vector>

#include "tests/game/ads/AdFixture.h"

namespace cradle::test {
namespace {

// requestsAt and letThrough are read index by index, so they need the same length, and the times
// must not decrease because the test only moves forward. googletest finds PrintTo by
// argument-dependent lookup and prints the name instead of raw bytes.
struct GateCase {
  const char* name;
  int hostMode;
  gnhw market;
  bool gamePaused;                 // time scale 0 throughout: the gate must not care
  std::vector<double> requestsAt;  // real seconds after the scene started (multiples of 0.5)
  std::vector<bool> letThrough;
  friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

// The interval runs from the last request let through; a refused one does not restart it. In mode
// 2 the request at 19.5 s is refused, the one at 20 s passes, and 20.5 s is refused because it is
// only 0.5 s after that pass.
const GateCase kGateCases[] = {
    {"Mode1WaitsSixtySeconds", 1, gnhw::CN, false, {0, 30, 59.5, 60}, {true, false, false, true}},
    {"Mode1CountsWhilePaused", 1, gnhw::CN, true, {0, 30, 60}, {true, false, true}},
    {"Mode2WaitsTwentySeconds",
     2,
     gnhw::APP,
     false,
     {0, 19.5, 20, 20.5},
     {true, false, true, false}},
    {"Mode3WaitsOneSecond",
     3,
     gnhw::CN,
     false,
     {0, 0.5, 1, 1.5, 2},
     {true, false, true, false, true}},
    {"OtherModesHaveNoInterval", 7, gnhw::CN, false, {0, 0, 0.5}, {true, true, true}},
    {"ModeZeroRefusesAll", 0, gnhw::CN, false, {0, 70}, {false, false}},
    {"InternationalIsAlwaysMode3", 0, gnhw::EN, false, {0, 0.5, 1}, {true, false, true}},
    {"FirstRequestLateStillPasses", 1, gnhw::CN, false, {100, 130, 160}, {true, false, true}},
};

class InterstitialGate : public AdFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGate, LetsRequestsThroughByRealTimeInterval) {
  const GateCase& c = GetParam();
  DesktopHostSettings settings;
  settings.adMode = c.hostMode;
  useHost(settings);
  ADManager* ads = makeScheduler(c.market);
  if (c.gamePaused) ctx->clock().setTimeScale(0);
  frames(1, 0.5);  // the scene start fixes the interval
  // Request times count from here, after the first frame, not from the creation of the context.
  const double started = ctx->clock().realTime();

  for (size_t i = 0; i < c.requestsAt.size(); ++i) {
    // Steps in half seconds until the request is due. The small tolerance keeps rounding in the
    // clock's sum from costing an extra frame, which would move a request such as 59.5 to 60 and
    // change its answer.
    while (ctx->clock().realTime() - started + 1e-9 < c.requestsAt[i])
      frames(1, 0.5);
    // Comparing the count before and after tells whether this very request reached the host.
    size_t before = hostCalls("showInsert").size();
    ads->showInsertB();
    EXPECT_EQ(hostCalls("showInsert").size() > before, c.letThrough[i])
        << "request " << i << " at " << c.requestsAt[i] << " s";
  }
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, InterstitialGate, ::testing::ValuesIn(kGateCases),
                         [](const auto& param) { return std::string(param.param.name); });

class AdGate : public AdFixture {
 protected:
  ADManager* ads = nullptr;
  // The host is installed first because the scheduler asks it for the ad mode on activation. The
  // one frame puts 0.1 s on the clock before the test body goes on.
  void start(int hostMode, gnhw market = gnhw::CN) {
    DesktopHostSettings settings;
    settings.adMode = hostMode;
    useHost(settings);
    ads = makeScheduler(market);
    frames(1, 0.1);
  }
};

// 60 frames of 0.5 s are 30 s, which leaves 30 of mode 1's 60 seconds, the number at the end of
// the log line.
TEST_F(AdGate, RefusalNamesTheTimeStillToRun) {
  start(1);
  ads->showInsertB();
  frames(60, 0.5);
  ads->showInsertB();
  EXPECT_TRUE(logged("==插屏间隔未到==30"));
  EXPECT_EQ(hostCalls("showInsert").size(), 1u);
}

// The calls come due 0.1 s apart, inside mode 3's interval of one second, so the first passes and
// the second is refused. A pending call does not swallow a later one.
TEST_F(AdGate, TwoDelayedRequestsBothReachTheGate) {
  start(3);
  ads->showInsert();
  frames(1, 0.1);
  ads->showInsert();
  frames(10, 0.1);  // both delayed calls (0.5 s of game time) are due by now
  EXPECT_EQ(hostCalls("showInsert").size(), 1u);
  EXPECT_TRUE(logged("==插屏间隔未到=="));
}

// The 5 real seconds add no game time, so the 0.5 s delay does not advance. At time scale 1 the
// two frames give 1 s, enough for it to run.
TEST_F(AdGate, DelayedRequestWaitsWhileGameTimeIsStopped) {
  start(3);
  ctx->clock().setTimeScale(0);
  ads->showInsert();
  frames(10, 0.5);
  EXPECT_TRUE(hostCalls("showInsert").empty());
  ctx->clock().setTimeScale(1);
  frames(2, 0.5);
  EXPECT_EQ(hostCalls("showInsert").size(), 1u);
}

// Mode 7 has no interval, so three requests in a row all pass and each can be compared with its
// exact trace line.
TEST_F(AdGate, EveryGatedFormPassesItsArguments) {
  start(7);
  ads->showInsertIdIndex(4);
  ads->showInsertId("pos");
  ads->showInsertCloseSize(2);
  EXPECT_EQ(hostCalls("showInsertIdIndex"),
            std::vector<std::string>{"host method=showInsertIdIndex args=[4]"});
  EXPECT_EQ(hostCalls("showInsertId"),
            std::vector<std::string>{"host method=showInsertId args=[pos]"});
  EXPECT_EQ(hostCalls("showInsertSzie"),
            std::vector<std::string>{"host method=showInsertSzie args=[2]"});
}

TEST_F(AdGate, ModeZeroRefusesBannerFullScreenAndNative) {
  start(0);
  ads->showBanner();
  ads->showFullScreenVideo();
  ads->showNative(1, 2, 3);
  for (const char* method : {"showBanner", "FullScreenVideo", "showNative"})
    EXPECT_TRUE(hostCalls(method).empty()) << method;
  EXPECT_TRUE(logged("==ggtype=0="));
  EXPECT_TRUE(logged("==ggtype == 0=="));
}

TEST_F(AdGate, BannerAtSceneStartThenEveryFifteenRealSeconds) {
  start(1);
  ctx->clock().setTimeScale(0);
  EXPECT_EQ(hostCalls("showBanner").size(), 1u);
  // With the 0.1 s frame from start() the clock goes from 14.6 s to 15.1 s for the second banner,
  // and 15 s later to 30.1 s for the third. The time scale is 0, so only real time can bring them.
  frames(29, 0.5);  // 14.6 s since start
  EXPECT_EQ(hostCalls("showBanner").size(), 1u);
  frames(1, 0.5);
  EXPECT_EQ(hostCalls("showBanner").size(), 2u);
  frames(30, 0.5);
  EXPECT_EQ(hostCalls("showBanner").size(), 3u);
}

}  // namespace
}  // namespace cradle::test
