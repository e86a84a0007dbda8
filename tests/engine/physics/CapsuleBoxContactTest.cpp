// The exact capsule-box contacts: what they report for resting, tilted, edge, corner and
// penetrating capsules, that they agree with Bullet's own convex solver for the same pair,
// and that Bullet's dispatcher really uses them, in either order and for a compound's child.

#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/bullet/CapsuleBoxAlgorithm.h"
#include "engine/physics/bullet/CapsuleBoxContacts.h"

namespace cradle::test {
namespace {

// ---- the geometry, in the box's frame ---------------------------------------------------

// A box 2 x 1 x 2 rounded by Bullet's usual margin, a capsule of the mother's radius and
// Bullet's usual contact threshold. Its core reaches 0.96 / 0.46 / 0.96 from the centre and
// the cores touch at 0.34.
constexpr Vec3 kFull{1, 0.5f, 1};
constexpr float kRounding = 0.04f;
constexpr float kRadius = 0.3f;
constexpr float kReach = 0.02f;
constexpr float kOutset = kRadius + kRounding;
const float kDiagonal = std::sqrt(0.5f);
const float kCornerWise = 1 / std::sqrt(3.f);

struct Expected {
  Vec3 onBox;
  float distance;
};

struct GeometryCase {
  const char* name;
  Vec3 from, to;
  Vec3 normal;                   // of every point
  std::vector<Expected> points;  // deepest first
};

class CapsuleBoxGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(CapsuleBoxGeometry, ReportsTheClosestPointsOfTheLineOfContact) {
  const GeometryCase& c = GetParam();
  const CapsuleBoxContacts got =
      capsuleBoxContacts(c.from, c.to, kRadius, kFull, kRounding, kReach);
  ASSERT_EQ(got.count, static_cast<int>(c.points.size()));
  for (int k = 0; k < got.count; ++k) {
    SCOPED_TRACE("point " + std::to_string(k));
    const CapsuleBoxContact& p = got.points[k];
    EXPECT_NEAR(p.distance, c.points[k].distance, 1e-4f);
    EXPECT_GT(dot(p.normal, c.normal), 1 - 1e-5f);
    EXPECT_LT(distance(p.onBox, c.points[k].onBox), 1e-4f);
  }
  // The same capsule the other way round touches the same way.
  const CapsuleBoxContacts back =
      capsuleBoxContacts(c.to, c.from, kRadius, kFull, kRounding, kReach);
  ASSERT_EQ(back.count, got.count);
  if (got.count) {
    EXPECT_NEAR(back.points[0].distance, got.points[0].distance, 1e-5f);
  }
}

constexpr Vec3 kUp{0, 1, 0};
constexpr float kTop = 0.5f + kRadius;  // a segment this high rests on the top face

INSTANTIATE_TEST_SUITE_P(
    Cases, CapsuleBoxGeometry,
    ::testing::Values(
        GeometryCase{"UprightOnTheTop",
                     {0.2f, kTop, 0},
                     {0.2f, kTop + 1.2f, 0},
                     kUp,
                     {{{0.2f, 0.5f, 0}, 0}}},
        GeometryCase{"UprightJustAbove",
                     {0, kTop + 0.01f, 0},
                     {0, kTop + 1.2f, 0},
                     kUp,
                     {{{0, 0.5f, 0}, 0.01f}}},
        GeometryCase{"UprightOutOfReach", {0, kTop + 0.03f, 0}, {0, kTop + 1.2f, 0}, kUp, {}},
        GeometryCase{"LyingOnTheTopTouchesAtBothEnds",
                     {-0.5f, kTop, 0.1f},
                     {0.5f, kTop, 0.1f},
                     kUp,
                     {{{-0.5f, 0.5f, 0.1f}, 0}, {{0.5f, 0.5f, 0.1f}, 0}}},
        GeometryCase{"LyingAcrossTheWholeTopTouchesWhereTheFaceEnds",
                     {-2, kTop, 0},
                     {2, kTop, 0},
                     kUp,
                     {{{-0.96f, 0.5f, 0}, 0}, {{0.96f, 0.5f, 0}, 0}}},
        GeometryCase{"TiltedWithinReachKeepsTheRaisedEnd",
                     {0.5f, kTop + 0.01f, 0},
                     {-0.5f, kTop, 0},
                     kUp,
                     {{{-0.5f, 0.5f, 0}, 0}, {{0.5f, 0.5f, 0}, 0.01f}}},
        GeometryCase{"TiltedBeyondReachTouchesAtItsLowEnd",
                     {-0.5f, kTop, 0},
                     {0.5f, kTop + 0.2f, 0},
                     kUp,
                     {{{-0.5f, 0.5f, 0}, 0}}},
        GeometryCase{"UprightAgainstASideTouchesAlongIt",
                     {1 + kRadius, -0.2f, 0},
                     {1 + kRadius, 0.3f, 0},
                     {1, 0, 0},
                     {{{1, -0.2f, 0}, 0}, {{1, 0.3f, 0}, 0}}},
        GeometryCase{"UprightOnTheRoundedEdge",
                     {0.96f + kOutset * kDiagonal, 0.46f + kOutset* kDiagonal, 0},
                     {0.96f + kOutset * kDiagonal, 2, 0},
                     {kDiagonal, kDiagonal, 0},
                     {{{0.96f + kRounding * kDiagonal, 0.46f + kRounding* kDiagonal, 0}, 0}}},
        GeometryCase{"UprightOnTheRoundedCorner",
                     Vec3{0.96f, 0.46f, 0.96f} + Vec3{1, 1, 1} * (kOutset * kCornerWise + 0.005f),
                     Vec3{0.96f, 2, 0.96f} + Vec3{1, 1, 1} * (kOutset * kCornerWise + 0.005f),
                     Vec3{1, 1, 1} * kCornerWise,
                     {{Vec3{0.96f, 0.46f, 0.96f} + Vec3{1, 1, 1} * (kRounding * kCornerWise),
                       0.005f * std::sqrt(3.f)}}},
        GeometryCase{"SunkIntoTheTopOutByTheFace",
                     {-0.5f, kTop - 0.05f, 0},
                     {0.5f, kTop - 0.05f, 0},
                     kUp,
                     {{{-0.5f, 0.5f, 0}, -0.05f}, {{0.5f, 0.5f, 0}, -0.05f}}},
        GeometryCase{
            "SegmentInsideTheCoreOutByTheNearestFace",
            {-0.5f, 0.4f, 0},
            {0.5f, 0.4f, 0.2f},
            kUp,
            {{{-0.5f, 0.5f, 0}, -0.06f - kOutset}, {{0.5f, 0.5f, 0.2f}, -0.06f - kOutset}}},
        GeometryCase{"SegmentThroughAnEdgeOutAcrossIt",
                     {0.68f, 0.68f, 0},
                     {1.18f, 0.18f, 0},
                     {kDiagonal, kDiagonal, 0},
                     {{{0.96f + kRounding * kDiagonal, 0.46f + kRounding* kDiagonal, 0},
                       -0.06f * kDiagonal - kOutset}}},
        GeometryCase{"BallOnTheTop",
                     {0.3f, kTop - 0.01f, 0.3f},
                     {0.3f, kTop - 0.01f, 0.3f},
                     kUp,
                     {{{0.3f, 0.5f, 0.3f}, -0.01f}}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- against Bullet's own convex solver --------------------------------------------------

// One capsule-box pair as Bullet's objects.
struct BulletPair {
  btCapsuleShape capsule;
  btBoxShape box;
  btCollisionObject capsuleObject, boxObject;

  BulletPair(float radius, float halfHeight, btVector3 half, const btTransform& capsulePose,
             const btTransform& boxPose)
      : capsule(radius, 2 * halfHeight), box(half) {
    capsuleObject.setCollisionShape(&capsule);
    capsuleObject.setWorldTransform(capsulePose);
    boxObject.setCollisionShape(&box);
    boxObject.setWorldTransform(boxPose);
  }
};

struct Point {
  btVector3 onB, normal;  // normal on the box, towards the capsule, whatever the order
  float distance;
};

// The points one narrow-phase pass of `dispatcher` leaves in the pair's manifold.
std::vector<Point> contactsOf(btCollisionDispatcher& dispatcher, const BulletPair& pair,
                              bool boxFirst = false) {
  btCollisionObjectWrapper capsule(nullptr, &pair.capsule, &pair.capsuleObject,
                                   pair.capsuleObject.getWorldTransform(), -1, -1);
  btCollisionObjectWrapper box(nullptr, &pair.box, &pair.boxObject,
                               pair.boxObject.getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper* a = boxFirst ? &box : &capsule;
  const btCollisionObjectWrapper* b = boxFirst ? &capsule : &box;
  btCollisionAlgorithm* algorithm =
      dispatcher.findAlgorithm(a, b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  btManifoldResult result(a, b);
  algorithm->processCollision(a, b, btDispatcherInfo(), &result);
  btManifoldArray manifolds;
  algorithm->getAllContactManifolds(manifolds);
  std::vector<Point> out;
  for (int m = 0; m < manifolds.size(); ++m) {
    const btPersistentManifold& manifold = *manifolds[m];
    const bool capsuleIsA = manifold.getBody0() == &pair.capsuleObject;
    for (int k = 0; k < manifold.getNumContacts(); ++k) {
      const btManifoldPoint& p = manifold.getContactPoint(k);
      out.push_back(capsuleIsA ? Point{p.m_positionWorldOnB, p.m_normalWorldOnB, p.getDistance()}
                               : Point{p.m_positionWorldOnA, -p.m_normalWorldOnB, p.getDistance()});
    }
  }
  algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(algorithm);
  std::sort(out.begin(), out.end(),
            [](const Point& x, const Point& y) { return x.distance < y.distance; });
  return out;
}

class AgainstBullet : public ::testing::Test {
 protected:
  AgainstBullet() { exact.registerWith(ours); }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher bullets{&configuration};
  CapsuleBoxCreateFuncs exact;
  btCollisionDispatcher ours{&configuration};
  std::mt19937 rng{20261225};

  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  btQuaternion turn() {
    std::normal_distribution<float> n;
    btQuaternion q(n(rng), n(rng), n(rng), n(rng));
    return q.normalized();
  }
};

// Random boxes (their margins as Bullet sets them) and capsules placed so that their surfaces
// are between 0.15 apart and 0.3 overlapping, turned every way, each pair in both orders.
// Where the cores are apart Bullet's solver finds the closest points to within its tolerance
// (a millimetre or two on near-balls): the deepest points must agree in distance and normal.
// A line of contact is reported by its ends, each level with the closest point to 0.1 mm and
// with its own normal, which may turn from the closest point's by a few hundredths of a
// radian along a skewed edge. Where the cores overlap Bullet estimates the penetration
// (EPA) and the distances must agree.
TEST_F(AgainstBullet, DeepestPointAgreesWithTheConvexSolverOnRandomPlacements) {
  int apart = 0, overlapping = 0;
  float worstApart = 0, worstAngle = 0, worstLineAngle = 0, worstOverlapping = 0;
  for (int i = 0; i < 4000; ++i) {
    const btVector3 half(uniform(0.05f, 2), uniform(0.05f, 2), uniform(0.05f, 2));
    const float radius = uniform(0.05f, 0.5f), halfHeight = uniform(0, 1);
    const btTransform boxPose(turn(), btVector3(uniform(-5, 5), uniform(-5, 5), uniform(-5, 5)));
    // The capsule's centre off a random point of the box's surface, along its normal there.
    btVector3 local(uniform(-1, 1) * half.x(), uniform(-1, 1) * half.y(),
                    uniform(-1, 1) * half.z());
    const int face = static_cast<int>(uniform(0, 3)) % 3;
    local[face] = std::copysign(half[face], uniform(-1, 1));
    btVector3 outward(0, 0, 0);
    outward[face] = std::copysign(1.f, local[face]);
    const float gap = uniform(-0.3f, 0.15f);
    const btTransform capsulePose(
        turn(), boxPose(local + outward * (radius + halfHeight * uniform(0, 1) + gap)));
    BulletPair pair(radius, halfHeight, half, capsulePose, boxPose);

    const std::vector<Point> theirs = contactsOf(bullets, pair);
    const std::vector<Point> mine = contactsOf(ours, pair);
    const std::vector<Point> mineSwapped = contactsOf(ours, pair, true);
    ASSERT_EQ(mine.size(), mineSwapped.size()) << i;
    for (std::size_t k = 0; k < mine.size(); ++k) {
      EXPECT_NEAR(mine[k].distance, mineSwapped[k].distance, 1e-5f) << i;
      EXPECT_GT(mine[k].normal.dot(mineSwapped[k].normal), 1 - 1e-5f) << i;
      EXPECT_LT((mine[k].onB - mineSwapped[k].onB).length(), 1e-4f) << i;
    }
    if (theirs.empty() && mine.empty()) continue;
    if (theirs.empty() || mine.empty()) {
      // Only at the threshold may one of them see a contact the other does not.
      const float seen = theirs.empty() ? mine.front().distance : theirs.front().distance;
      const float threshold = pair.capsule.getContactBreakingThreshold(gContactBreakingThreshold);
      EXPECT_GT(seen, 0.75f * threshold) << i;
      continue;
    }
    const float coreDistance = mine.front().distance + radius + pair.box.getMargin();
    const float error = std::abs(mine.front().distance - theirs.front().distance);
    if (coreDistance > 1e-3f) {
      ++apart;
      worstApart = std::max(worstApart, error);
      const float angle = std::acos(std::min(1.f, mine.front().normal.dot(theirs.front().normal)));
      const bool line = mine.size() == 2;
      (line ? worstLineAngle : worstAngle) = std::max(line ? worstLineAngle : worstAngle, angle);
      EXPECT_LT(error, 2e-3f) << i;
      EXPECT_LT(angle, line ? 0.06f : 0.02f) << i;
    } else {
      ++overlapping;
      worstOverlapping = std::max(worstOverlapping, error);
      EXPECT_LT(error, 5e-3f) << i;
    }
  }
  std::printf(
      "compared %d apart (worst %.2g m, %.2g rad, line ends %.2g rad), %d overlapping (worst "
      "%.2g m)\n",
      apart, worstApart, worstAngle, worstLineAngle, overlapping, worstOverlapping);
  EXPECT_GT(apart, 1000);
  EXPECT_GT(overlapping, 200);
}

// A body's capsule is a child of its compound shape: the compound's pass picks the exact
// algorithm for the child, and its manifold holds the same points as the pair alone.
TEST_F(AgainstBullet, CompoundChildUsesTheExactAlgorithmAndKeepsItsPoints) {
  const btTransform boxPose(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0));
  const btTransform bodyPose(btQuaternion(btVector3(0, 1, 0), 0.3f), btVector3(1, 0, 2));
  const btTransform childPose(btQuaternion::getIdentity(), btVector3(0, 0.9f, 0));
  // Lying on the floor, along the body's x, held by the body's turn and the child's offset.
  const btTransform lying(btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI), btVector3(0, -0.6f, 0));
  BulletPair pair(0.3f, 0.6f, btVector3(20, 0.5f, 20), bodyPose * childPose * lying, boxPose);
  btCompoundShape compound;
  // A head well above the floor comes first, so the capsule is child 1.
  btSphereShape head(0.2f);
  compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 3, 0)), &head);
  compound.addChildShape(childPose * lying, &pair.capsule);
  btCollisionObject body;
  body.setCollisionShape(&compound);
  body.setWorldTransform(bodyPose);

  btCollisionObjectWrapper child(nullptr, &pair.capsule, &body,
                                 pair.capsuleObject.getWorldTransform(), -1, 1);
  btCollisionObjectWrapper floor(nullptr, &pair.box, &pair.boxObject,
                                 pair.boxObject.getWorldTransform(), -1, -1);
  btCollisionAlgorithm* picked =
      ours.findAlgorithm(&child, &floor, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  EXPECT_NE(dynamic_cast<CapsuleBoxAlgorithm*>(picked), nullptr);
  picked->~btCollisionAlgorithm();
  ours.freeCollisionAlgorithm(picked);

  // The floor first, as the broad phase may pair them.
  btCollisionObjectWrapper whole(nullptr, &compound, &body, body.getWorldTransform(), -1, -1);
  btCollisionAlgorithm* algorithm =
      ours.findAlgorithm(&floor, &whole, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  btManifoldResult result(&floor, &whole);
  for (int pass = 0; pass < 3; ++pass)
    algorithm->processCollision(&floor, &whole, btDispatcherInfo(), &result);
  btManifoldArray manifolds;
  algorithm->getAllContactManifolds(manifolds);
  ASSERT_EQ(manifolds.size(), 1);
  const btPersistentManifold& manifold = *manifolds[0];
  const std::vector<Point> alone = contactsOf(ours, pair);
  ASSERT_EQ(alone.size(), 2u);
  ASSERT_EQ(manifold.getNumContacts(), 2);  // passes refresh the points, never add copies
  for (int k = 0; k < 2; ++k) {
    const btManifoldPoint& p = manifold.getContactPoint(k);
    EXPECT_NEAR(p.getDistance(), 0, 1e-4f);
    EXPECT_EQ(manifold.getBody0(), &body);
    EXPECT_EQ(p.m_index0, 1);  // the compound's child
    EXPECT_GT(p.m_normalWorldOnB.dot(btVector3(0, 1, 0)), 1 - 1e-5f);
    const bool matches = std::any_of(alone.begin(), alone.end(), [&](const Point& q) {
      return (q.onB - p.m_positionWorldOnB).length() < 1e-4f;
    });
    EXPECT_TRUE(matches) << k;
  }

  // Lifted out of reach, the next pass drops the points.
  body.setWorldTransform(
      btTransform(bodyPose.getBasis(), bodyPose.getOrigin() + btVector3(0, 0.1f, 0)));
  algorithm->processCollision(&floor, &whole, btDispatcherInfo(), &result);
  EXPECT_EQ(manifold.getNumContacts(), 0);
  algorithm->~btCollisionAlgorithm();
  ours.freeCollisionAlgorithm(algorithm);
}

}  // namespace
}  // namespace cradle::test
