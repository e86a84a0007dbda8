// The desktop host: `--host` settings, every call recorded as a "host" trace event, and
// its answers delivered as messages between frames.

#include <string>
#include <vector>

#include "engine/core/MessageQueue.h"
#include "engine/session/RunOptions.h"
#include "game/ads/AndroidAgent.h"
#include "tests/game/ads/AdFixture.h"

namespace cradle::test {
namespace {

// Parsing turns key and value pairs into settings without a running game, so the HostSettings
// tests need no fixture. The DesktopHostCalls tests further down install a live host and look at
// its trace events and at the messages it posts.
TEST(HostSettings, DefaultsAreAdsOnPackageAdChannelDesktop) {
  HostSettingsResult parsed = parseHostSettings({});
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.settings.adMode, 1);
  EXPECT_EQ(parsed.settings.packageType, "AD");
  EXPECT_EQ(parsed.settings.channel, "desktop");
  EXPECT_EQ(parsed.settings.video, VideoOutcome::Complete);
  EXPECT_EQ(parsed.settings.videoDelay, 2);
}

TEST(HostSettings, CommandLineSettingsReachTheHost) {
  const char* argv[] = {
      "cradle",      "--host", "ads=off",        "--host", "package=WHITE",          "--host",
      "video=close", "--host", "videoDelay=0.5", "--host", "missing=onEvent,haoping"};
  // The text passes two stages: the run options collect the repeated --host arguments as pairs,
  // and the host parser then gives them meaning. Each stage is asserted on its own, so a failure
  // prints the error of the stage that caused it.
  ParseResult run = parseRunOptions(static_cast<int>(std::size(argv)), argv);
  ASSERT_TRUE(run.ok()) << run.error;
  HostSettingsResult parsed = parseHostSettings(run.options.hostSettings);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.settings.adMode, 0);
  EXPECT_EQ(parsed.settings.packageType, "WHITE");
  EXPECT_EQ(parsed.settings.video, VideoOutcome::Close);
  EXPECT_EQ(parsed.settings.videoDelay, 0.5);
  EXPECT_EQ(parsed.settings.missing, (std::set<std::string>{"onEvent", "haoping"}));
}

TEST(HostSettings, BadSettingsNameKeyAndValue) {
  struct Bad {
    HostSettingList list;
    std::string error;
  };
  // Whole messages are compared, which fixes the key, the accepted form and the quoted input
  // together. In a,,b the empty name between the commas makes the list invalid.
  const Bad cases[] = {
      {{{"ads", "maybe"}}, "--host ads expects on or off, got 'maybe'"},
      {{{"package", "FREE"}}, "--host package expects WHITE, UNION or AD, got 'FREE'"},
      {{{"videoDelay", "-1"}}, "--host videoDelay expects a number of seconds >= 0, got '-1'"},
      {{{"ggtype", "x"}}, "--host ggtype expects an integer, got 'x'"},
      {{{"missing", "a,,b"}},
       "--host missing expects method names separated by commas, got 'a,,b'"},
  };
  for (const Bad& c : cases)
    EXPECT_EQ(parseHostSettings(c.list).error, c.error);
  // Only the beginning is compared, so the rest of the message may change without breaking this
  // test.
  EXPECT_TRUE(
      parseHostSettings({{"colour", "red"}}).error.starts_with("--host: unknown setting 'colour'"));
  // A bare word reaches the host settings as a key without a value.
  EXPECT_EQ(parseHostSettings({{"ads", ""}}).error, "--host ads expects on or off, got ''");
}

class DesktopHostCalls : public AdFixture {};

