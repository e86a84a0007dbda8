// Every primitive mesh is a closed, outward-facing surface of its documented size.

#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace cradle {
namespace {

struct MeshCase {
  PrimitiveMesh mesh;
  Vec3 halfExtent;  // of the bounding box, centred on the origin
  MeshDetail detail = MeshDetail::Full;
};

void PrintTo(const MeshCase& c, std::ostream* os) {
  *os << primitiveMeshName(c.mesh) << (c.detail == MeshDetail::Small ? " (small)" : "");
}

class PrimitiveMeshesTest : public testing::TestWithParam<MeshCase> {
 protected:
  MeshData mesh = makePrimitiveMesh(GetParam().mesh, GetParam().detail);
};

TEST_P(PrimitiveMeshesTest, SpansItsUnitSize) {
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : mesh.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
  }
  const Vec3 e = GetParam().halfExtent;
  for (auto [low, high, half] :
       {std::tuple{lo.x, hi.x, e.x}, {lo.y, hi.y, e.y}, {lo.z, hi.z, e.z}}) {
    EXPECT_NEAR(low, -half, 1e-4f);
    EXPECT_NEAR(high, half, 1e-4f);
  }
}

TEST_P(PrimitiveMeshesTest, TrianglesIndexVerticesAndFaceTheirNormals) {
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (std::uint32_t i : mesh.indices)
    ASSERT_LT(i, mesh.vertices.size());
  int faces = 0;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    const Vec3 face = cross(b.position - a.position, c.position - a.position);
    // A triangle collapsed to a line (at a pole) would only cost the rasteriser time.
    ASSERT_GT(face.length(), 1e-7f) << "triangle " << t / 3;
    ++faces;
    const Vec3 normal = (a.normal + b.normal + c.normal).normalized();
    EXPECT_GT(dot(face.normalized(), normal), 0.5f) << "triangle " << t / 3;
  }
  EXPECT_GT(faces, 0);
}

TEST_P(PrimitiveMeshesTest, NormalsAreUnitAndPointOutward) {
  for (const MeshVertex& v : mesh.vertices) {
    EXPECT_NEAR(v.normal.length(), 1, 1e-4f);
    // Every shape is convex about its centre; the plane's points lie in the plane itself.
    if (GetParam().mesh != PrimitiveMesh::Plane) {
      EXPECT_GE(dot(v.normal, v.position), -1e-5f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshesTest,
    testing::Values(MeshCase{PrimitiveMesh::Box, {0.5f, 0.5f, 0.5f}},
                    MeshCase{PrimitiveMesh::Sphere, {0.5f, 0.5f, 0.5f}},
                    MeshCase{PrimitiveMesh::Capsule, {0.5f, 1, 0.5f}},
                    MeshCase{PrimitiveMesh::Cylinder, {0.5f, 1, 0.5f}},
                    MeshCase{PrimitiveMesh::Plane, {5, 0, 5}},
                    MeshCase{PrimitiveMesh::RoundedBox, {0.5f, 0.5f, 0.5f}},
                    MeshCase{PrimitiveMesh::Sphere, {0.5f, 0.5f, 0.5f}, MeshDetail::Small},
                    MeshCase{PrimitiveMesh::Capsule, {0.5f, 1, 0.5f}, MeshDetail::Small},
                    MeshCase{PrimitiveMesh::Cylinder, {0.5f, 1, 0.5f}, MeshDetail::Small},
                    MeshCase{PrimitiveMesh::RoundedBox, {0.5f, 0.5f, 0.5f}, MeshDetail::Small}));

}  // namespace
}  // namespace cradle
