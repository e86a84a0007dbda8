// Delayed and repeating calls of registered operations: names, arguments, order within a
// frame, game time, ownership and cancelling.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;

// Schedules operations on a Recorder through invoke() and invokeRepeating(), plays frames and
// compares the log with the calls that fell due. The fixture plays one frame and clears log and
// trace, so delays count from a quiet state with the per-frame lines switched off. Results come
// from three places: the log shows what ran and in which order, the trace shows how a call was
// started, and the error list holds rejected names, arguments and periods. Frames last 1/60 s
// unless a test passes its own length, which turns delays into frame counts.
class DelayedCalls : public ::testing::Test {
 protected:
  DelayedCalls() {
    log.perFrame = false;
    object = ctx.world().createObject("Obj");
    recorder = object->addComponent<Recorder>();
    ctx.frames(1);
    log.take();
    ctx.trace.lines.clear();
  }
  // Both fragments must occur in the same message; two errors holding one each do not count.
  bool hasError(const std::string& a, const std::string& b) const {
    for (const auto& e : ctx.errors)
      if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
    return false;
  }

  TestContext ctx;
  // Initialised from ctx, so it must stay declared after it: members are constructed in
  // declaration order.
  RecorderLog& log = recorderLog(*ctx);
  GameObject* object = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(DelayedCalls, RunOnceAfterTheDelayInGameTime) {
  ASSERT_TRUE(recorder->invoke("Ping", 0.5));
  ctx.frames(29);
  EXPECT_TRUE(log.lines.empty());
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Obj:Ping"}));
  // A further second of game time shows that the call does not come round again.
  ctx.frames(60);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(ctx.trace.linesOf("call"), (Lines{"call path=Obj op=Recorder.Ping via=delay"}));
}

TEST_F(DelayedCalls, RunBetweenPerFrameAndLateCalls) {
  log.perFrame = true;
  recorder->invoke("Ping", 0);
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Obj:fixedUpdate", "Obj:update", "Obj:Ping", "Obj:lateUpdate"}));
}

TEST_F(DelayedCalls, PassTheirArgumentAsTheOperationExpects) {
  recorder->invoke("Say", 0, "hello there");
  recorder->invoke("Count", 0, "-3");
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Obj:Say(hello there)", "Obj:Count(-3)"}));
  EXPECT_TRUE(ctx.errors.empty());
}

TEST_F(DelayedCalls, ArgumentOfTheWrongKindIsLoggedAndSkipped) {
  // A fraction, empty text, a word, and a number with a trailing space: the whole text has to be
  // an integer.
  for (const char* bad : {"2.5", "", "three", "7 "})
    recorder->invoke("Count", 0, bad);
  // Shows that the four rejected calls do not hold up a valid one scheduled after them.
  recorder->invoke("Ping", 0);
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Obj:Ping"}));
  ASSERT_EQ(ctx.errors.size(), 4u);
  EXPECT_TRUE(hasError("Recorder.Count", "'2.5'")) << ctx.errors[0];
  EXPECT_TRUE(hasError("Obj", "integer"));
}

TEST_F(DelayedCalls, UnknownOperationIsLoggedAndNothingIsScheduled) {
  EXPECT_FALSE(recorder->invoke("Missing", 0.1));
  EXPECT_FALSE(recorder->invokeRepeating("AlsoMissing", 0.1, 0.1));
  // NaN compares false with everything, so a plain "period <= 0" test would let it through; it has
  // to be refused like zero and negative periods.
  for (double period : {0.0, -1.0, std::nan("")})
    EXPECT_FALSE(recorder->invokeRepeating("Ping", 0.1, period)) << period;
  EXPECT_EQ(ctx->scheduler().pendingCalls(), 0u);
  // Two unknown names and three bad periods.
  ASSERT_EQ(ctx.errors.size(), 5u);
  EXPECT_TRUE(hasError("Recorder", "'Missing'"));
  EXPECT_TRUE(hasError("Recorder", "'AlsoMissing'"));
  EXPECT_TRUE(hasError("Recorder.Ping", "period"));
  ctx.frames(30);
  EXPECT_TRUE(log.lines.empty());
}

// Everything below is scheduled at once and falls due within one 1/3 s frame.
TEST_F(DelayedCalls, DueInOneFrameRunByDueTimeThenSchedulingOrder) {
  recorder->invoke("Say", 0.30, "a");
  recorder->invoke("Say", 0.10, "b");
  recorder->invoke("Say", 0.30, "c");
  recorder->invokeRepeating("Ping", 0.05, 0.1);  // 0.05, 0.15, 0.25
  // Shares the due time 0.15 with the second Ping. Ping was scheduled earlier and keeps that place
  // when it repeats, so it runs first.
  recorder->invoke("Say", 0.15, "d");
  recorder->invoke("Say", 0.20, "e");
  // The frame reaches 0.333 s: it covers both calls at 0.30, in the order a, c, but not the Ping
  // due at 0.35.
  ctx.frames(1, 1.0 / 3);
  EXPECT_EQ(log.take(), (Lines{"Obj:Ping", "Obj:Say(b)", "Obj:Ping", "Obj:Say(d)", "Obj:Say(e)",
                               "Obj:Ping", "Obj:Say(a)", "Obj:Say(c)"}));
}

TEST_F(DelayedCalls, RepeatingCallOwedSeveralPeriodsRunsOnceForEach) {
  recorder->invokeRepeating("Ping", 0, 0.02);
  ctx.frames(1, 0.1);  // due at 0, 0.02, 0.04, 0.06, 0.08, 0.1
  EXPECT_EQ(log.take().size(), 6u);
  ctx.frames(1, 0.1);
  // Due at 0.12, 0.14, 0.16, 0.18 and 0.2; the call at 0.1 belonged to the frame before, so the
  // boundary is not counted twice.
  EXPECT_EQ(log.take().size(), 5u);
  EXPECT_EQ(ctx.trace.linesOf("call").back(), "call path=Obj op=Recorder.Ping via=repeat");
  EXPECT_EQ(ctx.trace.linesOf("call").size(), 11u);
}

TEST_F(DelayedCalls, DoNotAdvanceAtTimeScaleZero) {
  recorder->invoke("Say", 0.1, "once");
  recorder->invokeRepeating("Ping", 0.05, 0.05);
  ctx->clock().setTimeScale(0);
  ctx.frames(120);
  EXPECT_TRUE(log.lines.empty());
  ctx->clock().setTimeScale(1);
  ctx.frames(6);  // 0.1 s
  // Ping runs at 0.05 and 0.1. Say is due at 0.1 as well and was scheduled first, so it precedes
  // the second Ping.
  EXPECT_EQ(log.take(), (Lines{"Obj:Ping", "Obj:Say(once)", "Obj:Ping"}));
}

TEST_F(DelayedCalls, KeepRunningWhileTheObjectIsInactiveOrTheScriptDisabled) {
  recorder->invokeRepeating("Ping", 0, 0.1);
  recorder->invoke("Say", 0.15, "hidden");
  object->setActive(false);
  ctx.frames(12);  // 0.2 s
  // Disabled while the object is still inactive, so reactivating the object brings no onEnable
  // line.
  recorder->setEnabled(false);
  object->setActive(true);
  ctx.frames(6);
  // Pings at 0, 0.1 and 0.2 with Say at 0.15 between them run while the object is inactive; the
  // last Ping, at 0.3, runs with the script disabled.
  EXPECT_EQ(log.take(), (Lines{"Obj:onDisable", "Obj:Ping", "Obj:Ping", "Obj:Say(hidden)",
                               "Obj:Ping", "Obj:Ping"}));
}

TEST_F(DelayedCalls, AreCancelledWhenTheScriptOrItsObjectIsDestroyed) {
  GameObject* other = ctx.world().createObject("Other");
  Recorder* second = other->addComponent<Recorder>();
  recorder->invokeRepeating("Ping", 0.1, 0.1);
  second->invoke("Ping", 0.1);
  // One script is destroyed on its own and the other along with its object; both ways must drop
  // the pending calls.
  ctx.world().destroy(*recorder);
  ctx.world().destroy(*other);
  ctx.frames(30);
  EXPECT_EQ(ctx->scheduler().pendingCalls(), 0u);
  // The log may also hold lifecycle lines from creation and destruction, so it is searched for
  // Ping rather than expected to be empty.
  for (const auto& line : log.take())
    EXPECT_EQ(line.find("Ping"), std::string::npos) << line;
}

TEST_F(DelayedCalls, CancelAndIsInvokingByNameOrAll) {
  recorder->invokeRepeating("Ping", 0.1, 0.1);
  recorder->invoke("Say", 0.1, "x");
  recorder->invoke("Count", 0.1, "1");
  EXPECT_TRUE(recorder->isInvoking("Ping"));
  EXPECT_FALSE(recorder->isInvoking("Blink"));
  recorder->cancelInvoke("Ping");
  EXPECT_FALSE(recorder->isInvoking("Ping"));
  EXPECT_TRUE(recorder->isInvoking("Say"));
  ctx.frames(6);
  EXPECT_EQ(log.take(), (Lines{"Obj:Say(x)", "Obj:Count(1)"}));
  // A one-time call stops being pending once it has run.
  EXPECT_FALSE(recorder->isInvoking("Say"));

  recorder->invoke("Say", 0.1, "y");
  recorder->invokeRepeating("Ping", 0.1, 0.1);
  // Without a name it cancels both the single and the repeating call of this script.
  recorder->cancelInvoke();
  ctx.frames(30);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(DelayedCalls, RepeatingCallCanCancelItself) {
  log.hooks["Obj:Ping"] = [](Recorder& self) {
    // A repeating call still counts as pending while it runs, which is what lets it find and
    // cancel itself.
    EXPECT_TRUE(self.isInvoking("Ping"));
    self.cancelInvoke("Ping");
  };
  recorder->invokeRepeating("Ping", 0, 0.02);
  // The frame owes 17 calls, from 0 to 0.32 s; cancelling in the first must also drop the 16
  // others already due.
  ctx.frames(1, 1.0 / 3);
  EXPECT_EQ(log.take(), (Lines{"Obj:Ping"}));
}

TEST_F(DelayedCalls, ScheduledWhileCallsRunWaitForTheNextFrame) {
  // The new call has no delay and is due at once, yet it must not join the batch being run;
  // otherwise calls that keep scheduling each other could hold up the frame.
  log.hooks["Obj:Ping"] = [](Recorder& self) { self.invoke("Say", 0, "next"); };
  recorder->invoke("Ping", 0);
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Obj:Ping"}));
  EXPECT_TRUE(recorder->isInvoking("Say"));
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Obj:Say(next)"}));
}

}  // namespace
}  // namespace cradle::test
