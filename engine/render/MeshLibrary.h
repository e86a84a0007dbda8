#pragma once
// Every mesh the renderer draws, made once on first use: a plain shape or a model in a pose.

#include <array>
#include <optional>

#include "engine/render/PropModels.h"

namespace cradle {

class MeshLibrary {
 public:
  const MeshData& get(PrimitiveMesh mesh, Pose pose);
  // The mesh's own box: the half extents of its unit size.
  static Vec3 halfExtent(PrimitiveMesh mesh);

 private:
  std::array<std::optional<MeshData>, static_cast<size_t>(kPrimitiveMeshCount* kPoseCount)> meshes_;
};

}  // namespace cradle
