// The key-driven controller: which state held and released keys leave it in, how each state
// moves the object, the aiming zoom and the lock that stops the keys.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/FieldValue.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/character/ControladorDePersonagem.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Plays key changes to the controller frame by frame and checks the state it ends in, the movement
// and camera zoom that follow, and what locking it does. The fixture builds a character with a
// camera and an animator below it and runs one frame, so that the controller has started before a
// key changes. Keys stay down from frame to frame until a test releases them. Component fields are
// set by name through the type's field table, where an empty string means success.
void setField(Component& component, std::string_view name, FieldValue value) {
  const FieldInfo* field = component.type().field(name);
  ASSERT_NE(field, nullptr) << name;
  EXPECT_EQ(field->assign(component, value), "") << name;
}

class KeyCharacter : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  KeyCharacter() {
    character = ctx.world().createObject("Character");
    GameObject* view = ctx.world().createObject("View", character);
    camera = view->addComponent<Camera>();
    GameObject* model = ctx.world().createObject("Model", character);
    animator = model->addComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState idle;
    idle.name = "Idle";
    controller->states.push_back(idle);
    AnimatorInteger moving;
    moving.name = "Estado";
    // The animator gets a controller with this integer so that the tests can read back the state
    // written to it.
    controller->integers.push_back(moving);
    animator->useController(controller);
    controlador = character->addComponent<ControladorDePersonagem>();
    // The field is given the view object, not its Camera component.
    setField(*controlador, "camera", FieldValue{view});
    frame();
  }

  // One frame with these key changes: "+w" presses w, "-w" releases it.
  void frame(const std::vector<std::string>& changes = {}) {
    // The first character is the direction and the rest is the key's name, which may contain a
    // space, as in "+left shift". All changes of one call are made before the frame runs, so the
    // controller sees them together.
    for (const std::string& change : changes)
      ctx->input().setKey(change.substr(1), change[0] == '+');
    ctx.frames(1, kFrame);
  }
  // Rounded because a quotient such as 0.1 / kFrame may fall just short of 6, and a plain cast
  // would then lose a frame.
  void seconds(double s) { ctx.frames(static_cast<int>(std::lround(s / kFrame)), kFrame); }

  TestContext ctx;
  GameObject* character = nullptr;
  Camera* camera = nullptr;
  Animator* animator = nullptr;
  ControladorDePersonagem* controlador = nullptr;
};

struct KeyCase {
  const char* name;
  std::vector<std::vector<std::string>> frames;  // key changes, one frame each
  int estado;
  bool mirando;
};

class KeyReading : public KeyCharacter, public ::testing::WithParamInterface<KeyCase> {};

// Only the state after the last frame is checked; the earlier frames are there to build up the
// order of presses.
TEST_P(KeyReading, LeavesTheStateThatTheKeysPick) {
  for (const auto& changes : GetParam().frames)
    frame(changes);
  EXPECT_EQ(controlador->estadoAtual(), GetParam().estado);
  EXPECT_EQ(controlador->RetornaMirando(), GetParam().mirando);
  EXPECT_EQ(animator->getInteger("Estado"), GetParam().estado) << "the animator follows";
}

using namespace estado;

