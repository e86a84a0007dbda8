#pragma once
// Meshes that stay put, merged into a few large ones. Most of a house never moves, and a
// software rasteriser pays for every draw call, so a mesh that has looked the same for
// kSettleFrames frames joins the merged meshes of its patch of floor (a square of
// kCellSize metres) and texture; the renderer draws a patch in one call and culls it as a
// whole. A merged mesh is in world space with its colour baked into its vertices.
//
// A mesh that moves, changes or goes away leaves at once (the merged meshes are rebuilt
// that frame); settled meshes join at most every kSettleFrames frames, so a scene that
// keeps switching things on and off does not rebuild every frame. See-through meshes are
// never merged (they are drawn last, over the rest). The big boxes among the merged meshes
// are also listed as occluders (OcclusionBuffer).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/SceneView.h"

namespace cradle {

// One merged mesh's triangles from one source mesh, to be culled on its own.
struct MergedPiece {
  std::uint32_t firstIndex = 0, indexCount = 0;
  Bounds bounds;
};

struct MergedMesh {
  std::string texture;
  bool castsShadows = true;
  MeshData mesh;
  Bounds bounds;
  std::vector<MergedPiece> pieces;  // in index order
};

// A merged box big enough to hide what stands behind it (a wall, a floor, a ceiling).
struct Occluder {
  Mat4 model;  // of the unit box
  Bounds bounds;
};

// Texture coordinates laid flat on a face: the point's place in the object's own metres
// (`metric`: its local position times the object's scale), taken along the two axes across
// the face's normal, per `textureScale` metres.
void surfaceUv(Vec3 metric, Vec3 localNormal, float textureScale, float& u, float& v);

class StaticBatches {
 public:
  static constexpr int kSettleFrames = 30;
  static constexpr float kCellSize = 6;
  // An occluder's biggest face, in square metres.
  static constexpr float kOccluderArea = 1;

  explicit StaticBatches(MeshLibrary& meshes) : meshes_(meshes) {}

  // Takes this frame's meshes (which must outlive the next call's loose() reads).
  void update(const std::vector<MeshDraw>& draws);
  // This frame's meshes drawn one by one, in scene order.
  const std::vector<const MeshDraw*>& loose() const { return loose_; }
  const std::vector<MergedMesh>& merged() const { return merged_; }
  const std::vector<Occluder>& occluders() const { return occluders_; }
  // Whether merged() changed in the last update.
  bool rebuilt() const { return rebuilt_; }

 private:
  struct Tracked {
    MeshDraw look;  // as drawn last frame
    int stillFrames = 0;
    bool merged = false;
    bool seen = false;
  };

  void rebuild();
  void merge(const MeshDraw& draw, MergedMesh& into);

  MeshLibrary& meshes_;
  std::map<const void*, Tracked> tracked_;
  std::vector<const MeshDraw*> loose_;
  std::vector<MergedMesh> merged_;
  std::vector<Occluder> occluders_;
  int framesSinceRebuild_ = 0;
  bool rebuilt_ = false;
};

}  // namespace cradle
