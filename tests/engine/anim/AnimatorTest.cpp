// The animator as a state machine: triggers, integers, speed, next states, events and
// controller swaps, on an object built in code with its controllers in an asset folder.

#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/EngineTypes.h"
#include "engine/anim/ControllerFile.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

namespace fs = std::filesystem;

// Frames of 1/8 s add up exactly, so times can be compared without tolerance.
constexpr double kDt = 0.125;

// Idle comes first and so is the start state. Pickup has a next state, while Throw has neither a
// loop nor a next state, so it holds its end. A transition without "from" applies from whichever
// state is current: Estado 1 leads to Walk from anywhere, but Estado 0 leads to Idle only from
// Walk. The lengths and event times are multiples of 1/8 s, so whole frames land on them exactly.
constexpr const char* kMother = R"({
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true,
     "events": [{"time": 0.25, "op": "Recorder.Say", "arg": "idle"}]},
    {"name": "Pickup", "length": 0.5, "next": "Idle",
     "events": [{"time": 0.25, "op": "Recorder.Say", "arg": "grab"}]},
    {"name": "Throw", "length": 1.0},
    {"name": "Walk", "length": 1.0, "loop": true}
  ],
  "integers": {"Estado": 0},
  "transitions": [
    {"from": "Idle", "trigger": "pickup", "to": "Pickup"},
    {"integer": "Estado", "equals": 1, "to": "Walk"},
    {"from": "Walk", "integer": "Estado", "equals": 0, "to": "Idle"}
  ]
})";

// Shares no state, trigger or integer name with the controller above, so a test can tell at once
// which of the two is running.
constexpr const char* kSecond = R"({
  "states": [{"name": "Sit", "length": 2.0, "loop": true}],
  "transitions": [{"trigger": "clap", "to": "Sit"}]
})";

// Two different mistakes at the same moment: an operation that the Recorder component lacks, and a
// component that the object does not have.
constexpr const char* kBroken = R"({
  "states": [{"name": "Idle", "length": 1.0, "loop": true, "events": [
    {"time": 0.5, "op": "Recorder.Nope"}, {"time": 0.5, "op": "Missing.Say"}]}]
})";

// Each test gets its own asset folder with the controllers above.
class AssetFolder {
 public:
  // The process id keeps test processes running side by side apart, and the serial keeps apart the
  // folders made within one process.
  AssetFolder() {
    static int serial = 0;
    root = fs::temp_directory_path() /
           ("cradle-anim-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(root / "animators");
    fs::create_directories(root / "scenes");
    write("animators/Mother.json", kMother);
    write("animators/Second.json", kSecond);
    write("animators/Broken.json", kBroken);
  }
  // The error_code overload reports a failed removal through `ec` instead of throwing, which would
  // end the process from inside a destructor.
  ~AssetFolder() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void write(const std::string& file, const std::string& text) const {
    // The temporary stream is closed at the end of this statement, so the text is on file before a
    // context loads it. The subfolder must already exist, because a stream does not create one.
    std::ofstream(root / file) << text;
  }

  fs::path root;
};

// Gives each test a fresh object that stands at time 0 in Idle, with an empty call log and an
// empty trace.
class MotherAnimator : public ::testing::Test {
 protected:
  // The types are registered before a component of theirs is added. Recorder goes on the object
  // before the controller is set, because setting a controller looks up its event operations on
  // the object and reports those it cannot find.
  MotherAnimator() {
    registerEngineTypes(ctx->types());
    ctx->types().add(Recorder::staticType());
    recorderLog(*ctx).perFrame = false;
    mother = ctx.world().createObject("Mother");
    mother->addComponent<Recorder>();
    animator = mother->addComponent<Animator>();
    EXPECT_TRUE(animator->setController("Mother"));
    ctx.frames(1, 0);  // the start calls, without moving time
    // Empties the log and the trace of whatever the set-up left there, so tests can compare
    // complete lists.
    recorderLog(*ctx).take();
    ctx.trace.lines.clear();
  }

  // Taking the log also empties it, so each call returns only what was recorded since the previous
  // one. animTrace() below keeps its lines, so it returns all of them since the set-up.
  std::vector<std::string> calls() { return recorderLog(*ctx).take(); }
  std::vector<std::string> animTrace() const { return ctx.trace.linesOf("anim"); }

