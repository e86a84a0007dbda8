#pragma once
// What the 3D part of a frame shows, gathered from the scene without any drawing library:
// the camera, the directional light and every enabled MeshRenderer on an object active in
// the hierarchy, in scene order. The renderer draws exactly this.
//
// A mesh with poses (the baby) takes its pose from the nearest animator on its object or
// above it: the animator's state, else the clip its clip animation plays.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mat4.h"
#include "engine/render/PropModels.h"
#include "engine/render/RenderFields.h"

namespace cradle {

class Camera;
class Light;
class MeshRenderer;
class World;

struct MeshDraw {
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  Mat4 model;
  Color color;
  std::string texture;
  TextureOffset textureOffset;
  float textureScale = 0;
  bool castsShadows = true;
  Pose pose = Pose::Calm;
  const void* source = nullptr;  // the MeshRenderer, to follow a mesh from frame to frame
};

struct SceneLight {
  Vec3 direction{0, -1, 0};  // where the light travels, unit length
  Color color;
  float intensity = 1;
};

// A camera placed from outside the scene (a screenshot's point of view): where it stands
// and the Euler angles it turns by, in degrees; the scene camera's lens.
struct CameraPlacement {
  Vec3 position;
  Vec3 angles;
};

struct SceneView {
  // No camera: nothing of the scene is drawn, only the interface over the background.
  std::optional<Mat4> viewProjection;
  Vec3 eye;          // where the camera stands
  SceneLight light;  // a soft light from above when the scene has none
  std::vector<MeshDraw> meshes;
};

// Gathers a world's view frame after frame. The walk over the tree that finds the meshes,
// cameras and lights runs again only when the world's tree version changes; each frame
// reads their current poses and looks.
class SceneCollector {
 public:
  // The camera is the first active one marked main, else the first active one. A
  // placement, when given, moves that camera (or a default one in a scene without any).
  // The view stays valid until the next call.
  const SceneView& collect(World& world, int screenWidth, int screenHeight,
                           const std::optional<CameraPlacement>& placement = std::nullopt);

 private:
  void gather(const World& world);

  const World* world_ = nullptr;
  std::uint64_t version_ = 0;  // of world_'s tree when gathered
  std::vector<const MeshRenderer*> renderers_;
  std::vector<const Camera*> cameras_;
  std::vector<const Light*> lights_;
  SceneView view_;
};

}  // namespace cradle
