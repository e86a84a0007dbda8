// Ray casts, sphere casts and rays from a camera through a screen point.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace cradle::test {
namespace {

// A camera at (0, 1, -5) looking along +Z at a trigger volume, a crate behind it and a
// shelf off to the right.
class Casts : public PhysicsTest {
 protected:
  void SetUp() override {
    camera = object("Camera", {0, 1, -5})->addComponent<Camera>();
    // The boxes are 1 wide, so the sensor and the shelf face the camera at z = -0.5 and the crate
    // at z = 2.5. On the centre line the sensor hides the crate whenever triggers are asked for.
    box(object("Sensor", {0, 1, 0}), {1, 1, 1}, true);
    box(object("Crate", {0, 1, 3}), {1, 1, 1});
    box(object("Shelf", {2, 1, 0}), {1, 1, 1});
    // The expected hits depend on the screen's size, because a screen point becomes a direction
    // through the 16:9 aspect.
    ctx->app().setScreenSize(1280, 720);
  }
  Camera* camera = nullptr;
};

struct ScreenCase {
  const char* name;
  float x, y;
  QueryTriggers triggers;
  const char* expected;  // empty: nothing hit
  float distance;
};

class ScreenRays : public Casts, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenRays, HitTheColliderUnderThePoint) {
  const ScreenCase& c = GetParam();
  RaycastHit hit;
  const bool found = physics().raycastFromScreen(*camera, c.x, c.y, hit, 100, c.triggers);
  if (std::string(c.expected).empty()) {
    EXPECT_FALSE(found);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.collider->object().name(), c.expected);
  // Distance runs along the ray, not along Z. The centre ray meets the crate after 2.5 + 5 = 7.5.
  // The ray along (0.4, 0, 1) reaches the shelf's face 4.5 ahead at x = 1.8, within its 1.5 to
  // 2.5, after 4.5 * sqrt(1.16) = 4.85.
  EXPECT_NEAR(hit.distance, c.distance, 1e-3);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3) << "the face towards the camera";
}

// With a 60 degree field of view on a 16:9 screen, x = 889.4 looks along (0.4, 0, 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenRays,
    ::testing::Values(
        ScreenCase{"CentreSkipsTheTrigger", 640, 360, QueryTriggers::Ignore, "Crate", 7.5f},
        ScreenCase{"CentreWithTriggers", 640, 360, QueryTriggers::Collide, "Sensor", 4.5f},
        ScreenCase{"RightOfCentre", 889.4f, 360, QueryTriggers::Ignore, "Shelf",
                   4.5f * std::sqrt(1.16f)},
        ScreenCase{"TopCorner", 0, 720, QueryTriggers::Ignore, "", 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Casts, RayReportsPointNormalAndDistanceAndRespectsItsLength) {
  RaycastHit hit;
  // The direction has length 3 on purpose: the distance must still come out in world units, 5 -
  // 2.5 = 2.5, and not as a multiple of the vector given.
  ASSERT_TRUE(physics().raycast({5, 1, 0}, {-3, 0, 0}, 10, hit));
  EXPECT_EQ(hit.collider->object().name(), "Shelf");
  EXPECT_NEAR(distance(hit.point, {2.5f, 1, 0}), 0, 1e-4);
  EXPECT_NEAR(distance(hit.normal, {1, 0, 0}), 0, 1e-4);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
  // The face is 2.5 away, so a ray of 2.4 ends just short of it.
  EXPECT_FALSE(physics().raycast({5, 1, 0}, {-1, 0, 0}, 2.4f, hit));
  EXPECT_FALSE(physics().raycast({5, 1, 0}, {0, 0, 0}, 10, hit)) << "no direction, no ray";
}

TEST_F(Casts, SphereCastTouchesWhatARayPassesBy) {
  RaycastHit hit;
  // At x = 0.8 the ray passes between the crate, which ends at 0.5, and the shelf, which starts at
  // 1.5. A sphere of radius 0.5 spans 0.3 to 1.3 and so clips the crate without reaching the
  // shelf.
  EXPECT_FALSE(physics().raycast({0.8f, 1, -5}, {0, 0, 1}, 20, hit));
  ASSERT_TRUE(physics().sphereCast({0.8f, 1, -5}, 0.5f, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.collider->object().name(), "Crate") << "the trigger volume is ignored";
  // It touches the crate's front edge 0.3 aside. Bullet rounds box edges by its 0.04
  // collision margin: the edge is a 0.04 cylinder around (0.46, 2.54) in x and z.
  const float along = std::sqrt(0.54f * 0.54f - 0.34f * 0.34f);
  // The centre stops 0.54 from the rounded edge's axis and 0.34 beside it, so 0.42 short of z =
  // 2.54, after about 7.12. A sharp edge would give 7.1, which the tolerance rejects.
  EXPECT_NEAR(hit.distance, 5 + 2.54f - along, 0.005f);
  EXPECT_NEAR(hit.point.z, 2.5f, 0.01f);

  ASSERT_TRUE(
      physics().sphereCast({0.8f, 1, -5}, 0.5f, {0, 0, 1}, 20, hit, QueryTriggers::Collide));
  EXPECT_EQ(hit.collider->object().name(), "Sensor");
}

TEST_F(Casts, SeeObjectsWhereScriptsPutThem) {
  GameObject* crate = ctx.world().findPath("Crate");
  // No step runs between this and the cast, so the query itself has to pick up the new transform.
  // The crate's front moves to z = -2.5, now ahead of the sensor and 2.5 from the ray's start.
  crate->transform().setPosition({0, 1, -2});
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 1, -5}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.collider->object().name(), "Crate");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
  crate->setActive(false);
  // Triggers are included so that the ray has the sensor to find once the crate in front of it is
  // inactive.
  ASSERT_TRUE(physics().raycast({0, 1, -5}, {0, 0, 1}, 20, hit, QueryTriggers::Collide));
  EXPECT_EQ(hit.collider->object().name(), "Sensor") << "inactive objects take no part";
}

