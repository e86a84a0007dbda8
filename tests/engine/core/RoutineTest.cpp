// Timed sequences: their waits, starting by name, stopping with their object and the frame
// in which each step runs.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;

// Each step writes "label@frame".
struct Sequencer : Script<Sequencer> {
  // Runs coroutine sequences on a script and checks in which frame each of their steps happens.
  // The operations registered here can be started by name, either at once through startSequence()
  // or later through invoke(), and each step appends its label with the current frame number to
  // the script's list. The fixture plays one frame first, so a sequence begun at the top of a test
  // starts at frame 1. Tests then alternate between playing frames and take(), which reads and
  // empties the list, and ask the scheduler how many sequences are still running.
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Sequencer>("Sequencer")
                                          .op("Frames", &Sequencer::frames)
                                          .op("Game", &Sequencer::gameWait)
                                          .op("Real", &Sequencer::realWait)
                                          .op("Until", &Sequencer::untilReady)
                                          .op("HideLater", &Sequencer::hideLater)
                                          .op("HideAtOnce", &Sequencer::hideAtOnce)
                                          .op("Nested", &Sequencer::nested)
                                          .build();
    return type;
  }
  void step(const std::string& label) {
    steps.push_back(label + "@" + std::to_string(context().clock().frame()));
  }

  Routine frames() {
    step("f0");
    co_await nextFrame();
    step("f1");
    co_await nextFrame();
    step("f2");
  }
  Routine gameWait(float s) {
    step("game:begin");
    co_await seconds(s);
    step("game:end");
  }
  Routine realWait(float s) {
    step("real:begin");
    co_await realSeconds(s);
    step("real:end");
  }
  Routine untilReady() {
    step("until:begin");
    // The condition reads a member that the test sets from outside, so the test decides the frame
    // in which the wait ends.
    co_await until([this] { return ready; });
    step("until:end");
  }
  Routine hideLater() {
    step("hide:begin");
    co_await nextFrame();
    // Deactivating the object stops the sequence but does not cut the current step short: the next
    // label is still written, and the wait after it is not resumed.
    object().setActive(false);
    step("hide:after");
    co_await nextFrame();
    step("hide:never");
  }
  Routine hideAtOnce() {
    // Here the object goes inactive before the routine has reached its first wait, while the call
    // that started it is still on the stack.
    object().setActive(false);
    step("once:after");
    co_await nextFrame();
    step("once:never");
  }
  Routine nested() {
    step("outer:begin");
    co_await nextFrame();
    // The inner sequence runs up to its own first wait inside this call, so f0 is written before
    // outer:end.
    startSequence("Frames");
    step("outer:end");
  }

  Lines steps;
  bool ready = false;
};

class Sequences : public ::testing::Test {
 protected:
  Sequences() {
    object = ctx.world().createObject("Obj");
    seq = object->addComponent<Sequencer>();
    ctx.frames(1);
  }
  Lines take() { return std::exchange(seq->steps, {}); }

  TestContext ctx;
  GameObject* object = nullptr;
  Sequencer* seq = nullptr;
};

TEST_F(Sequences, StartedByNameRunToTheFirstWaitAtOnceThenOneStepPerFrame) {
  ASSERT_TRUE(seq->startSequence("Frames"));
  EXPECT_EQ(take(), (Lines{"f0@1"}));
  ctx.frames(3);
  // The first of the three frames gives f1 and the second f2; the third shows that nothing more
  // follows.
  EXPECT_EQ(take(), (Lines{"f1@2", "f2@3"}));
  EXPECT_EQ(ctx->scheduler().runningSequences(), 0u);
}

TEST_F(Sequences, UnknownNameIsLoggedAndStartsNothing) {
  EXPECT_FALSE(seq->startSequence("Missing"));
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("Sequencer"), std::string::npos) << ctx.errors[0];
  EXPECT_NE(ctx.errors[0].find("'Missing'"), std::string::npos) << ctx.errors[0];
  EXPECT_EQ(ctx->scheduler().runningSequences(), 0u);
}

TEST_F(Sequences, GameSecondsFollowTheTimeScaleRealSecondsDoNot) {
  seq->startSequence("Game", "0.5");
  seq->startSequence("Real", "0.5");
  // Frames last 1/60 s by default, so half a second takes 30 of them: nothing ends after 29, and
  // both waits end in frame 31.
  ctx.frames(29);
  EXPECT_EQ(take(), (Lines{"game:begin@1", "real:begin@1"}));
  ctx.frames(1);
  EXPECT_EQ(take(), (Lines{"game:end@31", "real:end@31"}));

  ctx->clock().setTimeScale(0);
  seq->startSequence("Game", "0.5");
  seq->startSequence("Real", "0.5");
  // With game time stopped, the real wait begun in frame 31 ends 30 frames later at 61, while the
  // game wait makes no progress up to frame 151.
  ctx.frames(120);
  EXPECT_EQ(take(), (Lines{"game:begin@31", "real:begin@31", "real:end@61"}));
  ctx->clock().setTimeScale(1);
  // The full half second of game time is still owed, hence 151 + 30 = 181.
  ctx.frames(30);
  EXPECT_EQ(take(), (Lines{"game:end@181"}));
}

