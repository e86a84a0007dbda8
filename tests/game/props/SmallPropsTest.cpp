// The small props: doors, the blinking light, switches, scrolling textures, the billboard,
// the level-4 pick-up and the one-line behaviours.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/context/Context.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "game/core/Tags.h"
#include "game/props/BillBoard.h"
#include "game/props/DoorOpen.h"
#include "game/props/OpenD.h"
#include "game/props/PointLighter.h"
#include "game/props/offsetScript.h"
#include "tests/game/props/MotherFixture.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Props are placed in a tiny world and driven by fixed steps of game time, then checked through
// animator states, angles, active flags or texture offsets. Walkway supplies a mother and a
// trigger zone, and DoorLeaf adds a swinging leaf to it. Its enter() and away() move her and run
// one step each, so that step counts towards any delay measured afterwards. Blinker samples a
// light over time, and the switch tests go through a scene file because the switching happens on
// load.
constexpr double kStep = 0.02;

// A walking mother (kinematic capsule tagged "Player") and a trigger volume to walk into.
class Walkway : public ::testing::Test {
 protected:
  // The mother is sent away before the zone exists, so the zone never starts with her inside and
  // the first enter() is a real entry. The box is 3 high and centred at 1.5, so it stands on the
  // floor and spans -1 to 1 in x and z.
  Walkway() {
    mother = world().createObject("Mother");
    mother->setTag(std::string(tag::kPlayer));
    mother->addComponent<CapsuleCollider>()->setCenter({0, 1, 0});
    mother->addComponent<RigidBody>()->setKinematic(true);
    away();
    zone = world().createObject("Zone");
    auto* box = zone->addComponent<BoxCollider>();
    box->setSize({2, 3, 2});
    box->setTrigger(true);
    zone->transform().setPosition({0, 1.5f, 0});
  }
  World& world() { return ctx.world(); }
  // Rounds to whole steps, because a quotient just under a whole number would lose a step if it
  // were cut off. For example, 0.5 s is 25 steps and 0.38 s is 19.
  void seconds(double s) { ctx.frames(static_cast<int>(std::lround(s / kStep)), kStep); }
  void enter() {
    mother->transform().setPosition({0, 0, 0});
    seconds(kStep);
  }
  void away() {
    mother->transform().setPosition({0, 0, 20});
    seconds(kStep);
  }

  TestContext ctx;
  GameObject* mother = nullptr;
  GameObject* zone = nullptr;
};

// The first three numbers of each transition are indices into the lists above: state 0 to state 1
// on trigger 0 "open", and back from 1 to 0 on trigger 1 "close". Reordering the states or
// triggers means changing these rows too.
std::shared_ptr<const AnimatorController> doorStates() {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "Door";
  controller->states = {{"Closed", 1, true, -1, {}}, {"Open", 1, true, -1, {}}};
  controller->triggers = {"open", "close"};
  controller->transitions = {{0, 1, 0, -1, 0}, {1, 0, 1, -1, 0}};
  return controller;
}

// The "animator" field is not set, so the door has to use the Animator on its own object.
TEST_F(Walkway, DoorOpenOpensForTheMotherAndClosesBehindHer) {
  auto* animator = zone->addComponent<Animator>();
  animator->useController(doorStates());
  zone->addComponent<DoorOpen>();
  seconds(kStep);
  enter();
  EXPECT_EQ(animator->stateName(), "Open");
  away();
  EXPECT_EQ(animator->stateName(), "Closed");

  // She is outside and the door is closed when the tag goes, so the last entry tests the tag
  // alone.
  mother->setTag("Untagged");
  enter();
  EXPECT_EQ(animator->stateName(), "Closed") << "only the mother opens it";
}

// One error is expected after the first step. The entry and exit that follow have no checks of
// their own and only have to run without an animator to act on.
TEST_F(Walkway, DoorOpenWithoutAnAnimatorReportsItAndIgnoresTheMother) {
  zone->addComponent<DoorOpen>();
  seconds(kStep);
  EXPECT_EQ(ctx.errors.size(), 1u);
  enter();
  away();
}

