// World values through the parent chain, re-parenting and the Euler convention (degrees,
// Y up, applied about Z, then X, then Y).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

constexpr float kTol = 1e-4f;

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

class TransformTree : public ::testing::Test {
 protected:
  struct Step {
    const char* what;
    std::function<void()> change;
    bool leafChanges;  // its version and the world's list of moved watched objects
  };
  void play(const GameObject& leaf, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      const auto before = leaf.transform().version();
      world.clearMovedWatched();
      step.change();
      EXPECT_EQ(leaf.transform().version() != before, step.leafChanges);
      const auto& moved = world.movedWatched();
      EXPECT_EQ(std::count(moved.begin(), moved.end(), &leaf), step.leafChanges ? 1 : 0);
    }
  }

  TestContext ctx;
  World& world = ctx.world();
};

// Parent at (10, 0, 0), turned 90 degrees about Y (local +Z points to world +X) and
// scaled 2; a child at local (0, 0, 1) sits two units along world +X from the parent.
TEST_F(TransformTree, WorldValuesGoThroughARotatedScaledParent) {
  GameObject* parent = world.createObject("Parent");
  parent->transform().setLocalPosition({10, 0, 0});
  parent->transform().setLocalEulerAngles({0, 90, 0});
  parent->transform().setLocalScale({2, 2, 2});
  GameObject* child = world.createObject("Child", parent);
  child->transform().setLocalPosition({0, 0, 1});
  child->transform().setLocalEulerAngles({0, 90, 0});

  expectNear(child->transform().position(), {12, 0, 0});
  expectNear(child->transform().eulerAngles(), {0, 180, 0});
  expectNear(child->transform().forward(), {0, 0, -1});
  expectNear(child->transform().lossyScale(), {2, 2, 2});

  child->transform().setPosition({10, 4, 0});
  expectNear(child->transform().localPosition(), {0, 2, 0});
  child->transform().setRotation(Quat{});
  expectNear(child->transform().localEulerAngles(), {0, 270, 0});
  child->transform().setPositionAndRotation({10, 0, 2}, Quat::euler({0, 90, 0}));
  expectNear(child->transform().localPosition(), {-1, 0, 0});
  expectNear(child->transform().localEulerAngles(), {0, 0, 0});
  expectNear(
      parent->transform().inverseTransformPoint(parent->transform().transformPoint({1, 2, 3})),
      {1, 2, 3});
}

TEST_F(TransformTree, NonUniformScaleIsAppliedBeforeTheParentRotation) {
  GameObject* parent = world.createObject("Parent");
  parent->transform().setLocalEulerAngles({0, 0, 90});
  parent->transform().setLocalScale({3, 1, 1});
  GameObject* child = world.createObject("Child", parent);
  child->transform().setLocalPosition({1, 0, 0});
  // Scaled along the parent's own X to (3, 0, 0), then turned onto world +Y.
  expectNear(child->transform().position(), {0, 3, 0});
  child->transform().setPosition({0, 6, 0});
  expectNear(child->transform().localPosition(), {2, 0, 0});
}

TEST_F(TransformTree, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  GameObject* from = world.createObject("From");
  from->transform().setLocalPosition({1, 2, 3});
  from->transform().setLocalEulerAngles({0, 45, 0});
  GameObject* to = world.createObject("To");
  to->transform().setLocalPosition({-5, 0, 0});
  to->transform().setLocalEulerAngles({30, 0, 0});
  to->transform().setLocalScale({2, 2, 2});
  GameObject* moved = world.createObject("Moved", from);
  moved->transform().setLocalPosition({0, 0, 4});
  const Vec3 position = moved->transform().position();
  const Quat rotation = moved->transform().rotation();

  world.setParent(*moved, to);
  EXPECT_EQ(moved->parent(), to);
  expectNear(moved->transform().position(), position);
  EXPECT_LT(angleBetween(moved->transform().rotation(), rotation), 0.01f);

  const Vec3 local = moved->transform().localPosition();
  world.setParent(*moved, nullptr, false);
  expectNear(moved->transform().position(), local);
  EXPECT_EQ(world.roots().back().get(), moved);
}

