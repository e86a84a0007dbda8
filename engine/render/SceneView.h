#pragma once
// What the 3D part of a frame shows, gathered from the scene without any drawing library:
// the camera, the directional light and every enabled MeshRenderer on an object active in
// the hierarchy, in scene order. The renderer draws exactly this.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mat4.h"
#include "engine/render/RenderFields.h"

namespace cradle {

class World;

struct MeshDraw {
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  Mat4 model;
  Color color;
  std::string texture;
  TextureOffset textureOffset;
};

struct SceneLight {
  Vec3 direction{0, -1, 0};  // where the light travels, unit length
  Color color;
  float intensity = 1;
};

struct SceneView {
  // No camera: nothing of the scene is drawn, only the interface over the background.
  std::optional<Mat4> viewProjection;
  SceneLight light;  // a soft light from above when the scene has none
  std::vector<MeshDraw> meshes;
};

// The camera is the first active one marked main, else the first active one.
SceneView collectScene(World& world, int screenWidth, int screenHeight);

}  // namespace cradle