class DoorLeaf : public Walkway {
 protected:
  DoorLeaf() {
    leaf = world().createObject("Leaf");
    auto* swing = zone->addComponent<OpenD>();
    setField(*swing, "door", FieldValue{leaf});
  }
  // Turns angles above the limit into negative ones, so 270 reads as -90 and 359.9 as about -0.1.
  // The limit is 180.5 and not 180, so a leaf resting a hair past 180 does not jump to -180.
  float yaw() const {
    const float y = leaf->transform().localEulerAngles().y;
    return y > 180.5f ? y - 360 : y;
  }
  GameObject* leaf = nullptr;
};

TEST_F(DoorLeaf, EnteringSwingsItToMinusNinetyAfterADelayOverOneSecond) {
  enter();
  // enter() has already used one step of the delay, so one step is taken off here and the check
  // falls exactly at its end.
  seconds(OpenD::kTurnDelay - kStep);
  EXPECT_NEAR(yaw(), 0, 1e-3) << "waits 0.4 s";
  seconds(0.5);
  // An even turn of 90 degrees in one second moves 1.8 degrees per step, so a margin of 3 allows
  // the turn to start about one step early or late.
  EXPECT_NEAR(yaw(), -45, 3) << "half way";
  seconds(0.6);
  EXPECT_NEAR(yaw(), -90, 1e-2);
}

TEST_F(DoorLeaf, LeavingSwingsItToOneEighty) {
  enter();
  // Long enough for the 0.4 s delay and the one-second turn to finish, so the exit starts from a
  // leaf at rest.
  seconds(2);
  away();
  seconds(OpenD::kTurnDelay + OpenD::kTurnDuration + 0.1);
  // 180 and -180 are the same pose, so only the size of the angle is compared.
  EXPECT_NEAR(std::fabs(yaw()), 180, 1e-2);
}

// The body and the movement are unchanged and only the tag differs. Two seconds exceed the delay
// and the turn, so a swing that had started would show.
TEST_F(DoorLeaf, OthersDoNotMoveIt) {
  mother->setTag("Feeder");
  enter();
  seconds(2);
  EXPECT_NEAR(yaw(), 0, 1e-3);
}

class Blinker : public ::testing::Test {
 protected:
  World& world() { return ctx.world(); }
  void seconds(double s) { ctx.frames(static_cast<int>(std::lround(s / kStep)), kStep); }
  // Light states at the middle of each half-second after the enable.
  std::vector<bool> sample(int halves) {
    std::vector<bool> shown;
    seconds(0.25);
    for (int i = 0; i < halves; ++i) {
      shown.push_back(light->activeSelf());
      seconds(0.5);
    }
    return shown;
  }
  TestContext ctx;
  GameObject* light = nullptr;
};

// The light is on for the first two halves and alternates from the third. The component sits on
// the very object it hides, so its timing must carry on while that object is inactive, or the
// light would never come back.
TEST_F(Blinker, ShowsAndHidesEveryHalfSecondKeepingTheLightOnAtTheFirstCall) {
  light = world().createObject("Light");
  light->addComponent<PointLighter>();
  EXPECT_EQ(sample(8), (std::vector<bool>{true, true, false, true, false, true, false, true}));
}

TEST_F(Blinker, AnEnableFromOutsideRestartsOneCadence) {
  light = world().createObject("Light");
  light->addComponent<PointLighter>();
  seconds(0.25);
  // Three quick restarts must give the same pattern as a single enable, counted from the last one.
  // If an earlier cadence survived, the extra switches would upset the alternation.
  for (int i = 0; i < 3; ++i) {  // switched off and on by the scene
    light->setActive(false);
    light->setActive(true);
  }
  EXPECT_EQ(sample(6), (std::vector<bool>{true, true, false, true, false, true}));
}

struct SwitchCase {
  bool switchOn;
  std::vector<bool> before;
};

class SwitchOnOffLoad : public ::testing::TestWithParam<SwitchCase> {};