TEST(EulerAngles, AxesFollowTheSceneConvention) {
  struct Case {
    Vec3 euler, vector, rotated;
  };
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw turns forward to the right
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch turns forward down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll turns right to up
      // Z first, then X, then Y: right rolls to up, pitches to forward, yaws to right;
      // up rolls to left, which pitch leaves alone and yaw turns to forward.
      {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
      {{90, 90, 90}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    expectNear(Quat::euler(c.euler) * c.vector, c.rotated);
  }
}

TEST(EulerAngles, RoundTripGivesTheSameRotation) {
  const Vec3 cases[] = {
      {0, 0, 0},    {10, 20, 30}, {-30, 200, 45}, {85, 10, 10}, {90, 30, 0},
      {-90, 0, 40}, {45, 0, 180}, {0, 359, 1},    {120, 0, 0},
  };
  for (Vec3 e : cases) {
    SCOPED_TRACE(::testing::Message() << e.x << "," << e.y << "," << e.z);
    Quat q = Quat::euler(e);
    Vec3 back = q.eulerAngles();
    // Single-precision angles compare to about 0.05 degrees.
    EXPECT_LT(angleBetween(Quat::euler(back), q), 0.1f);
    for (float v : {back.x, back.y, back.z}) {
      EXPECT_GE(v, 0.f);
      EXPECT_LT(v, 360.f);
    }
  }
  // Inside the main ranges the angles themselves come back.
  expectNear(Quat::euler({10, 20, 30}).eulerAngles(), {10, 20, 30});
  expectNear(Quat::euler({-30, 200, 45}).eulerAngles(), {330, 200, 45});
}

// What a cache of world values relies on: a change anywhere above shows in the version of
// every transform below (and, the leaf being watched, in the world's count of watched
// moves), and writing the value already there is no change.
TEST_F(TransformTree, VersionGrowsWithEveryChangeOfWorldValuesOnly) {
  GameObject* root = world.createObject("Root");
  GameObject* middle = world.createObject("Middle", root);
  GameObject* leaf = world.createObject("Leaf", middle);
  GameObject* other = world.createObject("Other");
  leaf->transform().watch();
  play(*leaf, {
                  {"own position",
                   [&] {
                     leaf->transform().setLocalPosition({1, 0, 0});
                   },
                   true},
                  {"same position again",
                   [&] {
                     leaf->transform().setLocalPosition({1, 0, 0});
                   },
                   false},
                  {"ancestor's rotation",
                   [&] {
                     root->transform().setLocalEulerAngles({0, 30, 0});
                   },
                   true},
                  {"ancestor's scale",
                   [&] {
                     middle->transform().setLocalScale({2, 2, 2});
                   },
                   true},
                  {"world position",
                   [&] {
                     leaf->transform().setPosition({5, 5, 5});
                   },
                   true},
                  {"world position and rotation",
                   [&] {
                     leaf->transform().setPositionAndRotation({1, 2, 3}, Quat::euler({0, 90, 0}));
                   },
                   true},
                  {"same position and rotation again",
                   [&] {
                     leaf->transform().setPositionAndRotation({1, 2, 3}, Quat::euler({0, 90, 0}));
                   },
                   false},
                  {"new parent", [&] { world.setParent(*leaf, other, false); }, true},
                  {"old ancestor moves",
                   [&] {
                     root->transform().setLocalPosition({9, 0, 0});
                   },
                   false},
                  {"new ancestor moves",
                   [&] {
                     other->transform().setLocalPosition({0, 3, 0});
                   },
                   true},
              });
}

// A move passes over the unwatched parts of a subtree, so a watch must follow its object
// into whatever subtree it is moved to.
TEST_F(TransformTree, WatchesGoWhereTheirSubtreeGoes) {
  GameObject* root = world.createObject("Root");
  GameObject* middle = world.createObject("Middle", root);
  GameObject* leaf = world.createObject("Leaf", middle);
  world.createObject("Sibling", middle);
  GameObject* other = world.createObject("Other");
  GameObject* shelf = world.createObject("Shelf", other);
  leaf->transform().watch();
  play(*leaf,
       {
           {"its parent under another root", [&] { world.setParent(*middle, shelf, true); }, true},
           {"old root moves",
            [&] {
              root->transform().setLocalPosition({1, 0, 0});
            },
            false},
           {"new root moves",
            [&] {
              other->transform().setLocalPosition({0, 1, 0});
            },
            true},
           {"its parent made a root", [&] { world.setParent(*middle, nullptr, false); }, true},
           {"former root moves",
            [&] {
              other->transform().setLocalPosition({0, 2, 0});
            },
            false},
           {"its parent moves",
            [&] {
              middle->transform().setLocalPosition({0, 3, 0});
            },
            true},
           {"no longer watched, its parent moves",
            [&] {
              leaf->transform().unwatch();
              middle->transform().setLocalPosition({0, 4, 0});
            },
            false},
       });

  leaf->transform().watch();
  world.clearMovedWatched();
  leaf->transform().setLocalPosition({0, 5, 0});
  ASSERT_EQ(world.movedWatched().size(), 1u);
  leaf->transform().unwatch();
  EXPECT_TRUE(world.movedWatched().empty())
      << "an object no longer watched leaves the list: it may be destroyed next";
}

}  // namespace
}  // namespace cradle::test
