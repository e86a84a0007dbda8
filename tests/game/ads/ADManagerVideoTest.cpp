// Rewarded videos through the scheduler and the desktop host: which outcome grants, which
// toasts show in which market, and the timed-callback table.

#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "tests/game/ads/AdFixture.h"

namespace cradle::test {
namespace {

// A scene script that asks for videos and counts what it was called back with.
class VideoCaller final : public Script<VideoCaller> {
 public:
  static const ComponentType& staticType() {
    // The op names are the strings AdAction is given below, so both places must change together.
    static const ComponentType type = describe<VideoCaller>("VideoCaller")
                                          .op("reward", &VideoCaller::reward)
                                          .op("noReward", &VideoCaller::noReward)
                                          .build();
    return type;
  }
  void reward() { ++rewards; }
  void noReward() { ++failures; }
  // Names the op by string on this component. Two actions made this way count as the same one,
  // which the timed-callback test relies on.
  AdAction rewardAction() { return AdAction(*this, "reward"); }
  AdAction failureAction() { return AdAction(*this, "noReward"); }
  int rewards = 0;
  int failures = 0;
};

// What one outcome must lead to in one market: the number of calls to each op and the toasts in
// the order they appear.
struct VideoCase {
  const char* name;
  VideoOutcome outcome;
  gnhw market;
  int rewards;
  int failures;
  std::vector<std::string> toasts;
  friend void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }
};

// The "watch the full video" toast comes with Complete and Close but not with Fail, so the request
// alone does not raise it. APP gets the same Chinese texts as CN; EN gets the English ones.
const VideoCase kVideoCases[] = {
    {"CompleteGrantsDomestic",
     VideoOutcome::Complete,
     gnhw::CN,
     1,
     0,
     {"观看完整视频可获得奖励", "成功获得奖励"}},
    {"CompleteGrantsInternational",
     VideoOutcome::Complete,
     gnhw::EN,
     1,
     0,
     {"Watch the full video for a reward", "Reward for success"}},
    {"FailDoesNotGrantDomestic", VideoOutcome::Fail, gnhw::APP, 0, 1, {"暂时无广告"}},
    {"FailDoesNotGrantInternational",
     VideoOutcome::Fail,
     gnhw::EN,
     0,
     1,
     {"No advertising for the time being"}},
    {"CloseDoesNotGrantDomestic",
     VideoOutcome::Close,
     gnhw::CN,
     0,
     1,
     {"观看完整视频可获得奖励", "未观看完整视频无法获得奖励"}},
    {"CloseDoesNotGrantInternational",
     VideoOutcome::Close,
     gnhw::EN,
     0,
     1,
     {"Watch the full video for a reward", "No reward for not watching full video"}},
};

// Serves the table test and the plain TEST_F cases alike. The latter have no parameter and must
// not call GetParam().
class RewardedVideo : public AdFixture, public ::testing::WithParamInterface<VideoCase> {
 protected:
  VideoCaller* caller = nullptr;
  ADManager* ads = nullptr;