// Nothing moves between the casts, so only the changed fields can tell the physics.
TEST_F(Casts, SeeCollidersWhoseFieldsScriptsChanged) {
  auto* crate = ctx.world().findPath("Crate")->getComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 1, -5}, {0, 0, 1}, 20, hit));  // sees the casts' state once
  // The box grows about its centre at z = 3, so its front comes forward from 2.5 to 1.5 and the
  // distance drops from 7.5 to 6.5.
  crate->setSize({1, 1, 3});
  ASSERT_TRUE(physics().raycast({0, 1, -5}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.collider, crate);
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4) << "the longer crate";
  crate->setTrigger(true);
  ASSERT_TRUE(physics().raycast({0, 1, -5}, {0, 0, 1}, 20, hit, QueryTriggers::Collide));
  EXPECT_EQ(hit.collider->object().name(), "Sensor");
  ASSERT_FALSE(physics().raycast({0, 1, -5}, {0, 0, 1}, 20, hit)) << "the crate is a trigger now";
}

TEST_F(Casts, TellApartTheCollidersOfOneBody) {
  GameObject* mother = object("Mother", {0, 0, 10});
  capsule(mother, 0.3f, 1.8f, {0, 0.9f, 0});
  body(mother, false);
  GameObject* hand = object("Hand", {0.6f, 1, 10}, mother);
  box(hand, {0.2f, 0.2f, 0.2f});
  RaycastHit hit;
  // The hand spans x from 0.5 to 0.7, outside the capsule's radius of 0.3, so a ray from +X meets
  // it first. The hit has to name the hand's own collider even though the body belongs to its
  // parent.
  ASSERT_TRUE(physics().raycast({5, 1, 10}, {-1, 0, 0}, 10, hit));
  EXPECT_EQ(hit.collider->object().name(), "Hand");
  EXPECT_EQ(hit.collider->attachedRigidBody()->object().name(), "Mother");
  ASSERT_TRUE(physics().raycast({0, 5, 10}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider->object().name(), "Mother");
  EXPECT_NEAR(hit.distance, 5 - 1.8f, 1e-3);
}

// A floor, a walker with a hand and a reach volume moving with her, a crate and a shelf
// along +X, and a trigger zone along -X.
class StartInside : public PhysicsTest {
 protected:
  void SetUp() override {
    floor();
    walkerBody = walker({0, 0, 0});
    GameObject* walkerObject = &walkerBody->object();
    // The hand and the reach volume have no body of their own. As children of the walker they
    // belong to her body, which is what the cases that ignore her rely on.
    box(object("Hand", {0.6f, 1.2f, 0}, walkerObject), {0.2f, 0.2f, 0.2f});
    box(object("Reach", {0, 1, 0.8f}, walkerObject), {0.4f, 0.4f, 0.4f}, true);
    box(object("Crate", {3, 0.5f, 0}), {1, 1, 1});
    box(object("Shelf", {5, 0.5f, 0}), {1, 1, 1});
    box(object("Zone", {-3, 1, 0}), {2, 2, 2}, true);
  }
  RigidBody* walkerBody = nullptr;
};

struct StartCase {
  const char* name;
  Vec3 origin;
  float radius;  // 0: a ray
  Vec3 direction;
  QueryTriggers triggers;
  bool ignoreWalker;
  const char* expected;  // empty: nothing hit
  float distance;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
  // struct's raw bytes.
  friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
};

class StartCases : public StartInside, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartCases, SkipWhatTheCastStartsInAndFindWhatLiesBeyond) {
  const StartCase& c = GetParam();
  // A null body means that no body is left out of the cast.
  const RigidBody* ignored = c.ignoreWalker ? walkerBody : nullptr;
  RaycastHit hit;
  const bool found =
      c.radius > 0
          ? physics().sphereCast(c.origin, c.radius, c.direction, 10, hit, c.triggers, ignored)
          : physics().raycast(c.origin, c.direction, 10, hit, c.triggers, ignored);
  if (std::string(c.expected).empty()) {
    // The message is evaluated only if the check fails, which is when there is a hit, so reading
    // the collider here is valid.
    EXPECT_FALSE(found) << hit.collider->object().name();
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.collider->object().name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3);
}

