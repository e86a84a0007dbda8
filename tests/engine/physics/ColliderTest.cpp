// Collider geometry under scale, colliders and bodies from scene files, and bad values.

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/engine/physics/ShapeBuilders.h"

namespace cradle::test {
namespace {

// Checks collider geometry in two ways. The parameterised cases call scaledShape directly and
// compare whole shapes for equality, with no scene involved. The SceneColliders tests load a scene
// file, read the component values it set, then step the world to see that those colliders and
// bodies behave. Messages about bad values gather in the test context's error list, separate from
// the result of the load.
struct ScaleCase {
  const char* name;
  ColliderShape shape;
  Vec3 scale;
  ColliderShape expected;
};

class ScaledShapes : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledShapes, FollowTheObjectsScale) {
  EXPECT_EQ(scaledShape(GetParam().shape, GetParam().scale), GetParam().expected);
}

// A capsule's height follows the scale along its own axis and its radius the larger of the other
// two: radius 0.5, height 2 along Y under (2, 3, 1) gives radius 0.5 * 2 = 1 and height 2 * 3 = 6.
// Signs are dropped, a height below twice the radius is raised to it, and a zero box side becomes
// 1e-3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledShapes,
    ::testing::Values(
        ScaleCase{"BoxPerAxis", box({1, 2, 3}), {2, -1, 0.5f}, box({2, 2, 1.5f})},
        ScaleCase{"SphereByLargestAxis", sphere(0.5f), {1, 3, 2}, sphere(1.5f)},
        ScaleCase{"CapsuleAlongY", capsule(0.5f, 2, 1), {2, 3, 1}, capsule(1, 6, 1)},
        ScaleCase{"CapsuleAlongX", capsule(0.5f, 2, 0), {3, 1, 2}, capsule(1, 6, 0)},
        ScaleCase{"CapsuleNeverShorterThanItsCaps", capsule(1, 1, 1), {1, 1, 1}, capsule(1, 2, 1)},
        ScaleCase{"NegativeSizesBecomeMagnitudes", sphere(-0.5f), {1, 1, 1}, sphere(0.5f)},
        ScaleCase{"FlatBoxKeepsAThickness", box({1, 0, 1}), {1, 1, 1}, box({1, 1e-3f, 1})},
        ScaleCase{"UnknownAxisReadsAsY", capsule(0.5f, 2, 7), {1, 1, 1}, capsule(0.5f, 2, 1)}),
    [](const auto& c) { return std::string(c.param.name); });

class SceneColliders : public ::testing::Test {
 protected:
  // Runs after ctx is built and before a test loads its scene, so that the component types named
  // in the file are known.
  SceneColliders() { registerEngineTypes(ctx->types()); }
  TestContext ctx{std::filesystem::path(CRADLE_TEST_DATA) / "physics"};
};

TEST_F(SceneColliders, SceneFileSetsTheirFields) {
  ASSERT_TRUE(ctx->scenes().loadNow("Room").empty());
  GameObject* mother = ctx.world().findPath("Mother");
  auto* rb = mother->getComponent<RigidBody>();
  EXPECT_EQ(rb->mass(), 60);
  EXPECT_EQ(rb->drag(), 0.5f);
  EXPECT_EQ(rb->frozenRotation(), (AxisFlags{true, true, true}));
  EXPECT_EQ(rb->frozenPosition(), (AxisFlags{}));
  EXPECT_NEAR(rb->velocity().z, 2, 1e-6);
  auto* capsule = mother->getComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->radius(), 0.3f);
  EXPECT_EQ(capsule->center(), (Vec3{0, 0.9f, 0}));
  EXPECT_TRUE(ctx.world().findPath("Doorway")->getComponent<BoxCollider>()->isTrigger());
  auto* hand = ctx.world().findPath("Mother/Hand")->getComponent<SphereCollider>();
  // The hand has its own collider but answers to the body on its parent.
  EXPECT_EQ(hand->attachedRigidBody(), rb);

  // She slides on the floor into the doorway: first her capsule, then her hand.
  ctx.frames(50, 0.02);
  EXPECT_NEAR(mother->transform().position().y, 0, 0.02);
  // Each collider of the body enters the trigger separately, so the child is listed under its own
  // path, and the order of the two lines is checked too.
  EXPECT_EQ(ctx.trace.linesOf("trigger"),
            (Lines{"trigger phase=enter trigger=Doorway other=Mother",
                   "trigger phase=enter trigger=Doorway other=Mother/Hand"}));
  EXPECT_TRUE(ctx.errors.empty());
}

TEST_F(SceneColliders, BadValuesAreReportedWithObjectAndFieldAndStillWork) {
  // The load result stays empty even with bad fields; those show up in ctx.errors instead.
  ASSERT_TRUE(ctx->scenes().loadNow("BadShapes").empty());
  // An assertion, because the lines below index four entries.
  ASSERT_EQ(ctx.errors.size(), 4u);
  EXPECT_EQ(ctx.errors[0], "BoxCollider on 'Shelf': size must be finite and not negative");
  EXPECT_EQ(ctx.errors[1], "SphereCollider on 'Ball': radius must be finite and not negative");
  EXPECT_EQ(ctx.errors[2], "CapsuleCollider on 'Pole': direction must be 0 (X), 1 (Y) or 2 (Z)");
  EXPECT_EQ(ctx.errors[3], "RigidBody on 'Pole': mass must be above 0; using 1");

  RaycastHit hit;
  ASSERT_TRUE(ctx->physics().raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider->object().name(), "Shelf");
  // From y = 5 a distance of 4 puts the top at y = 1, half of a size of 2 above the shelf's
  // centre.
  EXPECT_NEAR(hit.distance, 4, 1e-4) << "a size of -2 reads as 2";
  ctx.frames(10, 0.02);
  GameObject* pole = ctx.world().findPath("Pole");
  pole->getComponent<RigidBody>()->addForce({1, 0, 0}, ForceMode::Impulse);
  ctx.frames(10, 0.02);
  // An impulse of 1 on 1 kg gives 1 unit per second, so 10 steps of 0.02 s add 0.2 to x; a mass of
  // 2 would add only 0.1.
  EXPECT_NEAR(pole->transform().position().x, 6.2f, 1e-3) << "moves as a 1 kg body";
}

}  // namespace
}  // namespace cradle::test