  // Must stay declared before `ctx`: members are built in order and destroyed in reverse, so the
  // files exist when the context gets the folder and are removed only after the context is gone.
  AssetFolder assets;
  TestContext ctx{assets.root};
  GameObject* mother = nullptr;
  Animator* animator = nullptr;
};

TEST_F(MotherAnimator, StartsInTheFirstStateOfItsController) {
  EXPECT_EQ(animator->controllerName(), "Mother");
  EXPECT_EQ(animator->stateName(), "Idle");
  EXPECT_EQ(animator->stateTime(), 0);
}

TEST_F(MotherAnimator, TriggerTakesItsTransitionAndIsTraced) {
  // Moves Idle to 0.25 s first, so the zero below shows that Pickup starts at its own beginning.
  // The transition happens inside setTrigger, with no frame in between.
  ctx.frames(2, kDt);
  ASSERT_TRUE(animator->setTrigger("pickup"));
  EXPECT_EQ(animator->stateName(), "Pickup");
  EXPECT_EQ(animator->stateTime(), 0);
  EXPECT_EQ(animTrace(),
            std::vector<std::string>{"anim path=Mother op=trigger name=pickup value=pickup"});
}

TEST_F(MotherAnimator, TriggerWaitsUntilAStateCanUseIt) {
  // No transition leaves Throw on "pickup", so the trigger is kept instead of being dropped.
  animator->play("Throw");
  animator->setTrigger("pickup");
  EXPECT_EQ(animator->stateName(), "Throw");
  animator->play("Idle");
  ctx.frames(1, kDt);
  EXPECT_EQ(animator->stateName(), "Pickup");
  // Used up by that transition: back in Idle it does not fire again.
  animator->play("Idle");
  ctx.frames(1, kDt);
  EXPECT_EQ(animator->stateName(), "Idle");
}

TEST_F(MotherAnimator, ResetTriggerClearsAWaitingTrigger) {
  animator->play("Throw");
  animator->setTrigger("pickup");
  // Without this call the steps are those of the test above, which end in Pickup.
  animator->resetTrigger("pickup");
  animator->play("Idle");
  ctx.frames(1, kDt);
  EXPECT_EQ(animator->stateName(), "Idle");
}

TEST_F(MotherAnimator, PlayRestartsAStateAndIsTraced) {
  // The state has run for 0.375 s when it is played again. Playing the current state still
  // restarts it and still writes a trace line.
  animator->play("Throw");
  ctx.frames(3, kDt);
  animator->play("Throw");
  EXPECT_EQ(animator->stateTime(), 0);
  EXPECT_EQ(animTrace(),
            (std::vector<std::string>{"anim path=Mother op=play name=Throw value=Throw",
                                      "anim path=Mother op=play name=Throw value=Throw"}));
}

// The expected time is speed * frames * 1/8 s, for example 6 * 1 * 0.125 = 0.75. It has to stay
// below Throw's length of 1 s, where the state stops advancing.
struct SpeedCase {
  double speed;
  int frames;
  double stateTime;
};

class MotherAnimatorSpeed : public MotherAnimator,
                            public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(MotherAnimatorSpeed, ScalesTheStateTime) {
  const SpeedCase& c = GetParam();
  animator->play("Throw");
  animator->setSpeed(c.speed);
  ctx.frames(c.frames, kDt);
  EXPECT_EQ(animator->speed(), c.speed);
  EXPECT_DOUBLE_EQ(animator->stateTime(), c.stateTime);
  EXPECT_DOUBLE_EQ(animator->normalizedTime(), c.stateTime / 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MotherAnimatorSpeed,
                         ::testing::Values(SpeedCase{1, 4, 0.5}, SpeedCase{2, 2, 0.5},
                                           SpeedCase{0.5, 4, 0.25}, SpeedCase{0, 8, 0},
                                           SpeedCase{6, 1, 0.75}));

TEST_F(MotherAnimator, SpeedIsTracedOnlyWhenItChanges) {
  // The speed is already 1, so this call leaves no trace, and neither does the second 6.
  animator->setSpeed(1);
  animator->setSpeed(6);
  animator->setSpeed(6);
  animator->setSpeed(0.1);
  EXPECT_EQ(animTrace(),
            (std::vector<std::string>{"anim path=Mother op=speed name=speed value=6",
                                      "anim path=Mother op=speed name=speed value=0.1"}));
}

TEST_F(MotherAnimator, RefusesANegativeSpeed) {
  animator->setSpeed(-1);
  EXPECT_EQ(animator->speed(), 1);
  EXPECT_EQ(ctx.errors.size(), 1u);
}

TEST_F(MotherAnimator, NonLoopingStateEntersItsNextStateCarryingTheRest) {
  animator->play("Pickup");  // 0.5 s, then Idle
  // Three frames make 0.375 s. The fourth reaches 0.5 s exactly, which already counts as the end,
  // so Idle starts with nothing left over.
  ctx.frames(3, kDt);
  EXPECT_EQ(animator->stateName(), "Pickup");
  ctx.frames(1, kDt);
  EXPECT_EQ(animator->stateName(), "Idle");
  EXPECT_EQ(animator->stateTime(), 0);
  animator->play("Pickup");
  animator->setSpeed(3);  // 0.375 s per frame: the second frame ends 0.25 s into Idle
  ctx.frames(2, kDt);
  EXPECT_EQ(animator->stateName(), "Idle");
  EXPECT_DOUBLE_EQ(animator->stateTime(), 0.25);
}

TEST_F(MotherAnimator, StateWithoutNextHoldsItsEnd) {
  animator->play("Throw");
  // 2.5 s in a state of 1 s: the normalized time stops at exactly 1 instead of growing to 2.5.
  ctx.frames(20, kDt);
  EXPECT_EQ(animator->stateName(), "Throw");
  EXPECT_EQ(animator->normalizedTime(), 1);
}

TEST_F(MotherAnimator, EventRunsOncePerPassWhenItsTimeIsReached) {
  ctx.frames(1, kDt);
  EXPECT_TRUE(calls().empty());
  ctx.frames(1, kDt);  // 0.25 s into the first pass
  EXPECT_EQ(calls(), std::vector<std::string>{"Mother:Say(idle)"});
  ctx.frames(7, kDt);  // the first pass ends at 1 s; 1.125 s is still before its 0.25 s
  EXPECT_TRUE(calls().empty());
  ctx.frames(1, kDt);
  EXPECT_EQ(calls(), std::vector<std::string>{"Mother:Say(idle)"});
  EXPECT_EQ(ctx.trace.linesOf("call"),
            (std::vector<std::string>{"call path=Mother op=Recorder.Say via=event",
                                      "call path=Mother op=Recorder.Say via=event"}));
}

TEST_F(MotherAnimator, EventRunsForEveryPassOfALongFrame) {
  // 24 * 0.125 = 3 s, which passes the event at 0.25, 1.25 and 2.25 s.
  animator->setSpeed(24);  // three passes of Idle in one frame
  ctx.frames(1, kDt);
  EXPECT_EQ(calls(), std::vector<std::string>(3, "Mother:Say(idle)"));
}

TEST_F(MotherAnimator, EventsOfAStateEnteredByItsPredecessorRunInTheSameFrame) {
  animator->play("Pickup");
  animator->setSpeed(5);  // 0.625 s: Pickup's event at 0.25, then 0.125 s into Idle
  ctx.frames(1, kDt);
  EXPECT_EQ(calls(), std::vector<std::string>{"Mother:Say(grab)"});
  ctx.frames(1, kDt);  // 0.75 s into Idle
  EXPECT_EQ(calls(), std::vector<std::string>{"Mother:Say(idle)"});
}

TEST_F(MotherAnimator, EventThatPlaysAnotherStateEndsThePass) {
  // The hook runs while the animator is still working through the frame. The 3 s frame would
  // otherwise say "idle" three times; the change of state drops the remaining passes, and none of
  // the remaining time is carried into Throw.
  recorderLog(*ctx).hooks["Mother:Say(idle)"] = [this](Recorder&) { animator->play("Throw"); };
  animator->setSpeed(24);
  ctx.frames(1, kDt);
  EXPECT_EQ(calls(), std::vector<std::string>{"Mother:Say(idle)"});
  EXPECT_EQ(animator->stateName(), "Throw");
  EXPECT_EQ(animator->stateTime(), 0);
}

TEST_F(MotherAnimator, EventMaySwapAwayTheControllerItBelongsTo) {
  std::vector<std::string> errors;
  // The test keeps no handle of its own on this controller, so the swap inside the event may
  // release the very event list being run. The animator has to survive that and must not go on
  // with the old events.
  ASSERT_TRUE(animator->useController(parseController("Own", kMother, "inline", errors)));
  recorderLog(*ctx).hooks["Mother:Say(idle)"] = [this](Recorder&) {
    animator->setController("Second");
  };
  animator->setSpeed(24);
  ctx.frames(2, kDt);
  EXPECT_EQ(animator->controllerName(), "Second");
  EXPECT_EQ(calls(), std::vector<std::string>{"Mother:Say(idle)"});
}

TEST_F(MotherAnimator, IntegerDrivesTransitionsAndIsTracedWhenItChanges) {
  // This transition has no "from", so it is taken from Idle, and within the call itself.
  ASSERT_TRUE(animator->setInteger("Estado", 1));
  EXPECT_EQ(animator->getInteger("Estado"), 1);
  EXPECT_EQ(animator->stateName(), "Walk");
  ctx.frames(2, kDt);
  // Still 1: no new trace and Walk is not restarted every frame.
  animator->setInteger("Estado", 1);
  // The third frame brings Walk to 3 * 0.125 = 0.375 s. A smaller value would mean that the
  // condition, which still holds, had entered Walk again.
  ctx.frames(1, kDt);
  EXPECT_EQ(animator->stateName(), "Walk");
  EXPECT_DOUBLE_EQ(animator->stateTime(), 0.375);
  animator->setInteger("Estado", 0);
  EXPECT_EQ(animator->stateName(), "Idle");
  EXPECT_EQ(animTrace(), (std::vector<std::string>{"anim path=Mother op=int name=Estado value=1",
                                                   "anim path=Mother op=int name=Estado value=0"}));
}

TEST_F(MotherAnimator, DisabledAnimatorStandsStillAndTakesNoTransition) {
  animator->setEnabled(false);
  // The trigger is accepted while the animator is disabled but only waits; the first frame after
  // enabling uses it.
  animator->setTrigger("pickup");
  ctx.frames(4, kDt);
  EXPECT_EQ(animator->stateName(), "Idle");
  EXPECT_EQ(animator->stateTime(), 0);
  animator->setEnabled(true);
  ctx.frames(1, kDt);
  EXPECT_EQ(animator->stateName(), "Pickup");
}

TEST_F(MotherAnimator, UnknownNamesAreReportedAndChangeNothing) {
  // Walk is not the start state, so a reset would show. No frame is run here: Estado is still 0,
  // which is the condition for going from Walk back to Idle.
  animator->play("Walk");
  EXPECT_FALSE(animator->play("Dance"));
  EXPECT_FALSE(animator->setTrigger("jump"));
  EXPECT_FALSE(animator->setInteger("Mood", 3));
  // Reading an unknown integer gives 0 and reports nothing; the three errors come from the three
  // refused calls, in their order.
  EXPECT_EQ(animator->getInteger("Mood"), 0);
  EXPECT_EQ(animator->stateName(), "Walk");
  ASSERT_EQ(ctx.errors.size(), 3u);
  EXPECT_NE(ctx.errors[0].find("no state 'Dance'"), std::string::npos) << ctx.errors[0];
  EXPECT_NE(ctx.errors[1].find("no trigger 'jump'"), std::string::npos) << ctx.errors[1];
  EXPECT_NE(ctx.errors[2].find("no integer 'Mood'"), std::string::npos) << ctx.errors[2];
}

// The speed belongs to the animator and survives a swap, while integers belong to the controller
// and return to their initial values. The five trace lines are int, speed, controller, trigger and
// controller, hence the indices 2 and 4.
TEST_F(MotherAnimator, ControllerSwapStartsTheNewMachineAfresh) {
  animator->setInteger("Estado", 1);
  animator->setSpeed(2);
  ASSERT_TRUE(animator->setController("Second"));
  EXPECT_EQ(animator->controllerName(), "Second");
  EXPECT_EQ(animator->stateName(), "Sit");
  EXPECT_EQ(animator->speed(), 2);
  EXPECT_TRUE(animator->setTrigger("clap"));
  ASSERT_TRUE(animator->setController("Mother"));
  EXPECT_EQ(animator->stateName(), "Idle");
  EXPECT_EQ(animator->getInteger("Estado"), 0);
  const auto trace = animTrace();
  ASSERT_EQ(trace.size(), 5u);
  EXPECT_EQ(trace[2], "anim path=Mother op=controller name=Second value=Second");
  EXPECT_EQ(trace[4], "anim path=Mother op=controller name=Mother value=Mother");
}

TEST_F(MotherAnimator, FailedSwapKeepsTheCurrentController) {
  animator->play("Walk");
  // The controller file does not exist. The failure must leave the state as it was and write no
  // controller line to the trace.
  EXPECT_FALSE(animator->setController("Ghost"));
  EXPECT_EQ(animator->controllerName(), "Mother");
  EXPECT_EQ(animator->stateName(), "Walk");
  EXPECT_FALSE(ctx.errors.empty());
  for (const auto& line : animTrace())
    EXPECT_EQ(line.find("op=controller"), std::string::npos) << line;
}

TEST_F(MotherAnimator, UnknownEventOperationsAreReportedOnceWhenTheControllerIsSet) {
  ASSERT_TRUE(animator->setController("Broken"));
  ASSERT_EQ(ctx.errors.size(), 2u);
  EXPECT_NE(ctx.errors[0].find("Recorder has no operation 'Nope'"), std::string::npos)
      << ctx.errors[0];
  EXPECT_NE(ctx.errors[1].find("no Missing on 'Mother'"), std::string::npos) << ctx.errors[1];
  // 2.5 s reach the event time of 0.5 s in three passes, yet add no error to the two reported when
  // the controller was set.
  ctx.frames(20, kDt);
  EXPECT_EQ(ctx.errors.size(), 2u);
  EXPECT_TRUE(calls().empty());
}

// The scene-file fields: controller, speed and the component's enabled flag.
TEST(AnimatorScene, FieldsSetTheControllerSpeedAndEnabledFlag) {
  AssetFolder assets;
  assets.write("scenes/Nursery.json", R"({"objects": [
    {"name": "Mother", "components": [
      {"type": "Recorder"},
      {"type": "Animator", "controller": "Mother", "speed": 2}]},
    {"name": "Machine", "components": [
      {"type": "Animator", "controller": "Second", "enabled": false}]}]})");
  TestContext ctx(assets.root);
  registerEngineTypes(ctx->types());
  ctx->types().add(Recorder::staticType());
  ASSERT_TRUE(ctx->scenes().loadNow("Nursery").empty());
  // Both frames count, with no separate start frame: 2 * 0.125 s at speed 2 gives 0.5 s. The
  // disabled animator has entered its first state but gains no time.
  ctx.frames(2, kDt);
  auto* mother = ctx.world().find("Mother")->getComponent<Animator>();
  auto* machine = ctx.world().find("Machine")->getComponent<Animator>();
  EXPECT_EQ(mother->controllerName(), "Mother");
  EXPECT_DOUBLE_EQ(mother->stateTime(), 0.5);
  EXPECT_EQ(machine->stateName(), "Sit");
  EXPECT_EQ(machine->stateTime(), 0);
  // Values that come from the scene file are not traced as changes.
  EXPECT_TRUE(ctx.trace.linesOf("anim").empty());
  EXPECT_TRUE(ctx.errors.empty());
}

TEST(AnimatorScene, MissingControllerIsReportedWithTheObject) {
  AssetFolder assets;
  assets.write("scenes/Nursery.json", R"({"objects": [
    {"name": "Baby", "components": [{"type": "Animator", "controller": "Ghost"}]}]})");
  TestContext ctx(assets.root);
  registerEngineTypes(ctx->types());
  ctx->scenes().loadNow("Nursery");
  ctx.frames(2, kDt);
  auto* baby = ctx.world().find("Baby")->getComponent<Animator>();
  EXPECT_EQ(baby->stateName(), "");
  // One missing file gives two errors, first the file and then the object that asked for it.
  // Running frames without a controller adds none.
  ASSERT_EQ(ctx.errors.size(), 2u);
  EXPECT_NE(ctx.errors[0].find("Ghost.json"), std::string::npos) << ctx.errors[0];
  EXPECT_NE(ctx.errors[1].find("'Baby'"), std::string::npos) << ctx.errors[1];
}

}  // namespace
}  // namespace cradle::test
