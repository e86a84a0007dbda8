// A Java exception, a missing class or method, or no activity ends the one game operation
// that made the call, with the Java side's reason in the log; the game and the next host
// call go on.

#include <functional>
#include <string>
#include <vector>

#include "game/ads/AndroidAgent.h"
#include "tests/jni/JavaHostFixture.h"

namespace cradle::test {
namespace {

using JavaHostFailures = JavaHostFixture;

// The scheduler catches the host's error, so hideBanner() returns normally here and only the log
// shows the failure. The Java side records the call before it throws, which is why "hideBanner()"
// still appears in the list.
TEST_F(JavaHostFailures, AThrowingHostMethodIsLoggedAndTheNextCallWorks) {
  ADManager* ads = makeScheduler(gnhw::EN);
  runFrames(1);
  // Set after the first frame, so the scheduler's start-up has run with the method still working.
  throwFrom("hideBanner");
  ads->hideBanner();
  // The text is a pattern, so the dots and brackets of the Java names and the signature are
  // escaped.
  ctx.expectError(
      "ADManager: host call hideBanner failed: host method "
      "com\\.game\\.common\\.ZorvelMainActivity\\.hideBanner\\(\\)V failed: "
      "java\\.lang\\.IllegalStateException: hideBanner failed in the host");
  ads->androidToast("next");
  runFrames(2);
  // Only the last two entries are checked, because the scheduler's own start-up calls come before
  // them.
  const std::vector<std::string> calls = javaCalls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "hideBanner()");
  EXPECT_EQ(calls.back(), "androidToast(next)");
}

// The host is called directly, with no scheduler or agent around it, so each HostError reaches the
// test and its text can be compared.
TEST_F(JavaHostFailures, MissingJavaPartsAreHostErrorsNamingThem) {
  struct Case {
    const char* activity;  // the current activity's class; empty: none
    std::function<void(Host&)> call;
    std::string error;
  };
  // The cases go from a missing class to missing methods without and with arguments, then an
  // activity lacking its instance and static methods, and last no activity at all. The signature
  // is part of the message: (III)V means three ints and no result.
  const Case cases[] = {
      {"com.cradle.testhost.TestActivity",
       [](Host& h) { h.findClass("com.game.common.NoSuchHostClass"); },
       "no host class 'com.game.common.NoSuchHostClass': java.lang.NoClassDefFoundError: "
       "com/game/common/NoSuchHostClass"},
      {"com.cradle.testhost.TestActivity",
       [](Host& h) { h.findClass("com.cradle.testhost.PartialHostClass").haoping(); },
       "no host method com.cradle.testhost.PartialHostClass.haoping()V: "
       "java.lang.NoSuchMethodError"},
      {"com.cradle.testhost.TestActivity",
       [](Host& h) { h.findClass("com.cradle.testhost.PartialHostClass").showNative(1, 2, 3); },
       "no host method com.cradle.testhost.PartialHostClass.showNative(III)V: "
       "java.lang.NoSuchMethodError"},
      {"com.cradle.testhost.BareActivity", [](Host& h) { h.currentActivity().getGGtype(); },
       "no host method getGGtype()I on the current activity: java.lang.NoSuchMethodError"},
      {"com.cradle.testhost.BareActivity",
       [](Host& h) { h.currentActivity().UmentCollectionEvent("levelBuff", " "); },
       "no host method the current activity's class.UmentCollectionEvent(Ljava/lang/String;"
       "Ljava/lang/String;)V: java.lang.NoSuchMethodError"},
      {"", [](Host& h) { h.newAgentObject()->CallBannerAd(); },
       "no current activity (com.cradle.player.CradlePlayer.currentActivity is null)"},
  };
  for (const Case& c : cases) {
    // Set for every case, since the activity chosen by the previous case would otherwise still be
    // current.
    useActivity(c.activity);
    try {
      c.call(*javaHost);
      ADD_FAILURE() << "no HostError; expected: " << c.error;
    } catch (const HostError& e) {
      // Only the beginning is compared, because the Java VM may add details of its own after the
      // exception's class name. A message shorter than expected still fails, as substr() then
      // returns just what there is.
      EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error);
    }
  }
}

// The first call leaves a working agent behind. When the next constructor throws, the error
// reaches the caller and javaObject() must still give that first agent, so the new one may be
// stored only after its construction succeeds.
TEST_F(JavaHostFailures, AFailedAgentConstructionKeepsThePreviousAgent) {
  AndroidAgent agent(*ctx);
  agent.CallBannerAd();
  const auto previous = agent.javaObject();
  throwFrom("<init>");
  EXPECT_THROW(agent.CallInterstialAd(), HostError);
  EXPECT_EQ(agent.javaObject(), previous);
}

}  // namespace
}  // namespace cradle::test