// A release matters only if that key's state is the current one: once A has taken over from W,
// letting W go leaves the step to the left. Otherwise the state falls back to a key still held, or
// to idle. Running begins with the press of shift while walking forward, not with shift being
// down, so after aiming has ended a run the character walks on with shift still held.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyReading,
    ::testing::Values(
        KeyCase{"NothingHeldStandsStill", {{}}, kIdle, false},
        KeyCase{"WPressedWalks", {{"+w"}}, kWalkForward, false},
        KeyCase{"WReleasedStops", {{"+w"}, {"-w"}}, kIdle, false},
        KeyCase{"WHeldSPressedAndReleasedWalksOn", {{"+w"}, {"+s"}, {"-s"}}, kWalkForward, false},
        KeyCase{"WReleasedFallsBackToHeldS", {{"+s"}, {"+w"}, {"-w"}}, kWalkBackward, false},
        KeyCase{"WReleasedFallsBackToTheLastHeldKey",
                {{"+s"}, {"+d"}, {"+w"}, {"-w"}},
                kStepRight,
                false},
        KeyCase{"ShiftWhileWalkingRuns", {{"+w"}, {"+left shift"}}, kRunForward, false},
        KeyCase{"ShiftStandingStillDoesNothing", {{"+left shift"}}, kIdle, false},
        KeyCase{"ShiftReleasedWalksAgain",
                {{"+w"}, {"+left shift"}, {"-left shift"}},
                kWalkForward,
                false},
        KeyCase{"WReleasedWhileRunningStops", {{"+w"}, {"+left shift"}, {"-w"}}, kIdle, false},
        KeyCase{"RunningEndsAiming", {{"+w"}, {"+mouse 1"}, {"+left shift"}}, kRunForward, false},
        KeyCase{
            "AimingWhileRunningWalks", {{"+w"}, {"+left shift"}, {"+mouse 1"}}, kWalkForward, true},
        KeyCase{"ReleasingAimDoesNotRunAgain",
                {{"+w"}, {"+left shift"}, {"+mouse 1"}, {"-mouse 1"}},
                kWalkForward,
                false},
        KeyCase{"SReleasedFallsBackToHeldA", {{"+a"}, {"+s"}, {"-s"}}, kStepLeft, false},
        KeyCase{"DReleasedFallsBackToHeldW", {{"+w"}, {"+d"}, {"-d"}}, kWalkForward, false},
        KeyCase{"AReleasedFallsBackToHeldD", {{"+d"}, {"+a"}, {"-a"}}, kStepRight, false},
        KeyCase{
            "ReleasingAnOverriddenKeyChangesNothing", {{"+w"}, {"+a"}, {"-w"}}, kStepLeft, false},
        KeyCase{"LaterRuleInTheSameFrameWins", {{"+w", "+s"}}, kWalkBackward, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct MoveCase {
  const char* name;
  std::vector<std::vector<std::string>> frames;
  Vec3 perSecond;  // world units, the character facing east (yaw 90)
};

class Moving : public KeyCharacter, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moving, MovesInItsOwnFrameAtTheStatesSpeed) {
  // At yaw 90 the character's forward is world +x and its right is world -z, so movement along the
  // world axes by mistake would show.
  character->transform().setEulerAngles({0, 90, 0});
  for (const auto& changes : GetParam().frames)
    frame(changes);
  // Measured from after the key frames, so that just the one second in the final state counts.
  const Vec3 start = character->transform().position();
  seconds(1);
  const Vec3 moved = character->transform().position() - start;
  EXPECT_NEAR(moved.x, GetParam().perSecond.x, 1e-3);
  EXPECT_NEAR(moved.y, 0, 1e-3);
  EXPECT_NEAR(moved.z, GetParam().perSecond.z, 1e-3);
}

// Walking covers 1 unit a second in all four directions, and running forward 5.
INSTANTIATE_TEST_SUITE_P(Cases, Moving,
                         ::testing::Values(MoveCase{"Walk", {{"+w"}}, {1, 0, 0}},
                                           MoveCase{"Run", {{"+w"}, {"+left shift"}}, {5, 0, 0}},
                                           MoveCase{"Back", {{"+s"}}, {-1, 0, 0}},
                                           MoveCase{"Right", {{"+d"}}, {0, 0, -1}},
                                           MoveCase{"Left", {{"+a"}}, {0, 0, 1}},
                                           MoveCase{"Idle", {{"+w"}, {"-w"}}, {0, 0, 0}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(KeyCharacter, AimingNarrowsTheViewAndReleasingWidensIt) {
  // The largest amount the zoom can go past its end, about 1.08 degrees, since it stops only once
  // the limit has been passed.
  constexpr float kOneFrame = 65 * kFrame;
  frame({"+mouse 1"});
  seconds(0.1);
  // Seven frames: the one with the press and six from the 0.1 s, which brings the view from 60 to
  // about 52.4 degrees.
  EXPECT_NEAR(camera->fieldOfView(), 60 - 65 * 7 * kFrame, 1e-3) << "65 degrees a second";
  // The whole way of 23 degrees takes about 0.35 s, so one second is ample in both directions.
  seconds(1);
  EXPECT_LE(camera->fieldOfView(), 37);
  EXPECT_GT(camera->fieldOfView(), 37 - kOneFrame) << "stops after passing 37";
  frame({"-mouse 1"});
  seconds(1);
  EXPECT_GE(camera->fieldOfView(), 60);
  EXPECT_LT(camera->fieldOfView(), 60 + kOneFrame);
}

TEST_F(KeyCharacter, ReadsNoKeysWhileLockedButKeepsMoving) {
  frame({"+w"});
  // Shows that the unlocked controller holds the cursor itself; without this the check at the end
  // would prove nothing.
  ASSERT_EQ(ctx->input().cursorLock(), CursorLock::Locked);
  ASSERT_FALSE(ctx->input().cursorVisible());
  setField(*controlador, "bloqueiaControle", FieldValue{true});
  // The cursor is freed after the lock is set, so a controller that went on taking it would be
  // noticed in the next frames.
  ctx->input().setCursorLock(CursorLock::None);
  ctx->input().setCursorVisible(true);
  const Vec3 start = character->transform().position();
  // The key really is up from here on, and the character walks on because the controller keeps its
  // last state.
  frame({"-w"});
  seconds(1);
  EXPECT_EQ(controlador->estadoAtual(), kWalkForward) << "the release went unread";
  // 61 frames at 1 unit a second: the one with the release and the 60 of the full second.
  EXPECT_NEAR(character->transform().position().z - start.z, 1 + kFrame, 1e-3);
  EXPECT_EQ(ctx->input().cursorLock(), CursorLock::None) << "the cursor is left alone";
  EXPECT_TRUE(ctx->input().cursorVisible());
}

TEST_F(KeyCharacter, RemembersItsYawAtTheStart) {
  GameObject* turned = ctx.world().createObject("Turned");
  // The turn has to be made before the first frame of the component, which is when it takes over
  // the yaw.
  turned->transform().setEulerAngles({0, 30, 0});
  auto* other = turned->addComponent<ControladorDePersonagem>();
  setField(*other, "camera", FieldValue{&camera->object()});
  frame();
  EXPECT_NEAR(other->horizontal(), 30, 1e-3);
}

TEST(KeyCharacterWithoutCamera, ReportsItAndStillWalks) {
  TestContext ctx;
  GameObject* character = ctx.world().createObject("Character");
  auto* controller = character->addComponent<ControladorDePersonagem>();
  // The first frame is enough for the report, which has to name the object so that it can be found
  // in a scene.
  ctx.frames(1);
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("'Character'"), std::string::npos) << ctx.errors[0];
  ctx->input().setKey("w", true);
  // Aiming is pressed as well, since the zoom is the part that would use the camera; the walk has
  // to carry on without one.
  ctx->input().setKey("mouse 1", true);
  ctx.frames(30);
  EXPECT_EQ(controller->estadoAtual(), estado::kWalkForward);
  // 30 frames at 1 unit a second are about 0.5, assuming the context's usual frame is a sixtieth;
  // the bound leaves some room.
  EXPECT_GT(character->transform().position().z, 0.4f);
}

}  // namespace
}  // namespace cradle::test