TEST_F(DesktopHostCalls, EachCallIsOneHostTraceEvent) {
  useHost();
  // Calls reach the host by three routes here: the class found by name, the current activity and
  // new agent objects. All of them must land in one trace, in call order.
  HostClass& cls = host->findClass("com.game.common.ZorvelMainActivity");
  cls.showBanner();
  cls.showInsert();
  cls.showNative(1, 2, 3);
  cls.androidToast("hi");
  cls.slts(12, "notice");
  cls.onEvent("level_1");
  host->currentActivity().UmentCollectionEvent("levelBuff", " ");
  host->newAgentObject()->CallBannerAd();
  host->newAgentObject()->CallInterstialAd();
  // Arguments are joined with a comma and no blank. The blank in [levelBuff, ] is therefore the
  // second argument itself, passed as a single space above.
  EXPECT_EQ(ctx.trace.linesOf("host"),
            (std::vector<std::string>{
                "host method=showBanner args=[]", "host method=showInsert args=[]",
                "host method=showNative args=[1,2,3]", "host method=androidToast args=[hi]",
                "host method=slts args=[12,notice]", "host method=onEvent args=[level_1]",
                "host method=UmentCollectionEvent args=[levelBuff, ]",
                "host method=CallBannerAd args=[]", "host method=CallInterstialAd args=[]"}));
}

TEST_F(DesktopHostCalls, UnknownClassAndMissingMethodsFail) {
  DesktopHostSettings settings;
  settings.missing = {"haoping"};
  useHost(settings);
  EXPECT_THROW(host->findClass("com.other.Activity"), HostError);
  EXPECT_THROW(host->findClass(settings.hostClass).haoping(), HostError);
  // Neither the failed class lookup nor the call to a method listed as missing leaves an event, so
  // the trace holds no calls that did not succeed.
  EXPECT_TRUE(ctx.trace.linesOf("host").empty());
}

TEST_F(DesktopHostCalls, AnswersArriveAsMessagesBetweenFrames) {
  useHost();
  ADManager* ads = makeScheduler(gnhw::CN);
  frames(1, 0.1);
  int exits = 0;
  // This callback waits for the exit message posted further down and must not be run by the game
  // centre answer. Counting instead of setting a flag also catches a double run.
  ads->reigstExitCb(AdAction(*ads, "exit", [&] { ++exits; }));
  bool entered = false;
  ads->enterVivoGameCenter(AdAction(*ads, "entered", [&] { entered = true; }));
  EXPECT_FALSE(entered) << "answered inside the call instead of between frames";
  frames(1, 0.1);
  EXPECT_TRUE(entered);

  ctx->messages().post("ADManager", "zorvelExitGame", "");
  frames(1, 0.1);
  EXPECT_EQ(exits, 1);
}

TEST_F(DesktopHostCalls, FailedGameCentreSendsNothing) {
  DesktopHostSettings settings;
  settings.gameCenterSucceeds = false;
  useHost(settings);
  ADManager* ads = makeScheduler(gnhw::CN);
  bool entered = false;
  ads->enterVivoGameCenter(AdAction(*ads, "entered", [&] { entered = true; }));
  // The successful case above needs one frame, so three frames leave room for a late answer. The
  // empty queue then shows that none is still waiting.
  frames(3, 0.1);
  EXPECT_FALSE(entered);
  EXPECT_TRUE(ctx->messages().empty());
}

TEST_F(DesktopHostCalls, EveryAgentCallUsesAFreshAgentObject) {
  useHost();
  AndroidAgent agent(*ctx);
  agent.CallBannerAd();
  auto first = agent.javaObject();
  agent.CallSplashAd();
  EXPECT_NE(first, agent.javaObject());
  agent.CallMoreGame();
  agent.Call_BackPressed();
  agent.CallVideoRewardAd();
  // The trace carries the host's method names, which differ from those of the wrapper:
  // CallMoreGame arrives as moreGame, Call_BackPressed as BackPressed and CallVideoRewardAd as
  // CallVedioRewardAd. Searches in a trace must use the host's spelling.
  EXPECT_EQ(ctx.trace.linesOf("host"),
            (std::vector<std::string>{
                "host method=CallBannerAd args=[]", "host method=CallSplashAd args=[]",
                "host method=moreGame args=[]", "host method=BackPressed args=[]",
                "host method=CallVedioRewardAd args=[]"}));
}

}  // namespace
}  // namespace cradle::test
