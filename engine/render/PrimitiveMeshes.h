#pragma once
// The primitive meshes a MeshRenderer draws, at their unit sizes (in an object's own
// space, before its scale): box 1 x 1 x 1, sphere of diameter 1, capsule and cylinder of
// diameter 1 and height 2 along Y, plane 10 x 10 in XZ facing +Y, rounded box 1 x 1 x 1 with
// edges rounded off by a tenth of its size. All are centred on the origin. Triangles wind clockwise
// seen from outside (the scene is left-handed), and texture coordinates run 0..1 over each face or
// around each round surface.

#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/render/RenderFields.h"

namespace cradle {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;  // unit length
  float u = 0, v = 0;
  Color color;  // white on the plain shapes; a model's parts carry their own
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
};

// How finely a round shape is cut: Small for a model's little parts (a crib's bars, a
// baby's eyes), which cover a few pixels and need a fraction of the triangles.
enum class MeshDetail { Full, Small };

// The plain shapes (box to rounded box); a model name gives an empty mesh (see PropModels.h).
MeshData makePrimitiveMesh(PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Full);

}  // namespace cradle
