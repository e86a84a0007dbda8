// The autopilot between the frames of a level: what it does first, where a low needs meter
// sends it, and the failure it reports.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/GameTypes.h"
#include "game/autopilot/Autopilot.h"
#include "game/core/PrefKeys.h"
#include "game/runtime/GameManager.h"
#include "game/tasks/PlayerController.h"
#include "tests/game/autopilot/AutopilotLevel.h"
#include "tests/game/autopilot/TempSceneFolder.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// A toilet off to the side of the walk to P0, and the toilet meter.
constexpr const char* kToilet = R"(
  {"name": "ToiletMeter", "tag": "toiletSlider", "components": [{"type": "Slider"}]},
  {"name": "Toilet", "tag": "toilet", "position": [-5, 0, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.8, 2, 0.8],
                   "center": [0, 1, 0]}]},)";

// Two foods behind the spawn; the nearer one is eaten already.
constexpr const char* kFoods = R"(
  {"name": "HungerMeter", "tag": "hungerSlider", "components": [{"type": "Slider"}]},
  {"name": "Eaten", "tag": "food", "position": [0, 0, -3],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.9, 2, 0.9],
                   "center": [0, 1, 0]}, {"type": "FoodAction", "food": "./Item"}],
   "children": [{"name": "Item", "active": false}]},
  {"name": "Stocked", "tag": "food", "position": [2, 0, -6],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.9, 2, 0.9],
                   "center": [0, 1, 0]}, {"type": "FoodAction", "food": "./Item"}],
   "children": [{"name": "Item"}]},)";

class AutopilotDriver : public ::testing::Test {
 protected:
  // Types are registered and preferences written before loadNow(), since the scene names its
  // components by type and the level set-up runs on loading. loadNow() returns an error text,
  // empty on success. EXPECT is used because GoogleTest's ASSERT macros can't return from a
  // constructor.
  AutopilotDriver() {
    assets.writeScene("Level", autopilotLevel(std::string(kToilet) + kFoods));
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    ctx->prefs().setInt(prefkey::kLevel, 0);
    ctx->prefs().setInt(prefkey::kUnlockLevel, 1);
    EXPECT_TRUE(ctx->scenes().loadNow("Level").empty());
  }

  // Frames with the autopilot between them, until it is done or n frames have run.
  void play(int n) {
    // The pilot acts after each frame, so the input it sets is there for the following one. The
    // loop stops as soon as the pilot is finished, and further calls then run no frames.
    for (int i = 0; i < n && !pilot.finished(); ++i) {
      ctx.frames(1);
      pilot.afterFrame(*ctx);
    }
  }
  Vec3 mother() { return PlayerController::instance(*ctx)->object().transform().position(); }
  GameManager& runtime() { return *GameManager::instance(*ctx); }

  // Declaration order matters: ctx is built from assets.dir() and pilot from out, so each must
  // follow what it uses. Destruction runs the other way round.
  TempSceneFolder assets;
  TestContext ctx{assets.dir()};
  std::ostringstream out;
  Autopilot pilot{out, true};
};

TEST_F(AutopilotDriver, DismissesTheLevelTextBeforeAnything) {
  // This frame runs without the pilot, so the panel can be seen open before afterFrame() closes
  // it.
  ctx.frames(1);
  GameObject* panel = ctx.world().findPath("Canvas/TextPanel");
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->activeSelf()) << "shown by the level set-up";
  pilot.afterFrame(*ctx);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  EXPECT_EQ(ctx->input().axis("Vertical"), 0) << "no walking in the frame of the click";
}

TEST_F(AutopilotDriver, GoesToTheToiletWhenItsMeterIsNearlyFullThenBackToTheChain) {
  // Two rounds get the level text out of the way, so that the meter alone decides what the pilot
  // does next.
  play(2);
  Slider* meter = runtime().toiletS.get();
  ASSERT_TRUE(meter);
  meter->object().setActive(true);
  // The toilet meter calls for a visit when it is high, while the hunger meter does so when it is
  // low, as with 0.1 in the food test.
  meter->setValue(0.8f);
  play(240);
  // The trigger reaches 0.4 m from its centre and the mother's capsule has a radius of 0.4 m, so
  // they touch at 0.8 m; 0.9 leaves a little room.
  EXPECT_LT(std::abs(mother().x - -5), 0.9f) << "at the toilet";
  EXPECT_EQ(PlayerController::instance(*ctx)->counter(), 0) << "the chain waits";

  // Emptying the meter by hand ends the need, and the pilot must then finish the whole chain.
  meter->setValue(0);
  play(60 * 20);
  ASSERT_TRUE(pilot.finished());
  EXPECT_EQ(nlohmann::json::parse(out.str())["result"], "complete");
}

TEST_F(AutopilotDriver, GoesForFoodThatIsLeftWhenHungry) {
  play(2);
  Slider* meter = runtime().hungerS.get();
  ASSERT_TRUE(meter);
  meter->object().setActive(true);
  meter->setValue(0.1f);
  play(240);
  // The eaten food at (0, -3) is nearer to the spawn but about 3.6 m from the stocked one at (2,
  // -6), so these bounds can't be met by standing at the wrong one.
  EXPECT_LT(std::abs(mother().x - 2), 0.9f);
  EXPECT_LT(std::abs(mother().z - -6), 0.9f);
}

TEST_F(AutopilotDriver, LetsGoWhileTheMotherIsHeldAndHopsOffWhenStuckForLong) {
  play(2);
  auto* body = PlayerController::instance(*ctx)->object().getComponent<RigidBody>();
  ASSERT_TRUE(body);
  // Freezing all three axes keeps her in place whatever the pilot presses, which stands for both a
  // short hold and being stuck.
  body->setFreezePosition({true, true, true});
  int released = 0, firstJump = -1;
  for (int i = 0; i < 180; ++i) {
    // Single rounds let the input be sampled after every step of the pilot.
    play(1);
    if (ctx->input().axis("Vertical") == 0) ++released;
    if (firstJump < 0 && ctx->input().buttonDown("Jump")) firstJump = i;
  }
  EXPECT_GT(released, 60) << "waits instead of pushing against the hold";
  EXPECT_LT(released, 180) << "tries again after a while";
  // This also fails when no jump came at all, since firstJump then stays -1.
  EXPECT_GT(firstJump, 60) << "a short hold (the tap, the dispenser) is waited out";
}

TEST_F(AutopilotDriver, ReportsTheFailureWhenTheClockRunsOutAndEndsTheRun) {
  play(2);
  runtime().timeCount = 1;
  // play() returns at the moment the pilot finishes, so the quit check below looks at the state
  // right after the report.
  play(60 * 5);
  ASSERT_TRUE(pilot.finished());
  const auto result = nlohmann::json::parse(out.str());
  EXPECT_EQ(result["result"], "failed");
  EXPECT_EQ(result["ticks_left"], 0);
  EXPECT_EQ(result["stars"], 0);
  EXPECT_FALSE(ctx->quitRequested()) << "the game goes on a little";
  // The loop is written out because play() runs nothing once the pilot is finished, yet the pilot
  // needs further frames before it asks to quit.
  for (int i = 0; i < 61; ++i) {
    ctx.frames(1);
    pilot.afterFrame(*ctx);
  }
  EXPECT_TRUE(ctx->quitRequested()) << "then the run ends";
}

}  // namespace
}  // namespace cradle::test
