// The mother's task-point counter: passing points and the final point, `next`, the speed
// offer, the throw of the held diaper, and the entry order of point and mother.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/game/tasks/TaskTestWorld.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;

// Fixture for the mother's PlayerController, which counts the task points she passes. Entering a
// chain point hides it, raises the counter and shows the next point; the final point completes the
// level instead. Most tests use a level without a task script, so that the changes seen come from
// the controller and not from a pick point's step.
class Counter : public TaskWorld {
 protected:
  // Read back from the stored preferences. It is 0 until a point is passed or next is called.
  int videoLevel() { return ctx->prefs().getInt(prefkey::kVideoLevel); }
  GameObject& chainPoint(int n) { return *chainParent->child(static_cast<size_t>(n)); }
  // The final point is the last entry of pickPoints and is reached here without walking the chain
  // before it.
  PickPointScript& finalPoint() { return *pickPoints.back(); }
};

TEST_F(Counter, PassingTaskPointZeroMovesTheChainOn) {
  setLevel(11);  // no task script of this wave: only the counter acts
  enter(*pickPoints[0]);
  EXPECT_FALSE(chainPoint(0).activeSelf());
  EXPECT_EQ(controller->counter(), 1);
  EXPECT_TRUE(chainPoint(1).activeSelf());
  EXPECT_FALSE(chainPoint(2).activeSelf());
  EXPECT_TRUE(infoImage->activeSelf());
  EXPECT_EQ(infoText->text(), "去下一个任务点");
  EXPECT_EQ(videoLevel(), 1);
  EXPECT_TRUE(controller->isOk());
  // The hint stays for 2 s: it is still shown after 15 frames (1.875 s) and gone after 17 (2.125
  // s).
  ctx.frames(15, kDt);
  EXPECT_TRUE(infoImage->activeSelf());
  ctx.frames(2, kDt);
  EXPECT_FALSE(infoImage->activeSelf());
}

TEST_F(Counter, NextWithIsxidxiShowsTheCurrentPointAgain) {
  setLevel(11);
  enter(*pickPoints[0]);
  // Hidden by hand, so that showing point 1 again is a visible effect of next.
  chainPoint(1).setActive(false);
  controller->setIsxidxi(true);
  // With the flag set, next repeats the current point: the counter stays 1 and the flag is
  // cleared. The stored video level still rises, from 1 to 2.
  controller->next();
  EXPECT_EQ(controller->counter(), 1);
  EXPECT_TRUE(chainPoint(1).activeSelf());
  EXPECT_FALSE(controller->isxidxi());
  EXPECT_EQ(videoLevel(), 2);

  // The flag was used up by the call before, so this one moves on from point 1 to point 2.
  controller->next();
  EXPECT_EQ(controller->counter(), 2);
  EXPECT_TRUE(chainPoint(2).activeSelf());
  EXPECT_EQ(videoLevel(), 3);
}

TEST_F(Counter, VideoLevelStopsAtTheLargestInt) {
  setLevel(11);
  // One below the limit: the first next reaches INT_MAX and the second must stay there, because
  // overflow of a signed int is undefined in C++.
  ctx->prefs().setInt(prefkey::kVideoLevel, INT_MAX - 1);
  controller->next();
  controller->next();
  EXPECT_EQ(videoLevel(), INT_MAX);
}

TEST_F(Counter, TheFinalPointCompletesTheLevelTwoSecondsLater) {
  setLevel(11);
  // The chain has not got this far, so the point is shown by hand before the mother enters it.
  finalPoint().object().setActive(true);
  enter(finalPoint());
  EXPECT_FALSE(finalPoint().object().activeSelf());
  EXPECT_EQ(infoText->text(), "很好，你做到了。");
  EXPECT_TRUE(points->activeSelf());
  // The final point raises the stored video level but leaves the chain counter alone.
  EXPECT_EQ(controller->counter(), 0);
  EXPECT_EQ(videoLevel(), 1);
  ctx.frames(16, kDt);  // 2 s: Complete runs, its own short wait follows
  EXPECT_FALSE(completePanel->activeSelf());
  ctx.frames(1, kDt);
  EXPECT_TRUE(completePanel->activeSelf());
  EXPECT_FALSE(infoImage->activeSelf());
}

