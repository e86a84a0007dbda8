// The mother walks into the house's walls and appliances at full speed and the first-person
// view stays in the room: no corner of the camera's near plane ends inside a solid box.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Walks the mother through the real scene with simulated input and measures the camera against the
// scene's boxes after each frame. SetUp registers the types, installs the host and writes the
// preferences before the scene loads, because the scene's objects use them as they start. It then
// closes the level text that holds game time. The test places her at a floor point, turns her
// towards an obstacle and holds the forward axis, while nearPlaneInsideABox names the first box
// the view has entered.
constexpr double kFrame = 1.0 / 60;
// The mother's position is the centre of her capsule, so this is added to a floor point's height
// to stand her on it.
constexpr float kCapsuleHalfHeight = 0.8f;

struct Approach {
  const char* label;
  const char* from;    // the floor point she starts on
  const char* toward;  // what she walks into
};

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
constexpr Approach kApproaches[] = {
    {"Sink", "House/Kitchen/Sink/WashingSpot", "House/Kitchen/Sink/Basin"},
    {"Dispenser", "House/Kitchen/MilkDispenser/StandingSpot", "House/Kitchen/MilkDispenser/Body"},
    {"Fridge", "House/Kitchen/Fridge/Point", "House/Kitchen/Fridge/Body"},
    {"Crib", "House/Nursery/Crib/SideA", "House/Nursery/Crib/Body"},
    {"WallAtAnAngle", "House/Kitchen/Sink/WashingSpot", "House/Kitchen/WallEast"},
    {"WallHeadOn", "House/Kitchen/Table", "House/Kitchen/WallWest1"},
};

// Searches depth first, testing an object before its children. An inactive object ends the search
// of its whole branch, so hidden furniture is not considered. Returns null when nothing matches.
template <class P>
GameObject* firstActive(GameObject& object, P& matches) {
  if (!object.activeInHierarchy()) return nullptr;
  if (matches(object)) return &object;
  for (const auto& child : object.children())
    if (GameObject* found = firstActive(*child, matches)) return found;
  return nullptr;
}

class CameraInRoom : public ::testing::TestWithParam<Approach> {
 protected:
  void SetUp() override {
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    installHost(*ctx, std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{}));
    ctx->prefs().setInt("Level", 0);
    ctx->prefs().setInt("ULockLevel", 1);  // past the tutorial
    ASSERT_TRUE(ctx->scenes().loadNow("GamePlay 3").empty());
    // Lets the scene's scripts start and the level text open, so that its button can be reached.
    ctx.frames(2, kFrame);
    // Game time stands still until the level text is confirmed, and the mother could not walk
    // without this click.
    for (Button* button : ctx->ui().reachableButtons())
      if (button->binding() == "UIManage.TextOK") button->click();
    mother = ctx.world().findPath("Mother");
    // A fatal failure in SetUp keeps the test body from running, so the code below uses mother
    // without checking it.
    ASSERT_NE(mother, nullptr);
  }

  // A point of the near plane inside a solid box: the view would show the box's inside.
  std::string nearPlaneInsideABox() {
    const Camera* camera = mother->getComponentInChildren<Camera>();
    if (!camera) return "no camera";
    const Transform& eye = camera->object().transform();
    const float near = camera->nearPlane();
    // Half the field of view, turned into radians, gives the half height at the near distance.
    // With 60 degrees and a distance of 0.1, for example, it is 0.1 * tan(30°), about 0.058. The
    // width follows from the screen's aspect ratio.
    const float halfH =
        near * std::tan(camera->fieldOfView() / 2 * std::numbers::pi_v<float> / 180);
    const float halfW = halfH * static_cast<float>(ctx->app().screenWidth()) /
                        static_cast<float>(ctx->app().screenHeight());
    const Vec3 centre = eye.position() + eye.forward() * near;
    auto contains = [&](GameObject& object) {
      const BoxCollider* box = object.getComponent<BoxCollider>();
      // Triggers and disabled boxes do not stop her, so the view may pass through them.
      if (!box || box->isTrigger() || !box->enabled()) return false;
      // Nine points are tried: the corners, the middles of the edges and the centre. A narrow box
      // could enter between the corners alone.
      for (float sx : {-1.f, 0.f, 1.f})
        for (float sy : {-1.f, 0.f, 1.f}) {
          const Vec3 point = centre + eye.right() * (sx * halfW) + eye.up() * (sy * halfH);
          // Taken into the object's own space, where the box is aligned with the axes however the
          // object is turned or scaled.
          const Vec3 local = object.transform().inverseTransformPoint(point) - box->center();
          const Vec3 half = box->size() * 0.5f;
          // Strictly inside on all three axes, so a point lying exactly on a face does not count.
          if (std::abs(local.x) < half.x && std::abs(local.y) < half.y &&
              std::abs(local.z) < half.z)
            return true;
        }
      return false;
    };
    for (const auto& root : ctx.world().roots())
      if (GameObject* inside = firstActive(*root, contains)) return inside->path();
    return "";
  }

  TestContext ctx{CRADLE_ASSET_DIR};
  GameObject* mother = nullptr;
};

TEST_P(CameraInRoom, WalkingIntoItKeepsTheNearPlaneOutOfIt) {
  const Approach& a = GetParam();
  GameObject* from = ctx.world().findPath(a.from);
  GameObject* toward = ctx.world().findPath(a.toward);
  ASSERT_NE(from, nullptr) << a.from;
  ASSERT_NE(toward, nullptr) << a.toward;
  const Vec3 start = from->transform().position();
  const Vec3 target = toward->transform().position();
  // Yaw 0 faces +z and 90 faces +x, hence x comes first in atan2: a target 2 m away along +x gives
  // atan2(2, 0), which is 90 degrees. Height plays no part.
  const float yaw =
      std::atan2(target.x - start.x, target.z - start.z) * 180 / std::numbers::pi_v<float>;
  mother->transform().setPosition({start.x, start.y + kCapsuleHalfHeight, start.z});
  mother->transform().setEulerAngles({0, yaw, 0});
  ctx->input().setAxis("Vertical", 1);
  // 150 frames are 2.5 s of walking. The view is checked after each one, since it could enter a
  // box for a moment and come out again. The first bad frame ends the test.
  for (int frame = 0; frame < 150; ++frame) {
    ctx.frames(1, kFrame);
    ASSERT_EQ(nearPlaneInsideABox(), "") << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(House, CameraInRoom, ::testing::ValuesIn(kApproaches),
                         [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace cradle::test
