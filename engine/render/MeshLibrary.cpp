/*
 * Makes each mesh and pose pair on first request and keeps it in its own slot, so later calls
 * return the same data.
 */
#include "engine/render/MeshLibrary.h"

namespace cradle {

const MeshData& MeshLibrary::get(PrimitiveMesh mesh, Pose pose) {
  // Meshes without poses share the Calm slot, which avoids building identical copies.
  if (!hasPoses(mesh)) pose = Pose::Calm;
  auto& slot =
      meshes_[static_cast<size_t>(static_cast<int>(mesh) * kPoseCount + static_cast<int>(pose))];
  if (!slot) slot = makeMesh(mesh, pose);
  return *slot;
}

Vec3 MeshLibrary::halfExtent(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Capsule:
    case PrimitiveMesh::Cylinder:
    case PrimitiveMesh::Baby:
      return {0.5f, 1, 0.5f};
    case PrimitiveMesh::Plane:
      return {5, 0, 5};
    default:
      return {0.5f, 0.5f, 0.5f};
  }
}

}  // namespace cradle
