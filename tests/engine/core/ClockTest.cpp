// Game time, real time, the time scale and the fixed-step accumulator, seen from scripts
// running in the frame loop.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Counts its calls and keeps the time step each one saw.
struct Counter : Script<Counter> {
  // The description is built on the first call and the same object is returned from then on.
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Counter>("Counter").build();
    return type;
  }
  void fixedUpdate() override {
    ++steps;
    stepDt = context().clock().deltaTime();
  }
  void update() override {
    ++updates;
    frameDt = context().clock().deltaTime();
  }
  int steps = 0;
  int updates = 0;
  // No real step is negative, so -1 still standing here means the callback never ran.
  double stepDt = -1;
  double frameDt = -1;
};

class Timing : public ::testing::Test {
 protected:
  // The first call creates the object, so a test makes it before the frames it wants counted.
  // Later calls return the same component.
  Counter& counter() {
    if (!counter_) counter_ = ctx.world().createObject("Timer")->addComponent<Counter>();
    return *counter_;
  }
  Clock& clock() { return ctx->clock(); }

  TestContext ctx;
  Counter* counter_ = nullptr;
};

struct StepCase {
  double dt;
  int frames;
  double scale;
  int steps;
};

// Timing already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FixedSteps : public Timing, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, AccumulateGameTimeInStepsOfTwentyMilliseconds) {
  const StepCase& c = GetParam();
  counter();
  clock().setTimeScale(c.scale);
  ctx.frames(c.frames, c.dt);
  // Compared exactly, so a step lost to rounding while summing 1/60 s frames would fail. 600 such
  // frames make 10 s, and 10 / 0.02 = 500 steps; scale 2 doubles that. Thirty 1 s frames count as
  // 30 / 3 = 10 s and also owe 500.
  EXPECT_EQ(counter().steps, c.steps);
  EXPECT_EQ(counter().updates, c.frames);
  if (c.steps > 0) {
    EXPECT_DOUBLE_EQ(counter().stepDt, Clock::kFixedStep);
  }
}

// 1/60 s frames owe 5 steps per 6 frames; frames longer than 1/3 s count as 1/3 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedSteps,
    ::testing::Values(StepCase{1.0 / 60, 600, 1, 500}, StepCase{1.0 / 30, 300, 1, 500},
                      StepCase{0.02, 500, 1, 500}, StepCase{0.05, 200, 1, 500},
                      StepCase{1.0 / 60, 600, 0.5, 250}, StepCase{1.0 / 60, 600, 2, 1000},
                      StepCase{1.0 / 60, 600, 0, 0}, StepCase{1.0, 30, 1, 500}));

TEST_F(Timing, RealFrameTimeIsCappedForGameTimeOnly) {
  counter();
  // Each 2 s frame adds 1/3 s of game time but its full length of real time, so three give 1 s and
  // 6 s.
  ctx.frames(3, 2.0);
  EXPECT_NEAR(clock().gameTime(), 1.0, 1e-9);
  EXPECT_NEAR(clock().realTime(), 6.0, 1e-9);
  EXPECT_NEAR(counter().frameDt, 1.0 / 3, 1e-9);
  EXPECT_NEAR(clock().realDeltaTime(), 2.0, 1e-9);
  EXPECT_EQ(clock().frame(), 3);
}

TEST_F(Timing, TimeScaleZeroStopsGameTimeButNotFramesOrRealTime) {
  counter();
  ctx.frames(30);
  const double gameTime = clock().gameTime();
  const int steps = counter().steps;
  clock().setTimeScale(0);
  ctx.frames(60);
  // Exact equality holds because a stopped clock has nothing to add, not even a rounding error.
  EXPECT_EQ(clock().gameTime(), gameTime);
  EXPECT_EQ(counter().steps, steps);
  EXPECT_EQ(counter().updates, 90);
  EXPECT_EQ(counter().frameDt, 0);
  // The 30 running and 60 stopped frames both count: 90 / 60 = 1.5 s.
  EXPECT_NEAR(clock().realTime(), 1.5, 1e-9);

  // Nothing owed piles up while stopped.
  clock().setTimeScale(1);
  ctx.frames(1);
  // The stopped second would owe 1 / 0.02 = 50 steps if it had been saved up. One ordinary frame
  // is shorter than a step, so it can complete at most one.
  EXPECT_LE(counter().steps - steps, 1);
}

TEST_F(Timing, TimeScaleIsClampedAndTracedWhenItChanges) {
  clock().setTimeScale(0);
  clock().setTimeScale(0);
  // Clamped to 0, which is already the current value, so no further trace line is written.
  clock().setTimeScale(-2);
  EXPECT_EQ(clock().timeScale(), 0);
  // NaN fails ordinary comparisons, so it needs its own handling. The scale must stay 0, again
  // without a trace line.
  clock().setTimeScale(std::nan(""));
  EXPECT_EQ(clock().timeScale(), 0);
  clock().setTimeScale(1.5);
  clock().setTimeScale(1.5);
  clock().setTimeScale(std::numeric_limits<double>::infinity());
  EXPECT_EQ(clock().timeScale(), Clock::kMaxTimeScale);
  EXPECT_EQ(ctx.trace.linesOf("timescale"),
            (std::vector<std::string>{"timescale value=0", "timescale value=1.5",
                                      "timescale value=100"}));

  // The largest scale still owes a bounded number of steps for the longest frame.
  counter();
  ctx.frames(1, 1.0);
  // The 1 s frame is capped at 1/3 s and scaled by 100 to 33.3 s, which is about 1667 steps. The
  // tolerance of one allows for rounding at the last step.
  EXPECT_NEAR(counter().steps, 100 / 3.0 / Clock::kFixedStep, 1);
}

}  // namespace
}  // namespace cradle::test