  // Host before scheduler, as the scheduler reads the ad mode when activated. The caller sits on
  // an object of its own, so a test can destroy it and leave the scheduler alone.
  void start(DesktopHostSettings settings, gnhw market) {
    useHost(std::move(settings));
    ads = makeScheduler(market);
    caller = ctx.world().createObject("Caller")->addComponent<VideoCaller>();
    frames(1, 0.1);
  }
};

TEST_P(RewardedVideo, OutcomeDecidesRewardAndToasts) {
  const VideoCase& c = GetParam();
  DesktopHostSettings settings;
  settings.adMode = 1;
  settings.video = c.outcome;
  start(settings, c.market);
  ctx->clock().setTimeScale(0);  // the failure panel stops the game; the video still ends

  ads->showVideo(caller->rewardAction(), caller->failureAction());
  // 1.5 s, short of the video's 2 s, so neither op has run. The next two frames reach 2.5 s and
  // the outcome is in. With the time scale at 0 this also shows that the video runs in real time.
  frames(3, 0.5);
  EXPECT_EQ(caller->rewards + caller->failures, 0) << "ended before its 2 s";
  frames(2, 0.5);
  EXPECT_EQ(caller->rewards, c.rewards);
  EXPECT_EQ(caller->failures, c.failures);
  EXPECT_EQ(toasts(), c.toasts);
  EXPECT_EQ(hostCalls("showVideo").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, RewardedVideo, ::testing::ValuesIn(kVideoCases),
                         [](const auto& param) { return std::string(param.param.name); });

// No frame runs between the request and the checks, so the grant happens inside showVideo()
// itself. Only the success toast shows, without the "watch the full video" one. The empty AdAction
// stands for a caller with no interest in failure.
TEST_F(RewardedVideo, ModeZeroGrantsAtOnceWithoutTheHost) {
  DesktopHostSettings settings;
  settings.adMode = 0;
  start(settings, gnhw::CN);
  ads->showVideo(caller->rewardAction(), AdAction());
  EXPECT_EQ(caller->rewards, 1);
  EXPECT_TRUE(hostCalls("showVideo").empty());
  EXPECT_EQ(toasts(), std::vector<std::string>{"成功获得奖励"});
}

// The test reports completion itself and runs no frames, so the host's own report does not add to
// the count. The pending action is kept after a completion, hence the second grant.
TEST_F(RewardedVideo, CompletionTwiceGrantsTwice) {
  start({}, gnhw::CN);
  ads->showVideo(caller->rewardAction(), AdAction());
  ads->onVideoComplete();
  ads->onVideoComplete();
  EXPECT_EQ(caller->rewards, 2);
}

TEST_F(RewardedVideo, RewardOfAnUnloadedCallerIsSkipped) {
  start({}, gnhw::CN);
  ads->showVideo(caller->rewardAction(), AdAction());
  // From here on caller is no longer read, since its object is going away; the log and the toast
  // are the evidence instead. The first frame lets the destruction take effect, and the 2.5 s
  // after it carry the video past its end.
  ctx.world().destroy(caller->object());
  frames(1, 0.1);
  frames(5, 0.5);
  EXPECT_TRUE(logged("==onVideoComplete=="));
  EXPECT_EQ(toasts().back(), "成功获得奖励");
}

// The grant depends on the object's name: once the scheduler's object is renamed, a completion
// reported to that same scheduler reaches no caller.
TEST_F(RewardedVideo, NoRewardWithoutAnObjectNamedADManager) {
  start({}, gnhw::CN);
  ads->showVideo(caller->rewardAction(), AdAction());
  ads->object().setName("Renamed");
  ads->onVideoComplete();
  EXPECT_EQ(caller->rewards, 0);
}

// Writes each event with the index it was called with, so one comparison checks kind, index and
// order.
class CountingCallback final : public ADCallback {
 public:
  void onVideoComplete(int index) override {
    events.push_back("complete " + std::to_string(index));
  }
  void onVideoFailed(int index) override { events.push_back("failed " + std::to_string(index)); }
  void onVideoClose(int index) override { events.push_back("close " + std::to_string(index)); }
  void onVideoShow(int index) override { events.push_back("show " + std::to_string(index)); }
  std::vector<std::string> events;
};

// The two forms of showVideo() are kept side by side: asking with an action leaves the earlier
// callback in place. Completion then goes to the action alone, while failure reaches both,
// although a completion came before it.
TEST_F(RewardedVideo, BothFormsPendingCompletionCallsOnlyTheActionFailureNotifiesBoth) {
  start({}, gnhw::CN);
  // Shared, so the test can still read the events after handing the callback to the scheduler.
  auto adc = std::make_shared<CountingCallback>();
  ads->showVideo(adc, 5);
  ads->showVideo(caller->rewardAction(), caller->failureAction());
  ads->onVideoComplete();
  ads->onVideoFailed();
  EXPECT_EQ(caller->rewards, 1);
  EXPECT_EQ(caller->failures, 1);
  EXPECT_EQ(adc->events, std::vector<std::string>{"failed 5"});

  // With the action gone, completion now goes to the callback with its new index 6, and the reward
  // count stays at 1.
  ads->showVideo(adc, 6);  // clears the pending action
  ads->onVideoShow();
  ads->onVideoComplete();
  EXPECT_EQ(caller->rewards, 1);
  EXPECT_EQ(adc->events, (std::vector<std::string>{"failed 5", "show 6", "complete 6"}));
}

// Two entries wait, for 0.5 s and 1 s. Had the repeated request replaced the first one's time with
// 0.1 s, the reward would already have come in the first frame. The four frames at the end show
// that an entry is removed once it has run.
TEST_F(RewardedVideo, TimedCallbacksRunInRealTimeOnceEach) {
  start({}, gnhw::CN);
  ctx->clock().setTimeScale(0);
  ads->setTimeOut(caller->rewardAction(), 1.0f);
  ads->setTimeOut(caller->rewardAction(), 0.1f);  // already waiting: not added
  ads->setTimeOut(caller->failureAction(), 0.5f);
  EXPECT_EQ(ads->pendingTimeOuts(), 2u);
  frames(1, 0.5);
  EXPECT_EQ(caller->failures, 1);
  EXPECT_EQ(caller->rewards, 0);
  frames(1, 0.5);
  EXPECT_EQ(caller->rewards, 1);
  frames(4, 0.5);
  EXPECT_EQ(caller->rewards, 1);
  EXPECT_EQ(caller->failures, 1);
  EXPECT_EQ(ads->pendingTimeOuts(), 0u);
}

TEST_F(RewardedVideo, NativeImageAnswerReachesTheLatestCallback) {
  DesktopHostSettings settings;
  settings.nativeAnswer = "id|title|button";
  start(settings, gnhw::CN);
  std::vector<std::string> answers;
  // Writes a missing answer as the text "null", so that it can be compared in the same list as
  // real ones. It captures answers by reference, which therefore has to outlive the pending call.
  auto keep = [&](const std::optional<std::string>& s) { answers.push_back(s.value_or("null")); };
  ads->showNativeImageId(AdTextAction(*caller, keep), "id", "ad", "btn", 2);
  frames(1, 0.1);
  EXPECT_EQ(answers, std::vector<std::string>{"id|title|button"});
  EXPECT_EQ(hostCalls("showNativeImage_selfId"),
            std::vector<std::string>{"host method=showNativeImage_selfId args=[id,ad,btn,2]"});
}

// The answer comes during the call, as no frame follows it, and it is an empty optional: the
// caller hears back even though no ad is shown.
TEST_F(RewardedVideo, ModeZeroNativeImageAnswersNull) {
  DesktopHostSettings settings;
  settings.adMode = 0;
  start(settings, gnhw::CN);
  std::vector<std::string> answers;
  auto keep = [&](const std::optional<std::string>& s) { answers.push_back(s.value_or("null")); };
  ads->showNativeImageId(AdTextAction(*caller, keep), "id", "ad", "btn", 2);
  EXPECT_EQ(answers, std::vector<std::string>{"null"});
}

}  // namespace
}  // namespace cradle::test
