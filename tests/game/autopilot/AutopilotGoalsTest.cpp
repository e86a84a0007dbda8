// Where the autopilot heads besides the lit point: the refill station with the shorter walk
// (not the one that looks nearer through a wall), and a pamper while the vacuum nozzle is in
// the mother's hands.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/context/Context.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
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

// Behind the level's wall, 4 m away in a straight line but a long walk round it; and 5.8 m
// away in the open.
constexpr const char* kFoods = R"(
  {"name": "HungerMeter", "tag": "hungerSlider", "components": [{"type": "Slider"}]},
  {"name": "BehindTheWall", "tag": "food", "position": [4, 0, 1],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.9, 2, 0.9],
                   "center": [0, 1, 0]}, {"type": "FoodAction", "food": "./Item"}],
   "children": [{"name": "Item"}]},
  {"name": "InTheOpen", "tag": "food", "position": [-5, 0, -3],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.9, 2, 0.9],
                   "center": [0, 1, 0]}, {"type": "FoodAction", "food": "./Item"}],
   "children": [{"name": "Item"}]},)";

// A pamper to the side of the walk to P0, and a nozzle the mother will hold.
constexpr const char* kPamper = R"(
  {"name": "Pamper", "tag": "Pamper", "position": [-4, 0, 2],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.3, 0.2, 0.3]}]},)";

class AutopilotGoals : public ::testing::Test {
 protected:
  void load(const std::string& objects) {
    assets.writeScene("Level", autopilotLevel(objects));
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    ctx->prefs().setInt(prefkey::kLevel, 0);
    ctx->prefs().setInt(prefkey::kUnlockLevel, 1);
    ASSERT_TRUE(ctx->scenes().loadNow("Level").empty());
    play(2);
  }
  void play(int n) {
    for (int i = 0; i < n && !pilot.finished(); ++i) {
      ctx.frames(1);
      pilot.afterFrame(*ctx);
    }
  }
  GameObject& mother() { return PlayerController::instance(*ctx)->object(); }
  float distanceTo(float x, float z) {
    const Vec3 at = mother().transform().position();
    return std::hypot(at.x - x, at.z - z);
  }

  TempSceneFolder assets;
  TestContext ctx{assets.dir()};
  std::ostringstream out;
  Autopilot pilot{out, true};
};

TEST_F(AutopilotGoals, RefillsAtTheStationWithTheShorterWalk) {
  load(kFoods);
  Slider* meter = GameManager::instance(*ctx)->hungerS.get();
  ASSERT_TRUE(meter);
  meter->object().setActive(true);
  meter->setValue(0.1f);
  play(300);
  EXPECT_LT(distanceTo(-5, -3), 0.9f);
}

TEST_F(AutopilotGoals, SweepsThePamperWhileHoldingTheNozzle) {
  load(kPamper);
  GameObject* nozzle = ctx.world().createObject("Nozzle", &mother());
  nozzle->addComponent(*ctx->types().find("pipe"));
  play(300);
  EXPECT_LT(distanceTo(-4, 2), 1.0f) << "at the pamper, not on the way to P0";
  EXPECT_EQ(PlayerController::instance(*ctx)->counter(), 0);

  nozzle->setActive(false);
  play(60 * 20);
  EXPECT_TRUE(pilot.finished()) << "back to the chain once the nozzle is gone";
}

// Two taps for a carried feeder: the first in scene order is the one she heads for.
constexpr const char* kTwoTaps = R"(
  {"name": "NearTap", "position": [-6, 0, 0], "components": [{"type": "WaterTap"}]},
  {"name": "FarTap", "position": [0, 0, -8], "components": [{"type": "WaterTap"}]},)";

TEST_F(AutopilotGoals, TakesACarriedItemToATapThatIsStillThere) {
  load(kTwoTaps);
  ctx.world().createObject("Feeder", &mother())->setTag("Feeder");
  play(60);
  EXPECT_LT(distanceTo(-6, 0), 5.5f) << "on the way to the first tap";

  ctx.world().findPath("NearTap")->setActive(false);
  const float before = distanceTo(0, -8);
  play(180);
  EXPECT_LT(distanceTo(0, -8), before - 2) << "on the way to the other tap once it is gone";
}

// A hint prompt that stopped the game, with its close button.
constexpr const char* kHint = R"(
  {"name": "Hint", "children": [
    {"name": "OK", "components": [{"type": "Button", "target": "Canvas/UIManage",
                                   "op": "UIManage.Panelhide"}]}]},)";

TEST_F(AutopilotGoals, ClosesAPromptThatStoppedTheGameAndPlaysOn) {
  load(kHint);
  ctx->clock().setTimeScale(0);
  play(60 * 20);
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  EXPECT_TRUE(pilot.finished()) << "the level goes on to its end";
}

}  // namespace
}  // namespace cradle::test
