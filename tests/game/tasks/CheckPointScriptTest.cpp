// The second task-point counter: it shows the next point and the notices, and the final
// point only shows its notice.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/tasks/checkPointScript.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Builds a chain of six trigger points under one parent, plus a player object carrying the counter
// script, and passes the points' colliders to the script's trigger handler. Results are read from
// the points' active flags, the notice, the log and the preferences. One frame has to run before
// any entry, because the script looks up its chain by name when it starts. Most tests call the
// handler directly; the last one moves the player and lets physics report the entries.
constexpr double kFrame = 0.125;  // adds up exactly in game time
constexpr int kTaskPoints = 5;    // P0..P4, then the final point

class SecondCounter : public ::testing::Test {
 protected:
  SecondCounter() {
    parent = ctx.world().createObject("checkPointParent");
    // Creation order is the chain order: child i is task point i and child 5 is the final point.
    // Only P0 begins active, so any other active point was shown by the script or by the test.
    for (int i = 0; i <= kTaskPoints; ++i) {
      const bool final = i == kTaskPoints;
      GameObject* p =
          ctx.world().createObject(final ? "Final" : "P" + std::to_string(i), parent, i == 0);
      p->setTag(std::string(final ? tag::kFinalPoint : tag::kCheckPoint));
      // The points stand at x = 10, 20 and so on up to 60, far enough apart for the walking test
      // to enter them one at a time.
      p->transform().setPosition({10.f * static_cast<float>(i + 1), 0, 0});
      p->addComponent<BoxCollider>()->setTrigger(true);
    }
    // The notice begins hidden, so finding it active later proves that the script showed it.
    infoImage = ctx.world().createObject("Info", nullptr, false);
    infoText = infoImage->addComponent<Text>();
    mother = ctx.world().createObject("Mother");
    mother->setTag(std::string(tag::kPlayer));
    counter = mother->addComponent<checkPointScript>();
    counter->infoImage = infoImage;
    counter->infoText = infoText;
  }

  GameObject& point(int i) { return *parent->child(static_cast<size_t>(i)); }
  // Calls the handler at once, without a frame or a physics step, so the game time that follows an
  // entry is exactly what the test runs.
  void enter(GameObject& p) { counter->onTriggerEnter(*p.getComponent<Collider>()); }
  std::vector<bool> shown() {
    std::vector<bool> out;
    for (int i = 0; i <= kTaskPoints; ++i)
      out.push_back(point(i).activeSelf());
    return out;
  }
  bool logged(const std::string& line) {
    return std::find(ctx.logLines.begin(), ctx.logLines.end(), line) != ctx.logLines.end();
  }

  TestContext ctx;
  GameObject* parent = nullptr;
  GameObject* infoImage = nullptr;
  Text* infoText = nullptr;
  GameObject* mother = nullptr;
  checkPointScript* counter = nullptr;
};

TEST_F(SecondCounter, FindsTheChainAndLogsItsCounterAtTheSceneStart) {
  // Set before the first frame, because the start-up log line reports the value the counter has at
  // that moment.
  counter->counter = 2;
  ctx.frames(1, kFrame);
  EXPECT_EQ(counter->checkPointParent.get(), parent);
  EXPECT_TRUE(logged("Start Counter: 2"));
}

struct PassCase {
  int counterBefore;
  int entered;
};

// The parameter is mixed in here and not in SecondCounter, so the plain TEST_F tests can go on
// using the base fixture without one.
class SecondCounterPass : public SecondCounter, public ::testing::WithParamInterface<PassCase> {};

TEST_P(SecondCounterPass, ShowsTheChildAtTheRaisedCounterAndTheNoticeForTwoSeconds) {
  const PassCase& c = GetParam();
  ctx.frames(1, kFrame);
  // Writing the counter directly puts the script in the middle of the chain without passing the
  // earlier points.
  counter->counter = c.counterBefore;
  point(c.entered).setActive(true);
  enter(point(c.entered));
  // The child shown is the one at the raised counter. Case {2, 0} enters P0 with the counter at 2,
  // so P0 is hidden and P3 appears; case {4, 4} raises it to 5, which is the final point.
  const int raised = c.counterBefore + 1;
  EXPECT_EQ(counter->counter, raised);
  EXPECT_FALSE(point(c.entered).activeSelf());
  EXPECT_TRUE(point(raised).activeSelf());
  EXPECT_TRUE(infoImage->activeSelf());
  EXPECT_EQ(infoText->text(), "去下一个任务点");
  EXPECT_TRUE(logged("Out Counter: " + std::to_string(c.counterBefore)));
  EXPECT_TRUE(logged("In Counter: " + std::to_string(raised) + " Destroyed"));
  // 15 frames of 0.125 s make 1.875 s, just short of the two seconds. The two frames after that
  // reach 2.125 s, when the notice must be gone.
  ctx.frames(15, kFrame);
  EXPECT_TRUE(infoImage->activeSelf());
  ctx.frames(2, kFrame);
  EXPECT_FALSE(infoImage->activeSelf());
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kVideoLevel), 0);
}

