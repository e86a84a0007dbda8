// The renderer's models fill the slot of the shape they stand in for, so a scene can swap
// a box for a crib without moving it, and the baby's poses look different.

#include "engine/render/PropModels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/MeshLibrary.h"

namespace cradle {
namespace {

class PropModelsTest : public testing::TestWithParam<PrimitiveMesh> {};

TEST_P(PropModelsTest, FillsItsSlotAndNoMore) {
  const MeshData mesh = makeMesh(GetParam());
  ASSERT_FALSE(mesh.indices.empty());
  for (std::uint32_t i : mesh.indices)
    ASSERT_LT(i, mesh.vertices.size());
  const Vec3 half = MeshLibrary::halfExtent(GetParam());
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : mesh.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    EXPECT_NEAR(v.normal.length(), 1, 1e-3f);
  }
  const float slack = 1e-3f;
  for (auto [low, high, h] :
       {std::tuple{lo.x, hi.x, half.x}, {lo.y, hi.y, half.y}, {lo.z, hi.z, half.z}}) {
    EXPECT_GE(low, -h - slack);
    EXPECT_LE(high, h + slack);
    EXPECT_GT(high - low, 1.6f * h) << "fills too little of its slot";
  }
}

INSTANTIATE_TEST_SUITE_P(Models, PropModelsTest,
                         testing::Values(PrimitiveMesh::RoundedBox, PrimitiveMesh::Baby,
                                         PrimitiveMesh::Crib, PrimitiveMesh::Bottle,
                                         PrimitiveMesh::Pacifier, PrimitiveMesh::Diaper,
                                         PrimitiveMesh::Toilet, PrimitiveMesh::Tub,
                                         PrimitiveMesh::WashingMachine, PrimitiveMesh::Couch,
                                         PrimitiveMesh::Duck, PrimitiveMesh::Elephant,
                                         PrimitiveMesh::Tears),
                         [](const testing::TestParamInfo<PrimitiveMesh>& shape) {
                           return std::string(primitiveMeshName(shape.param));
                         });

TEST(PropModelPoses, AnimatorNamesPickTheBabysPose) {
  EXPECT_EQ(poseOf("Excited"), Pose::Laugh);
  EXPECT_EQ(poseOf("Sitting Clap"), Pose::Clap);
  EXPECT_EQ(poseOf("Idle"), Pose::Calm);
  EXPECT_EQ(poseOf("Take 001"), Pose::Calm);
  EXPECT_EQ(poseOf(""), Pose::Calm);
}

TEST(PropModelPoses, OnlyTheBabyChangesWithHerPose) {
  auto positions = [](const MeshData& m) {
    std::vector<float> out;
    for (const MeshVertex& v : m.vertices)
      out.insert(out.end(), {v.position.x, v.position.y, v.position.z});
    return out;
  };
  const auto calm = positions(makeMesh(PrimitiveMesh::Baby, Pose::Calm));
  EXPECT_NE(calm, positions(makeMesh(PrimitiveMesh::Baby, Pose::Laugh)));
  EXPECT_NE(calm, positions(makeMesh(PrimitiveMesh::Baby, Pose::Clap)));
  EXPECT_TRUE(hasPoses(PrimitiveMesh::Baby));
  EXPECT_FALSE(hasPoses(PrimitiveMesh::Crib));
}

// Her clothes take the scene's colour, her skin keeps its own.
TEST(PropModelTint, SomePartsTakeTheTintAndOthersKeepTheirColour) {
  const MeshData baby = makeMesh(PrimitiveMesh::Baby);
  const auto tinted = std::count_if(baby.vertices.begin(), baby.vertices.end(),
                                    [](const MeshVertex& v) { return v.color.a == 1; });
  EXPECT_GT(tinted, 0);
  EXPECT_LT(tinted, static_cast<long>(baby.vertices.size()));
  for (const MeshVertex& v : makePrimitiveMesh(PrimitiveMesh::Box).vertices)
    EXPECT_EQ(v.color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace cradle