// The starting states are mixed, so each filled case has items that must change and items that
// must stay. The empty list has only to load without an error.
TEST_P(SwitchOnOffLoad, EveryListedObjectTakesTheSwitchStateWhenTheSceneLoads) {
  const SwitchCase& c = GetParam();
  const auto file = std::filesystem::temp_directory_path() /
                    ("cradle-switch-" + std::to_string(::getpid()) + ".json");
  // Builds two texts in step: the item objects and the quoted names that refer to them. The first
  // case gives Item0 to Item2 and the list "Item0","Item1","Item2". The items come after the gate
  // in the file, so the references point forward.
  std::string objects, refs;
  for (size_t i = 0; i < c.before.size(); ++i) {
    objects += R"(,{"name":"Item)" + std::to_string(i) + R"(","active":)" +
               (c.before[i] ? "true" : "false") + "}";
    refs += std::string(i ? "," : "") + "\"Item" + std::to_string(i) + "\"";
  }
  std::ofstream(file) << R"({"objects":[{"name":"Gate","components":[{"type":"SwitchOnOff",)"
                      << R"("SwitchOn":)" << (c.switchOn ? "true" : "false") << R"(,"objects":[)"
                      << refs << "]}]}" << objects << "]}";
  TestContext ctx;
  registerEngineTypes(ctx->types());
  registerGameTypes(ctx->types());
  const auto errors = SceneLoader(*ctx).load(file);
  std::filesystem::remove(file);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().text());
  // find() is used as the test of being active: it has to return an item when the switch is on and
  // null when it is off.
  for (size_t i = 0; i < c.before.size(); ++i)
    EXPECT_EQ(ctx.world().find("Item" + std::to_string(i)) != nullptr, c.switchOn) << i;
}

INSTANTIATE_TEST_SUITE_P(States, SwitchOnOffLoad,
                         ::testing::Values(SwitchCase{false, {true, false, true}},
                                           SwitchCase{true, {false, true, false}},
                                           SwitchCase{false, {}}));

TEST(OffsetScript, ScrollsTheSecondTextureAxisByTheSpeedPerSecond) {
  TestContext ctx;
  GameObject* water = ctx.world().createObject("Water");
  auto* renderer = water->addComponent<MeshRenderer>();
  water->addComponent<offsetScript>();
  // Ten steps pass first and the test then compares two readings, so the result does not depend on
  // how the first frame is counted. The speed field is left alone, which makes -1.5 per second the
  // default.
  ctx.frames(10, kStep);
  const TextureOffset before = renderer->textureOffset();
  ctx.frames(50, kStep);  // one second of game time
  EXPECT_FLOAT_EQ(renderer->textureOffset().x, 0);
  EXPECT_FLOAT_EQ(before.x, 0);
  EXPECT_NEAR(renderer->textureOffset().y - before.y, -1.5f, 1e-4);
  EXPECT_LT(before.y, 0);
}

TEST(BillBoard, FacesTheWayTheMainCameraLooks) {
  TestContext ctx;
  World& world = ctx.world();
  // A second camera, created first and turned another way, makes the test fail if the billboard
  // takes whichever camera comes first instead of the one marked as main.
  GameObject* other = world.createObject("SideCamera");
  other->addComponent<Camera>();
  other->transform().setEulerAngles({0, 45, 0});
  GameObject* main = world.createObject("MainCamera");
  auto* camera = main->addComponent<Camera>();
  setField(*camera, "main", FieldValue{true});
  main->transform().setEulerAngles({10, 200, 0});
  GameObject* sprite = world.createObject("Sprite");
  sprite->addComponent<BillBoard>();
  ctx.frames(1, kStep);
  const Vec3 facing = sprite->transform().forward();
  const Vec3 looking = main->transform().forward();
  EXPECT_NEAR(distance(facing, looking), 0, 1e-4);
  // Turning the camera after the first frame shows that the direction is followed and not just
  // copied once. A yaw of 90 degrees looks along +x.
  main->transform().setEulerAngles({0, 90, 0});
  ctx.frames(1, kStep);
  EXPECT_NEAR(distance(sprite->transform().forward(), Vec3{1, 0, 0}), 0, 1e-4);
}

}  // namespace
}  // namespace cradle::test
