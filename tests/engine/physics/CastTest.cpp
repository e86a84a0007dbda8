// Ray casts, sphere casts and rays from a camera through a screen point.

#include <gtest/gtest.h>

#include <cmath>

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
    box(object("Sensor", {0, 1, 0}), {1, 1, 1}, true);
    box(object("Crate", {0, 1, 3}), {1, 1, 1});
    box(object("Shelf", {2, 1, 0}), {1, 1, 1});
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
  ASSERT_TRUE(physics().raycast({5, 1, 0}, {-3, 0, 0}, 10, hit));
  EXPECT_EQ(hit.collider->object().name(), "Shelf");
  EXPECT_NEAR(distance(hit.point, {2.5f, 1, 0}), 0, 1e-4);
  EXPECT_NEAR(distance(hit.normal, {1, 0, 0}), 0, 1e-4);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
  EXPECT_FALSE(physics().raycast({5, 1, 0}, {-1, 0, 0}, 2.4f, hit));
  EXPECT_FALSE(physics().raycast({5, 1, 0}, {0, 0, 0}, 10, hit)) << "no direction, no ray";
}

TEST_F(Casts, SphereCastTouchesWhatARayPassesBy) {
  RaycastHit hit;
  EXPECT_FALSE(physics().raycast({0.8f, 1, -5}, {0, 0, 1}, 20, hit));
  ASSERT_TRUE(physics().sphereCast({0.8f, 1, -5}, 0.5f, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.collider->object().name(), "Crate") << "the trigger volume is ignored";
  // It touches the crate's front edge 0.3 aside. Bullet rounds box edges by its 0.04
  // collision margin: the edge is a 0.04 cylinder around (0.46, 2.54) in x and z.
  const float along = std::sqrt(0.54f * 0.54f - 0.34f * 0.34f);
  EXPECT_NEAR(hit.distance, 5 + 2.54f - along, 0.005f);
  EXPECT_NEAR(hit.point.z, 2.5f, 0.01f);

  ASSERT_TRUE(
      physics().sphereCast({0.8f, 1, -5}, 0.5f, {0, 0, 1}, 20, hit, QueryTriggers::Collide));
  EXPECT_EQ(hit.collider->object().name(), "Sensor");
}

TEST_F(Casts, SeeObjectsWhereScriptsPutThem) {
  GameObject* crate = ctx.world().findPath("Crate");
  crate->transform().setPosition({0, 1, -2});
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 1, -5}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.collider->object().name(), "Crate");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
  crate->setActive(false);
  ASSERT_TRUE(physics().raycast({0, 1, -5}, {0, 0, 1}, 20, hit, QueryTriggers::Collide));
  EXPECT_EQ(hit.collider->object().name(), "Sensor") << "inactive objects take no part";
}

TEST_F(Casts, TellApartTheCollidersOfOneBody) {
  GameObject* mother = object("Mother", {0, 0, 10});
  capsule(mother, 0.3f, 1.8f, {0, 0.9f, 0});
  body(mother, false);
  GameObject* hand = object("Hand", {0.6f, 1, 10}, mother);
  box(hand, {0.2f, 0.2f, 0.2f});
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({5, 1, 10}, {-1, 0, 0}, 10, hit));
  EXPECT_EQ(hit.collider->object().name(), "Hand");
  EXPECT_EQ(hit.collider->attachedRigidBody()->object().name(), "Mother");
  ASSERT_TRUE(physics().raycast({0, 5, 10}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider->object().name(), "Mother");
  EXPECT_NEAR(hit.distance, 5 - 1.8f, 1e-3);
}

}  // namespace
}  // namespace cradle::test
