// The direction arrow's starting marker: the mother walking through it releases the arrow
// once; anything else passes through without effect.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/tasks/StepsArrowTrigger.h"
#include "tests/game/guidance/ArrowFixture.h"

namespace cradle::test {
namespace {

// Adds to the arrow level a marker script on the step point and walkers that the physics can move
// through it. While the arrow's stepTrigger is set the arrow faces the step point; the mother's
// entry clears it and hides the marker. Tests move a walker, let frames run, and then read the
// flag, the marker's visibility and the object faced.
class StartingMarker : public ArrowLevel {
 protected:
  static constexpr Vec3 kAway{30, 0, 30};

  void buildMarkerLevel(int level) {
    build(level);
    auto* volume = stepPoint->addComponent<BoxCollider>();
    volume->setSize({2, 2, 2});
    volume->setTrigger(true);
    // Script and trigger volume sit on the step point itself, so hiding that object also switches
    // off the marker.
    marker = stepPoint->addComponent<StepsArrowTrigger>();
    marker->arrow = arrow;
    mother = walker("Mother", std::string(tag::kPlayer));
  }

  GameObject* walker(const std::string& name, const std::string& tagName) {
    GameObject* o = ctx.world().createObject(name);
    o->setTag(tagName);
    o->transform().setPosition(kAway);
    auto* body = o->addComponent<RigidBody>();
    // Kinematic and without gravity, a walker stays exactly where it was put, while its body still
    // lets the physics report trigger contacts.
    body->setKinematic(true);
    body->setUseGravity(false);
    o->addComponent<CapsuleCollider>();
    return o;
  }

  // Frames of 1/8 s hold several physics steps each.
  void walkTo(GameObject& who, Vec3 where) {
    who.transform().setPosition(where);
    ctx.frames(2, 0.125);
  }
  // Walks in and out again, so a later walk counts as a new entry and not as a contact that never
  // ended.
  void walkThroughMarker(GameObject& who) {
    const Vec3 at = stepPoint->transform().position();
    walkTo(who, at);
    walkTo(who, kAway);
  }

  StepsArrowTrigger* marker = nullptr;
  GameObject* mother = nullptr;
};

TEST_F(StartingMarker, TheMothersEntryReleasesTheArrowToTheTaskPoints) {
  buildMarkerLevel(6);
  ctx.frames(1, kFrame);
  EXPECT_EQ(faced(), "StepPoint");
  walkTo(*mother, stepPoint->transform().position());
  EXPECT_FALSE(arrow->stepTrigger);
  EXPECT_FALSE(stepPoint->activeSelf());
  EXPECT_EQ(faced(), "Point");  // level 6 then follows the first point
  onlyActive(0);
  ctx.frames(1, kFrame);
  EXPECT_EQ(faced(), "FPoint");
}

TEST_F(StartingMarker, ReleasesTheArrowOnlyOnce) {
  buildMarkerLevel(12);
  ctx.frames(1, kFrame);
  walkThroughMarker(*mother);
  // Without a first release, setting the flag again below would prove nothing, so the test stops
  // here.
  ASSERT_FALSE(arrow->stepTrigger);
  arrow->stepTrigger = true;  // were the arrow held again, the hidden marker cannot free it
  walkThroughMarker(*mother);
  EXPECT_TRUE(arrow->stepTrigger);
  EXPECT_EQ(faced(), "StepPoint");
}

// The mother stands far away all the while, so a release could come only from the husband or the
// untagged walker.
TEST_F(StartingMarker, OthersWalkThroughWithoutEffect) {
  buildMarkerLevel(1);
  GameObject* husband = walker("Husband", std::string(tag::kHusband));
  GameObject* stranger = walker("Stranger", "Untagged");
  ctx.frames(1, kFrame);
  walkThroughMarker(*husband);
  walkThroughMarker(*stranger);
  EXPECT_TRUE(arrow->stepTrigger);
  EXPECT_TRUE(stepPoint->activeSelf());
  EXPECT_EQ(faced(), "StepPoint");
}

TEST_F(StartingMarker, WithoutAnArrowTheMarkerStillHidesAndReports) {
  buildMarkerLevel(7);
  // Empties the marker's reference only. The arrow still exists and keeps waiting, which is why
  // stepTrigger is expected to stay true while the marker hides and logs.
  marker->arrow = {};
  ctx.frames(1, kFrame);
  walkTo(*mother, stepPoint->transform().position());
  EXPECT_FALSE(stepPoint->activeSelf());
  EXPECT_TRUE(arrow->stepTrigger);
  EXPECT_NE(
      std::find(ctx.logLines.begin(), ctx.logLines.end(), "StepsArrowTrigger: no arrow to release"),
      ctx.logLines.end());
}

}  // namespace
}  // namespace cradle::test