TEST_F(Counter, AColliderWithNeitherTagChangesNothing) {
  // Scene and level are chosen so that a speed offer would be possible. Only the tag of the
  // collider is left to prevent it.
  rebuildIn("SurvivalMode");
  setLevel(25);
  GameObject* other = make("Wall");
  auto* wall = other->addComponent<BoxCollider>();
  controller->onTriggerEnter(*wall);
  EXPECT_EQ(controller->counter(), 0);
  EXPECT_FALSE(infoImage->activeSelf());
  EXPECT_EQ(videoLevel(), 0);
  EXPECT_FALSE(controller->isOk());
  // No draw was made for the speed offer.
  Random fresh;
  // The seed matches the one the test world starts with. A single extra draw would shift the
  // sequence by one, and eight comparisons make it unlikely that equal values hide the shift.
  fresh.seed(1);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(ctx->random().range(0, 100), fresh.range(0, 100));
}

TEST_F(Counter, ThePickPointIgnoresAnyoneButTheMother) {
  setLevel(0);
  GameObject* stranger = make("Stranger");
  // Away from the origin, so a pose recorded by mistake would differ from the zero vector checked
  // below.
  stranger->transform().setPosition({3, 4, 5});
  auto* body = stranger->addComponent<CapsuleCollider>();
  pickPoints[0]->onTriggerEnter(*body);
  EXPECT_EQ(pickPoints[0]->player(), nullptr);
  EXPECT_EQ(pickPoints[0]->recordedPosition(), (Vec3{}));
  EXPECT_TRUE(lines("task").empty());
  EXPECT_FALSE(slots[0]->activeSelf());
}

TEST_F(Counter, OnLevel22APickPointOnlyRecordsThePose) {
  setLevel(22);
  mother->transform().setPosition({1, 2, 3});
  mother->transform().setEulerAngles({0, 90, 0});
  // Cleared after the pose is set, so the empty trace below covers the entry alone.
  ctx.trace.lines.clear();
  pickPoints[0]->onTriggerEnter(*motherCollider);
  EXPECT_EQ(pickPoints[0]->player(), mother);
  EXPECT_EQ(pickPoints[0]->recordedPosition(), (Vec3{1, 2, 3}));
  EXPECT_LT(angleBetween(pickPoints[0]->recordedRotation(), Quat::euler({0, 90, 0})), 0.01f);
  EXPECT_TRUE(lines("task").empty());
  EXPECT_TRUE(pickPoints[0]->object().activeSelf());
  EXPECT_EQ(ctx.trace.lines, Lines{});
}

TEST_F(Counter, AStepPastTheEndOfTheScriptDoesNothing) {
  setLevel(0);
  set(*controller, "counter", {4LL});
  // Level 0 has steps 0 to 3, so counter 4 is the first one past its end. The point is shown by
  // hand so that the test can see it stay shown.
  pickPoints[4]->object().setActive(true);
  ctx.trace.lines.clear();
  pickPoints[4]->onTriggerEnter(*motherCollider);
  EXPECT_EQ(ctx.trace.lines, Lines{});
  EXPECT_TRUE(pickPoints[4]->object().activeSelf());
  EXPECT_TRUE(placed[4]->activeSelf());
}

