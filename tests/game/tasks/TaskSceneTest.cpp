// The task scripts as a scene file binds them: every field by its name, the mother found
// by tag and the chain parent by name, and a walk into the first point through physics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/PrefKeys.h"
#include "game/tasks/PlayerController.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Point0 is a trigger box of size 2 centred at x = 20, so it spans 19 to 21 and a mother loaded at
// the origin starts outside it. Point0 is the one active point of the chain; Point1 and Final
// start inactive, so a later point becoming active shows that the chain moved on. The order of
// "objects" matters, because step actions address the carried items by index and Mother/Feeder is
// slot 0.
constexpr const char* kScene = R"({"objects": [
  {"name": "picksound", "components": [{"type": "AudioSource", "playOnAwake": false}]},
  {"name": "Baby", "components": [
    {"type": "ClipAnimation", "clips": ["Excited"], "lengths": [1.0]},
    {"type": "BabyAnimationController", "anim": "Baby"}]},
  {"name": "Info", "active": false, "components": [{"type": "Text"}]},
  {"name": "Mother", "tag": "Player", "position": [0, 0, 0], "components": [
    {"type": "RigidBody", "isKinematic": true, "useGravity": false},
    {"type": "CapsuleCollider"},
    {"type": "PlayerController", "objects": ["Mother/Feeder", "Mother/Bottle"],
     "points": "Mother/Points", "infoImage": "Info", "infoText": "Info", "player": "Mother",
     "playercamera": "Mother/Camera", "ballThrowingForce": 300, "holdingBall": true,
     "counter": 0, "isxidxi": false}],
   "children": [{"name": "Feeder", "active": false}, {"name": "Bottle", "active": false},
                {"name": "Points", "active": false}, {"name": "Camera"}]},
  {"name": "Shelf"},
  {"name": "checkPointParent", "children": [
    {"name": "Point0", "tag": "checkPoint", "position": [20, 0, 0], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
      {"type": "PickPointScript", "placedObject": "Shelf", "pickSound": "pick",
       "babyLaugh": "pick", "babyanim": "Baby", "mypickUpOneTime": true,
       "gotoNextPoint": false, "myscript": false, "coffeeprefab": [], "foodprefab": []}]},
    {"name": "Point1", "tag": "checkPoint", "active": false, "position": [40, 0, 0]},
    {"name": "Final", "tag": "finalPoint", "active": false}]}
]})";

TEST(TaskScene, AChainBoundInASceneFileRunsItsFirstStep) {
  TempAssets assets;
  assets.writeSound("pick", constantWav(64));
  assets.write("scenes/Chain.json", kScene);
  TestContext ctx(assets.dir);
  registerEngineTypes(ctx->types());
  registerGameTypes(ctx->types());
  // Level 0 is stored before the scene loads, so the scripts run that level's table. Its step 0
  // shows slot 0, hides the placed item and the point, and plays the pick clip.
  ctx->prefs().setInt(prefkey::kLevel, 0);

  EXPECT_TRUE(ctx->scenes().loadNow("Chain").empty());
  // The mother is still 20 units away during this frame, so no step runs while the scripts start.
  ctx.frames(1);
  EXPECT_EQ(ctx.errors, std::vector<std::string>{});
  PlayerController* controller = PlayerController::instance(*ctx);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->checkPointParent(), ctx.world().find("checkPointParent"));

  GameObject* mother = ctx.world().findWithTag("Player");
  // This puts the mother at the centre of Point0's box, and the next frame's physics reports the
  // entry.
  mother->transform().setPosition({20, 0, 0});
  ctx.frames(1);
  EXPECT_TRUE(ctx.world().findPath("Mother/Feeder")->activeSelf());
  EXPECT_FALSE(ctx.world().findPath("Shelf")->activeSelf());
  // The counter went from 0 to 1, so step 0 ran once, and the next point of the chain is now open.
  EXPECT_EQ(controller->counter(), 1);
  EXPECT_TRUE(ctx.world().findPath("checkPointParent/Point1")->activeSelf());
  // The whole list is compared, so a second sound would fail the test too.
  EXPECT_EQ(ctx.trace.linesOf("sound"), std::vector<std::string>{"sound path=picksound clip=pick"});
  EXPECT_EQ(ctx.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace cradle::test
