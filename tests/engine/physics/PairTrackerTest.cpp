// Pair bookkeeping between steps: beginnings, endings, their order, and grace.

#include <gtest/gtest.h>

#include "engine/physics/PairTracker.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace cradle::test {
namespace {

// Feeds PairTracker hand-written lists of touching pairs, one update per imagined step, and checks
// which pairs it says began or ended. The world is never stepped; the three colliders exist only
// to be paired, and their creation order A, B, C sets the order expected in the results.
class Pairs : public PhysicsTest {
 protected:
  void SetUp() override {
    for (const char* name : {"A", "B", "C"})
      colliders.push_back(object(name, {})->addComponent<SphereCollider>());
  }
  ColliderPair pair(int first, int second) { return {colliders[first], colliders[second]}; }
  std::vector<Collider*> colliders;
};

TEST_F(Pairs, ReportBeginningsAndEndingsInCreationOrder) {
  PairTracker tracker;
  // Given out of order and with a duplicate; each pair must still begin once, sorted by its first
  // collider.
  auto changes = tracker.update({pair(2, 0), pair(0, 1), pair(0, 1)});
  EXPECT_EQ(changes.began, (std::vector<ColliderPair>{pair(0, 1), pair(2, 0)}));
  EXPECT_TRUE(changes.ended.empty());
  changes = tracker.update({pair(2, 0)});
  EXPECT_TRUE(changes.began.empty());
  EXPECT_EQ(changes.ended, (std::vector<ColliderPair>{pair(0, 1)}));
  EXPECT_TRUE(tracker.contains(pair(2, 0)));
  EXPECT_FALSE(tracker.contains(pair(0, 2))) << "roles matter";
}

TEST_F(Pairs, DropForgetsEveryPairOfACollider) {
  PairTracker tracker;
  tracker.update({pair(0, 1), pair(1, 2), pair(2, 0)});
  // Matches the collider on either side of a pair, and returns the forgotten pairs in creation
  // order.
  EXPECT_EQ(tracker.drop(*colliders[0]), (std::vector<ColliderPair>{pair(0, 1), pair(2, 0)}));
  EXPECT_EQ(tracker.size(), 1u);
  // The pair that was kept is still known, so seeing it again is no beginning.
  EXPECT_TRUE(tracker.update({pair(1, 2)}).began.empty());
}

TEST_F(Pairs, GraceKeepsAPairThroughShortGaps) {
  PairTracker tracker(2);
  tracker.update({pair(0, 1)});
  for (int gap = 0; gap < 2; ++gap)
    EXPECT_TRUE(tracker.update({}).ended.empty());
  // Coming back also resets the count: after it, two more empty updates pass quietly and the pair
  // ends on the third.
  EXPECT_TRUE(tracker.update({pair(0, 1)}).began.empty()) << "back within the grace";
  tracker.update({});
  tracker.update({});
  EXPECT_EQ(tracker.update({}).ended, (std::vector<ColliderPair>{pair(0, 1)}));
}

}  // namespace
}  // namespace cradle::test