INSTANTIATE_TEST_SUITE_P(Counters, SecondCounterPass,
                         ::testing::Values(PassCase{0, 0}, PassCase{2, 2}, PassCase{4, 4},
                                           // the counter, not the point entered, decides
                                           PassCase{2, 0}));

TEST_F(SecondCounter, TheFinalPointOnlyShowsItsNotice) {
  ctx.frames(1, kFrame);
  counter->counter = kTaskPoints;
  point(kTaskPoints).setActive(true);
  // P0 is still active from set-up. Hiding it leaves the final point as the only active one, so
  // the all-false expectation shows that the entry hid that point and revealed no other.
  point(0).setActive(false);
  enter(point(kTaskPoints));
  EXPECT_EQ(counter->counter, kTaskPoints);
  EXPECT_EQ(shown(), std::vector<bool>(kTaskPoints + 1, false));
  EXPECT_TRUE(infoImage->activeSelf());
  EXPECT_EQ(infoText->text(), "很好，你做到了。");
  EXPECT_TRUE(counter->isInvoking("gameComp"));
  ctx.frames(17, kFrame);
  EXPECT_FALSE(infoImage->activeSelf());
  // Together with the 17 frames above this makes 57 frames, or 7.125 s, by which time the pending
  // call has been made.
  ctx.frames(40, kFrame);  // gameComp has run: nothing follows
  EXPECT_FALSE(counter->isInvoking("gameComp"));
  EXPECT_EQ(shown(), std::vector<bool>(kTaskPoints + 1, false));
  EXPECT_EQ(infoText->text(), "很好，你做到了。");
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kVideoLevel), 0);
  EXPECT_EQ(ctx.errors, std::vector<std::string>{});
}

TEST_F(SecondCounter, AColliderWithNeitherTagChangesNothing) {
  ctx.frames(1, kFrame);
  GameObject* wall = ctx.world().createObject("Wall");
  counter->onTriggerEnter(*wall->addComponent<BoxCollider>());
  EXPECT_EQ(counter->counter, 0);
  EXPECT_FALSE(infoImage->activeSelf());
  EXPECT_TRUE(point(0).activeSelf());
  // This line is logged for any collider entered, before the tag decides whether the pass counts.
  EXPECT_TRUE(logged("Out Counter: 0"));
}

TEST_F(SecondCounter, RunningPastTheChainIsReportedAndShowsNothing) {
  ctx.frames(1, kFrame);
  // Entering an ordinary task point at 5 raises the counter to 6, while the children end at index
  // 5. The pass still counts and the notice still appears, but there is no point to show.
  counter->counter = kTaskPoints;
  point(0).setActive(true);
  enter(point(0));
  EXPECT_EQ(counter->counter, kTaskPoints + 1);
  EXPECT_TRUE(logged("checkPointScript: checkPointParent has no task point 6"));
  EXPECT_TRUE(infoImage->activeSelf());
}

TEST_F(SecondCounter, WithoutAChainThePassIsCountedAndReported) {
  parent->setActive(false);  // the look-up by name sees active objects only
  ctx.frames(1, kFrame);
  EXPECT_EQ(counter->checkPointParent.get(), nullptr);
  // Showing the parent again does not help: the look-up happened at the start and is not repeated
  // on entry, so the pass still finds no chain.
  parent->setActive(true);
  enter(point(0));
  EXPECT_EQ(counter->counter, 1);
  EXPECT_FALSE(point(1).activeSelf());
  EXPECT_TRUE(logged("checkPointScript: checkPointParent has no task point 1"));
}

TEST_F(SecondCounter, TheMotherWalkingIntoPointsMovesTheChainOn) {
  // Kinematic and without gravity, the body takes part in trigger detection but moves only where
  // the test puts it.
  auto* body = mother->addComponent<RigidBody>();
  body->setKinematic(true);
  body->setUseGravity(false);
  mother->addComponent<CapsuleCollider>();
  ctx.frames(1, kFrame);
  for (int i = 0; i < 2; ++i) {
    // Each step relies on the one before: entering P0 activates P1, which must be active to be
    // entered in the next frame. After two steps only P2 is left showing.
    mother->transform().setPosition(point(i).transform().position());
    ctx.frames(1, kFrame);
  }
  EXPECT_EQ(counter->counter, 2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false, false}));
}

}  // namespace
}  // namespace cradle::test
