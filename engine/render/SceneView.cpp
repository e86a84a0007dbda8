#include "engine/render/SceneView.h"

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

void gather(const GameObject& object, Gathered& found, SceneView& view) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components()) {
    if (!c->enabled() || c->destroyed()) continue;
    if (auto* renderer = dynamic_cast<const MeshRenderer*>(c.get())) {
      const Transform& t = object.transform();
      view.meshes.push_back({renderer->mesh(),
                             Mat4::trs(t.position(), t.rotation(), t.lossyScale()),
                             renderer->color(), renderer->texture(), renderer->textureOffset()});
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

SceneView collectScene(World& world, int screenWidth, int screenHeight) {
  SceneView view;
  Gathered found;
  for (const auto& root : world.roots())
    gather(*root, found, view);
  if (const Camera* camera = found.mainCamera ? found.mainCamera : found.anyCamera) {
    const Transform& t = camera->object().transform();
    const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / screenHeight : 1;
    view.viewProjection =
        Mat4::perspective(camera->fieldOfView(), aspect, camera->nearPlane(), camera->farPlane()) *
        Mat4::view(t.position(), t.rotation());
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
