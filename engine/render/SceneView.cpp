/*
 * Builds a frame's view from lists of component pointers that are kept between frames. collect()
 * has gather() refill the lists when the world or its tree version differs, then reads transforms,
 * colours and textures through them afresh. From the same lists it picks the camera and the light.
 * Enabled and active flags are looked at only in gather(), so a change to them shows once the tree
 * version moves on.
 */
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

// Climbs from the object itself towards the root and stops at the first Animator, even a calm one,
// so an animator further up never decides. A state that maps to a pose wins; a calm one lets the
// ClipAnimation on that same object choose.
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

template <class T>
void keep(Component* c, std::vector<const T*>& into) {
  if (const T* t = componentAs<T>(c)) into.push_back(t);
}

// Visits a parent before its children, which gives the lists their scene order. An inactive object
// ends the walk for its whole branch.
template <class F>
void walkActive(const GameObject& object, F& visit) {
  if (!object.activeInHierarchy()) return;
  visit(object);
  for (const auto& child : object.children())
    walkActive(*child, visit);
}

}  // namespace

void SceneCollector::gather(const World& world) {
  world_ = &world;
  version_ = world.treeVersion();
  renderers_.clear();
  cameras_.clear();
  lights_.clear();
  auto visit = [&](const GameObject& object) {
    for (const auto& c : object.components()) {
      if (!c->enabled() || c->destroyed()) continue;
      keep(c.get(), renderers_);
      keep(c.get(), cameras_);
      keep(c.get(), lights_);
    }
  };
  for (const auto& root : world.roots())
    walkActive(*root, visit);
}

const SceneView& SceneCollector::collect(World& world, int screenWidth, int screenHeight,
                                         const std::optional<CameraPlacement>& placement) {
  // The world is compared as well as the version, since two worlds may carry the same number.
  if (&world != world_ || world.treeVersion() != version_) gather(world);
  SceneView& view = view_;
  view.meshes.clear();
  for (const MeshRenderer* renderer : renderers_) {
    const GameObject& object = renderer->object();
    const Transform& t = object.transform();
    // The climb for a pose is made only for meshes that have poses; the others are Calm at no
    // cost.
    view.meshes.push_back({renderer->mesh(), Mat4::trs(t.position(), t.rotation(), t.lossyScale()),
                           renderer->color(), renderer->texture(), renderer->textureOffset(),
                           renderer->textureScale(), renderer->castsShadows(),
                           hasPoses(renderer->mesh()) ? poseAbove(&object) : Pose::Calm, renderer});
  }
  const Camera* camera = nullptr;
  for (const Camera* c : cameras_)
    if (c->isMain()) {
      camera = c;
      break;
    }
  if (!camera && !cameras_.empty()) camera = cameras_.front();
  // The view is reused from frame to frame, so last frame's camera must be cleared in case there
  // is none now.
  view.viewProjection.reset();
  view.eye = {};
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
    // A window without height would divide by zero, so it counts as square.
    const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / screenHeight : 1;
    // The right-hand matrix applies first: world to camera, then the lens.
    view.viewProjection =
        Mat4::perspective(fov, aspect, nearPlane, farPlane) * Mat4::view(position, rotation);
    view.eye = position;
  }
  const Light* light = nullptr;
  for (const Light* l : lights_)
    if (l->lightType() == LightType::Directional) {
      light = l;
      break;
    }
  if (light) {
    view.light = {light->object().transform().forward().normalized(), light->color(),
                  light->intensity()};
  } else {
    view.light = {Vec3{0.3f, -1, 0.2f}.normalized(), {}, 0.8f};
  }
  return view;
}

}  // namespace cradle