TEST_F(Sequences, UntilWaitsForItsConditionEvenAtTimeScaleZero) {
  ctx->clock().setTimeScale(0);
  seq->startSequence("Until");
  ctx.frames(10);
  seq->ready = true;
  ctx.frames(1);
  EXPECT_EQ(take(), (Lines{"until:begin@1", "until:end@12"}));
}

TEST_F(Sequences, StopWhenTheObjectIsDeactivatedNotWhenTheScriptIsDisabled) {
  seq->startSequence("Frames");
  seq->setEnabled(false);
  // A disabled script keeps its sequence: f1 is written in this frame.
  ctx.frames(1);
  seq->setEnabled(true);
  object->setActive(false);
  // Reactivating does not revive the stopped sequence, so f2 stays absent for the next five
  // frames.
  object->setActive(true);
  ctx.frames(5);
  EXPECT_EQ(take(), (Lines{"f0@1", "f1@2"}));
  EXPECT_EQ(ctx->scheduler().runningSequences(), 0u);
}

TEST_F(Sequences, StopWhenAnAncestorIsDeactivated) {
  GameObject* parent = ctx.world().createObject("Parent");
  ctx.world().setParent(*object, parent);
  seq->startSequence("Until");
  parent->setActive(false);
  // Set after the stop, so a sequence that had survived would finish in the frames below and write
  // until:end.
  seq->ready = true;
  parent->setActive(true);
  ctx.frames(3);
  EXPECT_EQ(take(), (Lines{"until:begin@1"}));
}

TEST_F(Sequences, StopWhenTheObjectIsDestroyed) {
  seq->startSequence("Frames");
  seq->startSequence("Until");
  ctx.world().destroy(*object);
  ctx.frames(3);
  // The step list belongs to the destroyed script, so the check asks the scheduler instead of
  // calling take().
  EXPECT_EQ(ctx->scheduler().runningSequences(), 0u);
}

TEST_F(Sequences, RoutineMayDeactivateItsOwnObject) {
  seq->startSequence("HideLater");
  seq->startSequence("Frames");
  ctx.frames(4);
  // HideLater was started first and resumes first in frame 2; its deactivation also stops Frames
  // before f1 could be written.
  EXPECT_EQ(take(), (Lines{"hide:begin@1", "f0@1", "hide:after@2"}));
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(ctx->scheduler().runningSequences(), 0u);

  // In its first step, started directly and from a delayed call.
  object->setActive(true);
  seq->startSequence("HideAtOnce");
  // The direct start has just hidden the object; it is shown again so that the delayed start in
  // frame 6 begins from an active one.
  object->setActive(true);
  seq->invoke("HideAtOnce", 0);
  ctx.frames(2);
  EXPECT_EQ(take(), (Lines{"once:after@5", "once:after@6"}));
  EXPECT_EQ(ctx->scheduler().runningSequences(), 0u);
}

TEST_F(Sequences, StartedDuringTheirPhaseWaitForTheNextFrame) {
  // By a delayed call: the first step runs in the call, the next one a frame later.
  seq->invoke("Frames", 0);
  ctx.frames(1);
  EXPECT_EQ(take(), (Lines{"f0@2"}));
  ctx.frames(1);
  EXPECT_EQ(take(), (Lines{"f1@3"}));
  // Frame 4 writes f2, which is left in the list and heads the comparison below.
  ctx.frames(1);

  // By another sequence.
  seq->startSequence("Nested");
  ctx.frames(3);
  EXPECT_EQ(take(), (Lines{"f2@4", "outer:begin@4", "f0@5", "outer:end@5", "f1@6", "f2@7"}));
}

TEST_F(Sequences, ZeroSecondWaitStillYieldsAFrame) {
  seq->startSequence("Game", "0");
  EXPECT_EQ(take(), (Lines{"game:begin@1"}));
  // The zero wait is already over when it begins, yet the step after it runs in frame 2 rather
  // than within the starting call.
  ctx.frames(1);
  EXPECT_EQ(take(), (Lines{"game:end@2"}));
}

}  // namespace
}  // namespace cradle::test
