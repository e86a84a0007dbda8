/*
 * Copies the main camera's rotation onto the object, so the sprite lies parallel to the view and
 * does not turn towards the camera's position.
 */
#include "game/props/BillBoard.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace cradle {

namespace {

// Depth-first search, parent before children; an inactive object cuts off its whole branch. The
// first enabled main camera wins.
Camera* mainCameraUnder(const GameObject& object) {
  if (!object.activeInHierarchy()) return nullptr;
  if (auto* camera = object.getComponent<Camera>(); camera && camera->enabled() && camera->isMain())
    return camera;
  for (const auto& child : object.children())
    if (Camera* camera = mainCameraUnder(*child)) return camera;
  return nullptr;
}

Camera* mainCamera(const World& world) {
  for (const auto& root : world.roots())
    if (Camera* camera = mainCameraUnder(*root)) return camera;
  return nullptr;
}

}  // namespace

const ComponentType& BillBoard::staticType() {
  static const ComponentType type = describe<BillBoard>("BillBoard").build();
  return type;
}

// After the cameras have moved in their own per-frame passes.
void BillBoard::lateUpdate() {
  // Without a main camera the object keeps its last rotation.
  if (Camera* camera = camera_.get(world(), [&] { return mainCamera(world()); }))
    object().transform().setRotation(camera->object().transform().rotation());
}

}  // namespace cradle