constexpr Vec3 kDown{0, -1, 0}, kEast{1, 0, 0}, kWest{-1, 0, 0}, kSouth{0, 0, -1};
constexpr QueryTriggers kIgnore = QueryTriggers::Ignore, kCollide = QueryTriggers::Collide;

// A collider that overlaps the start is skipped, while one merely touched counts at distance 0.
// The sphere at x = 3.6 with radius 0.2 overlaps the crate, which ends at 3.5, and goes on to the
// shelf after 4.5 - 3.6 - 0.2 = 0.7. At 3.75 it is clear and hits the crate after 0.05. Skipping
// goes by collider and not by body: from inside the capsule the walker's hand is still found at
// 0.5 - 0.1 = 0.4, and only naming her body as ignored removes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartCases,
    ::testing::Values(
        StartCase{
            "SphereOnTheCapsuleAxis", {0, 0.9f, 0}, 0.27f, kDown, kIgnore, false, "Floor", 0.63f},
        StartCase{"SphereAcrossTheCapsuleSurface",
                  {0.35f, 0.9f, 0},
                  0.1f,
                  kDown,
                  kIgnore,
                  false,
                  "Floor",
                  0.8f},
        StartCase{"RayInsideTheCapsule", {0, 1, 0}, 0, kDown, kIgnore, false, "Floor", 1},
        StartCase{"RayInsideABox", {3, 0.5f, 0}, 0, kEast, kIgnore, false, "Shelf", 1.5f},
        StartCase{"RayInsideABoxWithNothingBeyond", {3, 0.5f, 0}, 0, kSouth, kIgnore, false, "", 0},
        StartCase{"SphereCentredOutsideABoxItOverlaps",
                  {3.6f, 0.6f, 0},
                  0.2f,
                  kEast,
                  kIgnore,
                  false,
                  "Shelf",
                  0.7f},
        StartCase{"SphereClearOfABoxHitsIt",
                  {3.75f, 0.5f, 0},
                  0.2f,
                  kWest,
                  kIgnore,
                  false,
                  "Crate",
                  0.05f},
        StartCase{
            "SphereRestingOnTheFloor", {-8, 0.25f, 5}, 0.25f, kDown, kIgnore, false, "Floor", 0},
        StartCase{"RayOnABoxFaceGoingIn", {3, 1, 0}, 0, kDown, kIgnore, false, "Crate", 0},
        StartCase{"RayHitsTheNearerOfTwo", {8, 0.5f, 0}, 0, kWest, kIgnore, false, "Shelf", 2.5f},
        StartCase{"TriggerIgnoredByDefault", {-6, 1, 0}, 0, kEast, kIgnore, false, "Walker", 5.7f},
        StartCase{"TriggerWhenAsked", {-6, 1, 0}, 0, kEast, kCollide, false, "Zone", 2},
        StartCase{"TriggerStartedIn", {-3, 1, 0}, 0, kEast, kCollide, false, "Walker", 2.7f},
        StartCase{"TheBodysHand", {0.6f, 3, 0}, 0, kDown, kIgnore, false, "Hand", 1.7f},
        StartCase{"TheIgnoredBodysHand", {0.6f, 3, 0}, 0, kDown, kIgnore, true, "Floor", 3},
        StartCase{"TheBodysTrigger", {0, 1, 3}, 0, kSouth, kCollide, false, "Reach", 2},
        StartCase{"TheIgnoredBodysTrigger", {0, 1, 3}, 0, kSouth, kCollide, true, "", 0},
        StartCase{
            "SphereFromInsideToItsHand", {0, 1.2f, 0}, 0.1f, kEast, kIgnore, false, "Hand", 0.4f},
        StartCase{
            "SphereFromInsideIgnoringItsBody", {0, 1.2f, 0}, 0.1f, kEast, kIgnore, true, "", 0}),
    [](const auto& c) { return std::string(c.param.name); });

