#include "game/props/BillBoard.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace cradle {

namespace {

// A walk over the scene: the type is looked up once for it, not once per component.
Camera* mainCameraUnder(const GameObject& object, const ComponentType& cameraType) {
  if (!object.activeInHierarchy()) return nullptr;
  if (auto* camera = static_cast<Camera*>(object.getComponent(cameraType));
      camera && camera->enabled() && camera->isMain())
    return camera;
  for (const auto& child : object.children())
    if (Camera* camera = mainCameraUnder(*child, cameraType)) return camera;
  return nullptr;
}

Camera* mainCamera(const World& world) {
  const ComponentType& cameraType = Camera::staticType();
  for (const auto& root : world.roots())
    if (Camera* camera = mainCameraUnder(*root, cameraType)) return camera;
  return nullptr;
}

}  // namespace

const ComponentType& BillBoard::staticType() {
  static const ComponentType type = describe<BillBoard>("BillBoard").build();
  return type;
}

// After the cameras have moved in their own per-frame passes.
void BillBoard::lateUpdate() {
  if (Camera* camera = camera_.get(world(), [&] { return mainCamera(world()); }))
    object().transform().setRotation(camera->object().transform().rotation());
}

}  // namespace cradle
