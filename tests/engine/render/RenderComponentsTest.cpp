// MeshRenderer and Light as scene files write them, and the errors for bad values.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

class RenderComponentsTest : public ::testing::Test {
 protected:
  RenderComponentsTest() {
    registerEngineTypes(ctx->types());
    fs::create_directories(ctx.dataDir);
  }

  // Loads one object "A" with the given component entry.
  std::vector<LoadError> loadComponent(const std::string& component) {
    const fs::path file = ctx.dataDir / "render.json";
    std::ofstream(file) << R"({"objects": [{"name": "A", "components": [)" << component << "]}]}";
    return SceneLoader(*ctx).load(file);
  }
  template <class T>
  T* at(const std::string& path) {
    GameObject* o = ctx.world().findPath(path);
    return o ? o->getComponent<T>() : nullptr;
  }

  test::TestContext ctx;
};

TEST_F(RenderComponentsTest, MeshRendererReadsEveryField) {
  ASSERT_TRUE(loadComponent(R"({"type": "MeshRenderer", "mesh": "capsule",
      "color": [0.5, 0.25, 1, 0.75], "texture": "water", "textureOffset": [0.1, -2],
      "enabled": false})")
                  .empty());
  MeshRenderer* r = at<MeshRenderer>("A");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->mesh(), PrimitiveMesh::Capsule);
  EXPECT_EQ(r->color(), (Color{0.5f, 0.25f, 1, 0.75f}));
  EXPECT_EQ(r->texture(), "water");
  EXPECT_EQ(r->textureOffset(), (TextureOffset{0.1f, -2}));
  EXPECT_FALSE(r->enabled());
}

TEST_F(RenderComponentsTest, MeshRendererDefaultsToAnUntexturedWhiteBox) {
  ASSERT_TRUE(loadComponent(R"({"type": "MeshRenderer"})").empty());
  MeshRenderer* r = at<MeshRenderer>("A");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->mesh(), PrimitiveMesh::Box);
  EXPECT_EQ(r->color(), (Color{1, 1, 1, 1}));
  EXPECT_TRUE(r->texture().empty());
  EXPECT_EQ(r->textureOffset(), (TextureOffset{0, 0}));
  EXPECT_TRUE(r->enabled());
}

class MeshNames : public RenderComponentsTest,
                  public ::testing::WithParamInterface<PrimitiveMesh> {};

TEST_P(MeshNames, EveryPrimitiveReadsBackUnderItsName) {
  const std::string name(primitiveMeshName(GetParam()));
  ASSERT_TRUE(loadComponent(R"({"type": "MeshRenderer", "mesh": ")" + name + "\"}").empty());
  EXPECT_EQ(at<MeshRenderer>("A")->mesh(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(All, MeshNames,
                         ::testing::Values(PrimitiveMesh::Box, PrimitiveMesh::Capsule,
                                           PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                                           PrimitiveMesh::Plane));

TEST_F(RenderComponentsTest, ThreeNumberColourIsOpaque) {
  ASSERT_TRUE(loadComponent(R"({"type": "Light", "color": [1, 0.5, 0]})").empty());
  EXPECT_EQ(at<Light>("A")->color(), (Color{1, 0.5f, 0, 1}));
}

TEST_F(RenderComponentsTest, TextureOffsetSetterScrolls) {
  ASSERT_TRUE(loadComponent(R"({"type": "MeshRenderer", "texture": "belt"})").empty());
  MeshRenderer* r = at<MeshRenderer>("A");
  r->setTextureOffset(0.25f, 0.5f);
  EXPECT_EQ(r->textureOffset(), (TextureOffset{0.25f, 0.5f}));
}

TEST_F(RenderComponentsTest, LightReadsEveryField) {
  ASSERT_TRUE(loadComponent(R"({"type": "Light", "lightType": "point", "color": [1, 0.9, 0.8],
      "intensity": 2.5, "range": 12})")
                  .empty());
  Light* light = at<Light>("A");
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->lightType(), LightType::Point);
  EXPECT_EQ(light->color(), (Color{1, 0.9f, 0.8f, 1}));
  EXPECT_FLOAT_EQ(light->intensity(), 2.5f);
  EXPECT_FLOAT_EQ(light->range(), 12);
}

struct BadValue {
  const char* name;
  const char* component;
  const char* field;
  const char* message;
};
void PrintTo(const BadValue& c, std::ostream* out) {
  *out << c.name;
}

class RenderBadValues : public RenderComponentsTest,
                        public ::testing::WithParamInterface<BadValue> {};

TEST_P(RenderBadValues, NameObjectFieldAndProblemAndKeepTheComponent) {
  const BadValue& c = GetParam();
  std::vector<LoadError> errors = loadComponent(c.component);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].object, "A");
  EXPECT_EQ(errors[0].field, c.field);
  EXPECT_EQ(errors[0].message, c.message);
  GameObject* a = ctx.world().findPath("A");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->getComponent<MeshRenderer>() || a->getComponent<Light>());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderBadValues,
    ::testing::Values(
        BadValue{"UnknownMesh", R"({"type": "MeshRenderer", "mesh": "cube"})", "MeshRenderer.mesh",
                 "unknown mesh 'cube' (expected box, capsule, sphere, cylinder, plane, roundedBox, "
                 "baby, crib, bottle, "
                 "pacifier, diaper, toilet, tub, washingMachine, couch, duck, elephant or tears)"},
        BadValue{"MeshNamesAreLowerCase", R"({"type": "MeshRenderer", "mesh": "Sphere"})",
                 "MeshRenderer.mesh",
                 "unknown mesh 'Sphere' (expected box, capsule, sphere, cylinder, plane, "
                 "roundedBox, baby, crib, bottle, "
                 "pacifier, diaper, toilet, tub, washingMachine, couch, duck, elephant or tears)"},
        BadValue{"ShortColour", R"({"type": "MeshRenderer", "color": [1, 0]})",
                 "MeshRenderer.color", "a colour needs 3 or 4 numbers (r, g, b[, a]), got 2"},
        BadValue{"LongOffset", R"({"type": "MeshRenderer", "textureOffset": [1, 2, 3]})",
                 "MeshRenderer.textureOffset", "a texture offset needs 2 numbers (x, y), got 3"},
        BadValue{"UnknownLightType", R"({"type": "Light", "lightType": "spot"})", "Light.lightType",
                 "unknown light type 'spot' (expected directional or point)"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace cradle