struct Pose {
  Vec3 feet;
  Vec3 euler;
};

// Walker poses across the floor, upright and leaning up to 30 degrees.
std::vector<Pose> sweepOfPoses() {
  std::vector<Pose> poses;
  for (int i = 0; i < 100; ++i) {
    // Over the 100 poses x runs from -4 to 3.92 and z from 2 to -2.95, a diagonal that passes
    // clear of the crate. The feet move up to 0.2 above or below the floor, the heading makes
    // nearly a full turn, and every third pose has no lean about Z.
    const float t = static_cast<float>(i);
    poses.push_back({{-4 + 0.08f * t, 0.2f * std::sin(t), 2 - 0.05f * t},
                     {30 * std::sin(0.7f * t), 3.6f * t, i % 3 == 0 ? 0 : 25 * std::cos(t)}});
  }
  return poses;
}

// The walker's own ground check: from her capsule's centre straight down.
TEST_F(StartInside, AGroundCheckFromInsideTheCapsuleFindsTheFloorInEveryPose) {
  GameObject& walkerObject = walkerBody->object();
  const std::vector<Pose> poses = sweepOfPoses();
  for (size_t i = 0; i < poses.size(); ++i) {
    // The poses are set without stepping the physics, so each cast has to see the walker where she
    // was just placed.
    walkerObject.transform().setPosition(poses[i].feet);
    walkerObject.transform().setEulerAngles(poses[i].euler);
    // The centre is taken through the transform because a lean moves it sideways and lowers it.
    // Adding 0.9 to the height of the feet would be right only when she is upright.
    const Vec3 centre = walkerObject.transform().transformPoint({0, 0.9f, 0});
    RaycastHit first;
    // The radius of 0.27 is below the capsule's 0.3, so the sphere starts wholly inside her and
    // must not report her own collider.
    ASSERT_TRUE(physics().sphereCast(centre, 0.27f, kDown, 5, first)) << "pose " << i;
    EXPECT_EQ(first.collider->object().name(), "Floor") << "pose " << i;
    // The floor is level at height 0, so the sphere travels the centre's height less its radius
    // whatever the lean: 0.63 for a centre at 0.9.
    EXPECT_NEAR(first.distance, centre.y - 0.27f, 1e-3) << "pose " << i;
    for (int again = 0; again < 3; ++again) {
      RaycastHit hit;
      ASSERT_TRUE(physics().sphereCast(centre, 0.27f, kDown, 5, hit)) << "pose " << i;
      EXPECT_EQ(hit.collider, first.collider) << "pose " << i;
      // Exact equality is meant. A repeated cast with nothing moved must not depend on anything
      // left over from the one before.
      EXPECT_EQ(hit.distance, first.distance) << "pose " << i << ": the same cast, the same answer";
    }
    RaycastHit ray;
    ASSERT_TRUE(physics().raycast(centre, kDown, 5, ray)) << "pose " << i;
    EXPECT_EQ(ray.collider->object().name(), "Floor") << "pose " << i;
    EXPECT_NEAR(ray.distance, centre.y, 1e-3) << "pose " << i;
  }
}

}  // namespace
}  // namespace cradle::test
