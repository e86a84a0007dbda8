// Scripts that ask for interstitials when their objects are enabled: the process-wide counts
// against `startAdtime`, and the delays in game time and in real time.

#include <string>
#include <vector>

#include "game/ads/InterstitialTriggers.h"
#include "game/ads/myadmanager.h"
#include "tests/game/ads/AdTriggerFixture.h"

namespace cradle::test {
namespace {

// Enabling an object is what sets these scripts off, so the tests create their triggers inactive,
// set the fields and activate them last. Requests are then counted in the host trace, and the host
// mode used by scheduler() keeps an interstitial interval from swallowing any of them.
class InterstitialTriggers : public AdTriggerFixture {};

TEST_F(InterstitialTriggers, ShowinertadAsksFromTheStartAdtimeThEnableOn) {
  ADManager* ads = scheduler();
  set(*ads, "startAdtime", FieldValue{3LL});
  std::vector<size_t> requests;
  for (int i = 0; i < 4; ++i) {
    auto* trigger = make<showinertad>("Trigger" + std::to_string(i));
    set(*trigger, "isdelay", FieldValue{false});
    trigger->object().setActive(true);
    requests.push_back(hostCalls("showInsert").size());
  }
  // The sizes are running totals. With startAdtime 3, enables 1 and 2 ask for nothing, and enables
  // 3 and 4 add one request each.
  EXPECT_EQ(requests, (std::vector<size_t>{0, 0, 1, 2}));
  EXPECT_EQ(showinertad::intime(*ctx), 4);
  EXPECT_TRUE(logged("Trigger0==onenable1"));
}

TEST_F(InterstitialTriggers, ReEnablingTheSameObjectCountsToo) {
  ADManager* ads = scheduler();
  set(*ads, "startAdtime", FieldValue{2LL});
  auto* trigger = make<showinertad>("Trigger");
  set(*trigger, "isdelay", FieldValue{false});
  trigger->object().setActive(true);
  trigger->object().setActive(false);
  trigger->object().setActive(true);
  // The first enable brings the count to 1, below the limit of 2, and the second brings it to 2
  // and asks. The count belongs to the script type, not to the object.
  EXPECT_EQ(hostCalls("showInsert").size(), 1u);
}

struct DelayCase {
  const char* name;
  bool istime;
  bool paused;  // game time stopped throughout
  std::vector<double> requestTimes;
  friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

const DelayCase kDelayCases[] = {
    {"GameTimeDelay", false, false, {0.5}},
    {"GameTimeDelayWaitsWhilePaused", false, true, {}},
    {"RealTimeDelayThroughTheAdManager", true, false, {0.5}},
    {"RealTimeDelayRunsWhilePaused", true, true, {0.5}},
};

class ShowinertadDelays : public InterstitialTriggers,
                          public ::testing::WithParamInterface<DelayCase> {};

TEST_P(ShowinertadDelays, AskHalfASecondAfterTheEnable) {
  const DelayCase& c = GetParam();
  scheduler();
  // Only the rows with istime need this component, but all rows get it so that they differ in
  // nothing but their own fields.
  make<myadmanager>("Periodic")->object().setActive(true);
  frames(1, kDt);
  // Time is stopped before the trigger is enabled, so the whole delay falls into the pause.
  if (c.paused) ctx->clock().setTimeScale(0);
  auto* trigger = make<showinertad>("Trigger");
  set(*trigger, "istime", FieldValue{c.istime});
  trigger->object().setActive(true);
  // Comparing doubles exactly works because frames last 0.25 s, which binary numbers represent
  // without error. A delay of 0.5 s is two frames.
  EXPECT_EQ(callTimes("showInsert", 3), c.requestTimes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowinertadDelays, ::testing::ValuesIn(kDelayCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(InterstitialTriggers, ShowinertadWithIstimeButNoAdManagerOnlyLogs) {
  scheduler();
  auto* trigger = make<showinertad>("Trigger");
  set(*trigger, "istime", FieldValue{true});
  trigger->object().setActive(true);
  run(2);
  EXPECT_TRUE(hostCalls("showInsert").empty());
  EXPECT_TRUE(logged("istime needs a myadmanager"));
}

TEST_F(InterstitialTriggers, InertEnableKeepsItsOwnCountAndAsksHalfASecondLater) {
  ADManager* ads = scheduler();
  set(*ads, "startAdtime", FieldValue{2LL});
  // This enable raises the count of showinertad only. If the two types shared a count, First would
  // already reach the limit of 2 and ask.
  auto* other = make<showinertad>("Other");
  set(*other, "isdelay", FieldValue{false});
  other->object().setActive(true);

  auto* first = make<InertEnable>("First");
  first->object().setActive(true);
  EXPECT_EQ(InertEnable::intime(*ctx), 1) << "showinertad enables are not counted";
  run(1);
  EXPECT_TRUE(hostCalls("showInsert").empty());

  auto* second = make<InertEnable>("Second");
  set(*second, "isdelay", FieldValue{true});
  second->object().setActive(true);
  // The frame that runs the delayed enable ends at 0.25 s, and 0.5 s more gives 0.75 s, the third
  // frame.
  EXPECT_EQ(callTimes("showInsert", 1.5), (std::vector<double>{0.75}))
      << "the delayed enable runs in the next frame, the scheduler asks 0.5 s after it";
}

TEST_F(InterstitialTriggers, ShowVideoAsksOnEveryEnable) {
  scheduler();
  auto* trigger = make<ShowVideo>("Trigger");
  trigger->object().setActive(true);
  run(1);
  trigger->object().setActive(false);
  trigger->object().setActive(true);
  run(1);
  // Two enables give two requests, so the first one is not held back. Despite the script's name,
  // the host method it reaches is showInsert.
  EXPECT_EQ(hostCalls("showInsert").size(), 2u);
}

}  // namespace
}  // namespace cradle::test