TEST_F(Counter, TheSpeedOfferComesOnlyInTheSurvivalSceneOnEveryFifthLevel) {
  struct Case {
    const char* scene;
    int level;
    bool offers;
  };
  const Case cases[] = {
      {"SurvivalMode", 25, true}, {"SurvivalMode", 3, false}, {"Other", 25, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " level " + std::to_string(c.level));
    rebuildIn(c.scene);
    setLevel(c.level);
    // Replays the draws: the offer shows exactly when a draw is at most 50.
    Random mirror;
    // Same seed as the world that rebuildIn has just made, so both generators give the same
    // numbers as long as the controller draws once per entry.
    mirror.seed(1);
    int offers = 0, expected = 0;
    for (int n = 0; n < 12; ++n) {
      // Hidden before each entry, so the panel's state after it tells whether this very entry made
      // an offer.
      speedPanel->setActive(false);
      chainPoint(n).setActive(true);
      controller->onTriggerEnter(*chainPoint(n).getComponent<Collider>());
      // On level 3 the first condition fails and nothing is drawn. In the scene "Other" the mirror
      // still counts, but that count is not used.
      if (c.level % 5 == 0 && mirror.range(0, 100) <= 50) ++expected;
      offers += speedPanel->activeSelf();
    }
    EXPECT_EQ(offers, c.offers ? expected : 0);
    if (c.offers) {
      // Both outcomes must occur within the twelve entries, otherwise an offer made on each entry,
      // or on none, could pass unnoticed.
      EXPECT_GT(offers, 0);
      EXPECT_LT(offers, 12);
    }
  }
}

TEST_F(Counter, TheThrowLaunchesTheHeldDiaperAlongTheCamera) {
  GameObject* diaper = slots[slot::kThrowableDiaper];
  diaper->setActive(true);
  auto* held = diaper->addComponent<RigidBody>();
  ctx.frames(1, kDt);
  EXPECT_TRUE(held->isKinematic());  // kept in the hand
  // Takes the body away again, so that ThrowButton has to give the diaper one itself.
  ctx->world().destroy(*held);
  ctx.frames(1, kDt);

  camera->transform().setEulerAngles({0, 90, 0});  // forward is +x
  controller->ThrowButton();
  auto* body = diaper->getComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(body->useGravity());
  EXPECT_FALSE(controller->holdingBall());
  // A frame of 0.02 s holds one physics step, where kDt would hold several. 500 N for 0.02 s on 1
  // kg gives 10 m/s along x.
  ctx.frames(1, 0.02);
  EXPECT_NEAR(body->velocity().x, 500 * 0.02, 0.05);  // one step of 500 N on 1 kg
  // A held diaper is made kinematic within a frame, as seen above, so this shows that the throw
  // has ended the holding.
  EXPECT_FALSE(body->isKinematic());

  controller->ThrowButton();  // still flying: no second body
  int bodies = 0;
  // Counts the components directly, since getComponent returns one body and would not reveal a
  // second.
  for (const auto& c : diaper->components())
    bodies += dynamic_cast<RigidBody*>(c.get()) != nullptr;
  EXPECT_EQ(bodies, 1);

  ctx->world().destroy(*body);  // the basket takes the body away
  // Once the body is gone and a frame has passed, the diaper can be thrown again.
  ctx.frames(1, kDt);
  controller->ThrowButton();
  ASSERT_NE(diaper->getComponent<RigidBody>(), nullptr);
  EXPECT_FALSE(diaper->getComponent<RigidBody>()->isKinematic());
}

TEST_F(Counter, TubWaterPlaysTheWaterState) {
  controller->TubWater();
  EXPECT_EQ(motherAnimator->stateName(), "wateranim");
}

TEST_F(Counter, ThePointsStepRunsBeforeTheCounterMovesWhenTheMotherWalksIn) {
  setLevel(0);
  // Placed on the point and left to the physics, so the engine's own order of the two trigger
  // handlers is tested. If the counter moved first, the step would be looked up with counter 1 and
  // the trace would not read step=0.
  mother->transform().setPosition(chainPoint(0).transform().position());
  ctx.frames(1, kDt);
  EXPECT_TRUE(slots[slot::kEmptyFeeder]->activeSelf());  // step 0 ran with counter 0
  EXPECT_EQ(lines("task"), Lines{"task level=0 step=0 mode=run"});
  EXPECT_EQ(controller->counter(), 1);
  EXPECT_TRUE(chainPoint(1).activeSelf());
}

}  // namespace
}  // namespace cradle::test
