#include "engine/render/SceneView.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace cradle {

namespace {

struct Gathered {
  const Camera* mainCamera = nullptr;
  const Camera* anyCamera = nullptr;
  const Light* light = nullptr;
};

Pose poseAbove(const GameObject* object) {
  for (; object; object = object->parent()) {
    if (const Animator* animator = object->getComponent<Animator>()) {
      const Pose pose = poseOf(animator->stateName());
      if (pose != Pose::Calm) return pose;
      if (const ClipAnimation* clips = object->getComponent<ClipAnimation>())
        return poseOf(clips->clipName());
      return pose;
    }
  }
  return Pose::Calm;
}

void gather(const GameObject& object, Gathered& found, SceneView& view) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components()) {
    if (!c->enabled() || c->destroyed()) continue;
    if (auto* renderer = dynamic_cast<const MeshRenderer*>(c.get())) {
      const Transform& t = object.transform();
      view.meshes.push_back(
          {renderer->mesh(), Mat4::trs(t.position(), t.rotation(), t.lossyScale()),
           renderer->color(), renderer->texture(), renderer->textureOffset(),
           renderer->textureScale(), renderer->castsShadows(),
           hasPoses(renderer->mesh()) ? poseAbove(&object) : Pose::Calm, renderer});
    } else if (auto* camera = dynamic_cast<const Camera*>(c.get())) {
      if (!found.anyCamera) found.anyCamera = camera;
      if (camera->isMain() && !found.mainCamera) found.mainCamera = camera;
    } else if (auto* light = dynamic_cast<const Light*>(c.get())) {
      if (!found.light && light->lightType() == LightType::Directional) found.light = light;
    }
  }
  for (const auto& child : object.children())
    gather(*child, found, view);
}

}  // namespace

SceneView collectScene(World& world, int screenWidth, int screenHeight,
                       const std::optional<CameraPlacement>& placement) {
  SceneView view;
  Gathered found;
  for (const auto& root : world.roots())
    gather(*root, found, view);
  const Camera* camera = found.mainCamera ? found.mainCamera : found.anyCamera;
  if (camera || placement) {
    // Without a scene camera, a lens of 60 degrees from 0.1 m to 200 m.
    const float fov = camera ? camera->fieldOfView() : 60;
    const float nearPlane = camera ? camera->nearPlane() : 0.1f;
    const float farPlane = camera ? camera->farPlane() : 200;
    Vec3 position;
    Quat rotation;
    if (placement) {
      position = placement->position;
      rotation = Quat::euler(placement->angles);
    } else {
      position = camera->object().transform().position();
      rotation = camera->object().transform().rotation();
    }
    const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / screenHeight : 1;
    view.viewProjection =
        Mat4::perspective(fov, aspect, nearPlane, farPlane) * Mat4::view(position, rotation);
    view.eye = position;
  }
  if (found.light) {
    view.light = {found.light->object().transform().forward().normalized(), found.light->color(),
                  found.light->intensity()};
  } else {
    view.light = {Vec3{0.3f, -1, 0.2f}.normalized(), {}, 0.8f};
  }
  return view;
}

}  // namespace cradle
