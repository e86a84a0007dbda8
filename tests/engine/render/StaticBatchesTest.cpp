// Meshes that stay put are merged; one that moves, changes or goes away leaves the merged
// meshes at once; see-through ones are never merged.

#include "engine/render/StaticBatches.h"

#include <gtest/gtest.h>

#include "engine/render/Frustum.h"
#include "engine/render/LightSpace.h"

namespace cradle {
namespace {

constexpr int kSettle = StaticBatches::kSettleFrames;

class StaticBatchesTest : public ::testing::Test {
 protected:
  static MeshDraw box(const void* source, Vec3 at, Color color = {}) {
    MeshDraw d;
    d.model = Mat4::translation(at);
    d.color = color;
    d.source = source;
    return d;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      batches.update(draws);
  }
  size_t mergedVertices() const {
    size_t n = 0;
    for (const MergedMesh& m : batches.merged())
      n += m.mesh.vertices.size();
    return n;
  }

  MeshLibrary library;
  StaticBatches batches{library};
  int a = 0, b = 0;  // the sources' addresses stand for two MeshRenderers
  std::vector<MeshDraw> draws{box(&a, {0, 0, 0}), box(&b, {1, 0, 0})};
};

TEST_F(StaticBatchesTest, MeshesThatStayPutAreMergedAfterSettling) {
  frames(kSettle);
  EXPECT_EQ(batches.loose().size(), 2u);
  EXPECT_TRUE(batches.merged().empty());
  frames(1);
  EXPECT_TRUE(batches.rebuilt());
  EXPECT_TRUE(batches.loose().empty());
  EXPECT_EQ(mergedVertices(), 48u);  // two boxes, in one patch of floor
  frames(1);
  EXPECT_FALSE(batches.rebuilt());
}

TEST_F(StaticBatchesTest, AMovingOrVanishingMeshLeavesAtOnce) {
  frames(kSettle + 1);
  draws[1].model = Mat4::translation({1, 0.5f, 0});
  frames(1);
  EXPECT_TRUE(batches.rebuilt());
  ASSERT_EQ(batches.loose().size(), 1u);
  EXPECT_EQ(batches.loose()[0]->source, &b);
  EXPECT_EQ(mergedVertices(), 24u);

  draws.pop_back();
  frames(1);
  EXPECT_FALSE(batches.rebuilt()) << "a loose mesh going away changes no merged mesh";
  draws.clear();
  frames(1);
  EXPECT_TRUE(batches.rebuilt());
  EXPECT_TRUE(batches.merged().empty());
}

TEST_F(StaticBatchesTest, SeeThroughMeshesStayLoose) {
  draws[0].color.a = 0.5f;
  frames(kSettle + 2);
  ASSERT_EQ(batches.loose().size(), 1u);
  EXPECT_EQ(batches.loose()[0]->source, &a);
}

TEST_F(StaticBatchesTest, MergedVerticesAreInWorldSpaceWithTheirColourBaked) {
  draws = {box(&a, {10, 2, 3}, {0.5f, 0.25f, 1, 1})};
  draws[0].model = draws[0].model * Mat4::scaling({-1, 1, 1});  // mirrored
  frames(kSettle + 1);
  ASSERT_EQ(batches.merged().size(), 1u);
  const MeshData& m = batches.merged()[0].mesh;
  for (const MeshVertex& v : m.vertices) {
    EXPECT_NEAR(std::abs(v.position.x - 10), 0.5f, 1e-5f);
    EXPECT_EQ(v.color, (Color{0.5f, 0.25f, 1, 0}));
  }
  const Bounds& bounds = batches.merged()[0].bounds;
  EXPECT_NEAR(bounds.lo.y, 1.5f, 1e-5f);
  EXPECT_NEAR(bounds.hi.z, 3.5f, 1e-5f);
  // The mirror turns the triangles round so they still face out of the box.
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 p = m.vertices[m.indices[t]].position, q = m.vertices[m.indices[t + 1]].position,
               r = m.vertices[m.indices[t + 2]].position;
    const Vec3 face = cross(q - p, r - p);
    EXPECT_GT(dot(face, p - Vec3{10, 2, 3}), 0) << "triangle " << t / 3;
  }
}

TEST_F(StaticBatchesTest, EachMergedMeshKnowsItsPiecesAndBigBoxesOcclude) {
  int wall = 0, ball = 0;
  draws[1].model = draws[1].model * Mat4::scaling({0.5f, 0.5f, 0.5f});  // too small to hide much
  draws.push_back(box(&wall, {0, 1.4f, 2}));
  draws.back().model = draws.back().model * Mat4::scaling({4, 2.8f, 0.2f});
  draws.push_back(box(&ball, {2, 0, 0}));
  draws.back().mesh = PrimitiveMesh::Sphere;
  draws.back().model = draws.back().model * Mat4::scaling({3, 3, 3});  // big, but not a box
  frames(kSettle + 1);
  ASSERT_EQ(batches.merged().size(), 1u);
  const MergedMesh& m = batches.merged()[0];
  ASSERT_EQ(m.pieces.size(), 4u);
  std::uint32_t next = 0;
  for (const MergedPiece& piece : m.pieces) {
    EXPECT_EQ(piece.firstIndex, next) << "pieces follow one another";
    next += piece.indexCount;
    for (std::uint32_t i = piece.firstIndex; i < next; ++i) {
      const Vec3 p = m.mesh.vertices[m.mesh.indices[i]].position;
      EXPECT_TRUE(p.x >= piece.bounds.lo.x - 1e-5f && p.x <= piece.bounds.hi.x + 1e-5f &&
                  p.z >= piece.bounds.lo.z - 1e-5f && p.z <= piece.bounds.hi.z + 1e-5f);
    }
  }
  EXPECT_EQ(next, m.mesh.indices.size());
  // The unit box and the wall; the wall's bounds as drawn.
  ASSERT_EQ(batches.occluders().size(), 2u);
  bool sawWall = false;
  for (const Occluder& o : batches.occluders())
    if (o.bounds.hi.y > 2.7f) {
      sawWall = true;
      EXPECT_NEAR(o.bounds.lo.x, -2, 1e-5f);
      EXPECT_NEAR(o.bounds.hi.z, 2.1f, 1e-5f);
    }
  EXPECT_TRUE(sawWall);
}

TEST(SurfaceUv, TexturesLieFlatInMetresAcrossEachFace) {
  float u = 0, v = 0;
  surfaceUv({3, 0.5f, -2}, {0, 1, 0}, 1.5f, u, v);  // a floor: x and z
  EXPECT_FLOAT_EQ(u, 2);
  EXPECT_FLOAT_EQ(v, -2 / 1.5f);
  surfaceUv({0.1f, 2, 4}, {1, 0, 0}, 2, u, v);  // a wall facing x: z and y
  EXPECT_FLOAT_EQ(u, 2);
  EXPECT_FLOAT_EQ(v, 1);
}

TEST(Frustum, CullsBoxesWhollyOutsideTheView) {
  // A camera at the origin looking along +Z.
  const Frustum view(Mat4::perspective(60, 16.f / 9, 0.1f, 100) * Mat4::view({}, {}));
  auto boxAt = [](Vec3 c) {
    return Bounds{c - Vec3{0.5f, 0.5f, 0.5f}, c + Vec3{0.5f, 0.5f, 0.5f}};
  };
  EXPECT_TRUE(view.canSee(boxAt({0, 0, 5})));
  EXPECT_TRUE(view.canSee(boxAt({0, 0, 0})));  // round the eye
  EXPECT_FALSE(view.canSee(boxAt({0, 0, -5})));
  EXPECT_FALSE(view.canSee(boxAt({30, 0, 5})));
  EXPECT_FALSE(view.canSee(boxAt({0, 0, 150})));
}

TEST(LightSpace, EveryCasterLandsInTheShadowMap) {
  const Bounds casters{{-20, 0, -15}, {24, 3, 17}};
  for (Vec3 direction :
       {Vec3{0.3f, -1, 0.2f}.normalized(), Vec3{0, -1, 0}, Vec3{-1, -0.5f, 0}.normalized()}) {
    const Mat4 light = clipToTexture() * lightViewProjection(direction, casters);
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{i & 1 ? casters.hi.x : casters.lo.x, i & 2 ? casters.hi.y : casters.lo.y,
                        i & 4 ? casters.hi.z : casters.lo.z};
      const Vec3 t = light.transformPoint(corner);
      for (float c : {t.x, t.y, t.z}) {
        EXPECT_GE(c, -1e-4f);
        EXPECT_LE(c, 1 + 1e-4f);
      }
    }
    // Depth grows along the light.
    const Vec3 top = light.transformPoint({0, 3, 0}),
               below = light.transformPoint(Vec3{0, 3, 0} + direction);
    EXPECT_LT(top.z, below.z);
  }
}

}  // namespace
}  // namespace cradle
