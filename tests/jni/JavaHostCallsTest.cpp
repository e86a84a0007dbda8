// Every call of the host contract reaches the Java host classes by its name, with its
// arguments in order and of the contract's Java types.

#include <functional>
#include <string>
#include <vector>

#include "game/ads/AndroidAgent.h"
#include "tests/jni/JavaHostFixture.h"

namespace cradle::test {
namespace {

using JavaHostCalls = JavaHostFixture;

// All rows run against one host class and the log is compared as a whole at the end, so a missing,
// extra, swapped or misnamed call fails the test as surely as a wrong argument.
TEST_F(JavaHostCalls, SchedulerClassGetsEveryStaticMethodWithItsArguments) {
  // The second field is the text the Java side logs: the method name, then the arguments joined by
  // commas. Static calls carry no instance prefix such as "MainActivity#1.".
  struct Call {
    std::function<void(HostClass&)> call;
    std::string recorded;
  };
  // The rows cover calls without arguments, ints, texts and a mix of both, with a negative number
  // and Chinese text among them. The names must match the Java methods letter for letter,
  // showInsertSzie included, because JNI finds methods by name and signature.
  const std::vector<Call> calls = {
      {[](HostClass& h) { h.showBanner(); }, "showBanner()"},
      {[](HostClass& h) { h.hideBanner(); }, "hideBanner()"},
      {[](HostClass& h) { h.showInsert(); }, "showInsert()"},
      {[](HostClass& h) { h.showInsertIdIndex(7); }, "showInsertIdIndex(7)"},
      {[](HostClass& h) { h.showInsertId("win"); }, "showInsertId(win)"},
      {[](HostClass& h) { h.showInsertSzie(-3); }, "showInsertSzie(-3)"},
      {[](HostClass& h) { h.FullScreenVideo(); }, "FullScreenVideo()"},
      {[](HostClass& h) { h.showVideo(); }, "showVideo()"},
      {[](HostClass& h) { h.showNative(10, 20, 30); }, "showNative(10,20,30)"},
      {[](HostClass& h) { h.hideNative(); }, "hideNative()"},
      {[](HostClass& h) { h.showNativeImage_self(); }, "showNativeImage_self()"},
      {[](HostClass& h) { h.showNativeImage_selfId("id1", "ad", "btn", 4); },
       "showNativeImage_selfId(id1,ad,btn,4)"},
      {[](HostClass& h) { h.nativeImageBtnClicked_self(); }, "nativeImageBtnClicked_self()"},
      {[](HostClass& h) { h.onEvent("level_3"); }, "onEvent(level_3)"},
      {[](HostClass& h) { h.yszc(); }, "yszc()"},
      {[](HostClass& h) { h.more(); }, "more()"},
      {[](HostClass& h) { h.slts(16, "适龄提示"); }, "slts(16,适龄提示)"},
      {[](HostClass& h) { h.haoping(); }, "haoping()"},
      {[](HostClass& h) { h.androidToast("成功获得奖励"); }, "androidToast(成功获得奖励)"},
      {[](HostClass& h) { h.enterVivoGameCenter(); }, "enterVivoGameCenter()"},
      {[](HostClass& h) { h.exitGame(); }, "exitGame()"},
  };
  HostClass& hostClass = javaHost->findClass("com.game.common.ZorvelMainActivity");
  std::vector<std::string> expected;
  for (const Call& c : calls) {
    c.call(hostClass);
    expected.push_back(c.recorded);
  }
  EXPECT_EQ(javaCalls(), expected);
}

// The text goes to Java as an argument and comes back through javaCalls(), so one comparison
// checks both conversions. JNI's modified UTF-8 writes NUL and characters beyond the basic plane
// differently from standard UTF-8, so passing raw bytes through would not give the same text.
TEST_F(JavaHostCalls, TextsCrossInBothDirectionsUnchanged) {
  // Beyond the basic plane, NUL inside, and a malformed byte that turns into U+FFFD.
  const std::string toast = std::string("奖励😀 a") + '\0' + "b";
  // The NUL is appended as a single char because a string literal converted to std::string would
  // end at it.
  javaHost->findClass("com.game.common.ZorvelMainActivity").androidToast(toast);
  javaHost->findClass("com.game.common.ZorvelMainActivity").onEvent("x\xff");
  EXPECT_EQ(javaCalls(),
            (std::vector<std::string>{"androidToast(" + toast + ")", "onEvent(x\uFFFD)"}));
}

// The number after # tells instances of a Java class apart. Eleven calls must give MainActivity#1
// to MainActivity#11, each built once and used once, while the activity stays TestActivity#1.
TEST_F(JavaHostCalls, EveryAgentCallMakesAFreshAgentAndPassesTheCurrentActivity) {
  // The Java name is kept apart because it can differ from the C++ one: CallVideoRewardAd calls
  // CallVedioRewardAd, CallMoreGame calls moreGame and Call_BackPressed calls BackPressed.
  struct Call {
    std::function<void(AndroidAgent&)> call;
    std::string method;
  };
  const std::vector<Call> calls = {
      {[](AndroidAgent& a) { a.CallPackageType(); }, "CallPackageType"},
      {[](AndroidAgent& a) { a.CallChannelID(); }, "CallChannelID"},
      {[](AndroidAgent& a) { a.CallSplashAd(); }, "CallSplashAd"},
      {[](AndroidAgent& a) { a.CallBannerAd(); }, "CallBannerAd"},
      {[](AndroidAgent& a) { a.CallInterstialAd(); }, "CallInterstialAd"},
      {[](AndroidAgent& a) { a.CallVideoRewardAd(); }, "CallVedioRewardAd"},
      {[](AndroidAgent& a) { a.CallFullScreenAd(); }, "CallFullScreenAd"},
      {[](AndroidAgent& a) { a.CallMoreGameSwitch(); }, "CallMoreGameSwitch"},
      {[](AndroidAgent& a) { a.CallMoreGame(); }, "moreGame"},
      {[](AndroidAgent& a) { a.Call_BackPressed(); }, "BackPressed"},
      {[](AndroidAgent& a) { a.ApplicationPause(); }, "ApplicationPause"},
  };
  AndroidAgent agent(*ctx);
  std::vector<std::string> expected;
  for (size_t i = 0; i < calls.size(); ++i) {
    // Instances count from 1, so row 0 expects "MainActivity#1.<init>()" followed by
    // "MainActivity#1.CallPackageType(TestActivity#1)".
    const std::string self = "MainActivity#" + std::to_string(i + 1);
    calls[i].call(agent);
    expected.push_back(self + ".<init>()");
    expected.push_back(self + "." + calls[i].method + "(TestActivity#1)");
  }
  EXPECT_EQ(javaCalls(), expected);
}

// The expected entry has no # prefix, which shows a static call with no agent object built. The
// second argument is a single space, hence the gap before the closing bracket.
TEST_F(JavaHostCalls, AnalyticsGoToTheStaticMethodOfTheActivitysClass) {
  AndroidAgent(*ctx).CallUmengEvent("levelRevive", " ");
  EXPECT_EQ(javaCalls(), (std::vector<std::string>{"UmentCollectionEvent(levelRevive, )"}));
}

// Two reads of the activity are expected in all: one has happened by the time ggtype() answers 2,
// and getGGType() makes another, which is how it sees the new 0. setAdMode() writes the Java field
// directly and so leaves no log entry of its own.
TEST_F(JavaHostCalls, TheSchedulerTakesTheActivitysAdMode) {
  setAdMode(2);
  ADManager* ads = makeScheduler(gnhw::CN);
  EXPECT_EQ(ads->ggtype(), 2);
  setAdMode(0);
  EXPECT_EQ(ads->getGGType(), 0);
  EXPECT_EQ(javaCalls(),
            (std::vector<std::string>{"TestActivity#1.getGGtype()", "TestActivity#1.getGGtype()"}));
}

TEST_F(JavaHostCalls, TheCurrentActivityIsReadForEveryCall) {
  AndroidAgent agent(*ctx);
  agent.CallBannerAd();
  // Makes a second instance of the same class current. The same AndroidAgent must now pass
  // TestActivity#2, which fails if the activity is cached anywhere between the calls.
  useActivity("com.cradle.testhost.TestActivity");
  agent.CallBannerAd();
  javaHost->currentActivity().getGGtype();
  EXPECT_EQ(javaCalls(),
            (std::vector<std::string>{
                "MainActivity#1.<init>()", "MainActivity#1.CallBannerAd(TestActivity#1)",
                "MainActivity#2.<init>()", "MainActivity#2.CallBannerAd(TestActivity#2)",
                "TestActivity#2.getGGtype()"}));
}

}  // namespace
}  // namespace cradle::test
