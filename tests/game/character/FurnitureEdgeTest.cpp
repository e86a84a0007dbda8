// The mother pressed against a furniture edge lower than her centre (a table top, a
// counter, a bench, a crib rail) walks on when she turns away: with the mother's scene
// settings the ground check does not take the edge for ground under her.

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "tests/game/autopilot/TempSceneFolder.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

struct EdgeCase {
  const char* name;
  float bottom, top;  // the furniture's height range; a table is a top over open legs
};

// A floor, the furniture 0.6 m ahead of her, and the mother as the house has her.
std::string edgeScene(const EdgeCase& edge) {
  const float height = edge.top - edge.bottom;
  return R"({"objects": [
    {"name": "Floor", "position": [0, -0.1, 0],
     "components": [{"type": "BoxCollider", "size": [20, 0.2, 20]}]},
    {"name": "Furniture", "position": [0, )" +
         std::to_string(edge.bottom + height / 2) + R"(, 1.6],
     "components": [{"type": "BoxCollider", "size": [3, )" +
         std::to_string(height) + R"(, 1.2]}]},
    {"name": "Mother", "tag": "Player", "position": [0, 0.8, 0],
     "components": [
       {"type": "RigidBody", "mass": 10},
       {"type": "CapsuleCollider", "radius": 0.4, "height": 1.6},
       {"type": "RigidbodyFirstPersonController", "cam": "./Camera",
        "movementSettings": {"ForwardSpeed": 3, "BackwardSpeed": 2, "StrafeSpeed": 2},
        "advancedSettings": {"shellOffset": 0.1, "groundCheckDistance": 0.06}}],
     "children": [{"name": "Camera", "position": [0, 0.7, 0],
                   "components": [{"type": "Camera"}]}]}]})";
}

class FurnitureEdge : public ::testing::TestWithParam<EdgeCase> {
 protected:
  FurnitureEdge() {
    ctx->prefs().setInt("ULockLevel", 1);
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    assets.writeScene("Edge", edgeScene(GetParam()));
    const auto errors = SceneLoader(*ctx).load(assets.dir() / "scenes" / "Edge.json");
    for (const auto& e : errors)
      ADD_FAILURE() << e.text();
    mother = ctx.world().find("Mother");
  }

  void walk(float h, float v, double seconds) {
    ctx->input().setAxis("Horizontal", h);
    ctx->input().setAxis("Vertical", v);
    ctx.frames(static_cast<int>(seconds * 50), 0.02);
  }
  Vec3 at() const { return mother->transform().position(); }

  TestContext ctx;
  TempSceneFolder assets;
  GameObject* mother = nullptr;
};

TEST_P(FurnitureEdge, SheWalksOnAfterPressingAgainstIt) {
  ASSERT_NE(mother, nullptr);
  walk(0, 0, 0.5);
  walk(0, 1, 2);
  const Vec3 pressed = at();
  // Her capsule's radius short of the face: 0.6 m, give or take the solver's centimetre.
  EXPECT_GT(pressed.z, 0.59f) << "she reached the furniture";
  EXPECT_LT(pressed.z, 1.0f + 0.05f) << "and stopped at its face";

  walk(1, 0, 1);
  EXPECT_GT(at().x - pressed.x, 0.5f) << "she strafes along the edge";
  const Vec3 along = at();
  walk(0, -1, 1);
  EXPECT_LT(at().z - along.z, -0.5f) << "she backs away from the edge";
  EXPECT_TRUE(mother->getComponent<RigidbodyFirstPersonController>()->Grounded())
      << "on the floor again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FurnitureEdge,
                         ::testing::Values(EdgeCase{"TableTop", 0.70f, 0.76f},
                                           EdgeCase{"Counter", 0, 0.9f}, EdgeCase{"Bench", 0, 0.5f},
                                           EdgeCase{"CribRail", 0, 0.9f}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace cradle::test
