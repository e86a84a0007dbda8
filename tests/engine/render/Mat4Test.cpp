// The drawing matrices: projection and view agree with the camera's screen rays, and
// normals survive non-uniform scale.

#include "engine/render/Mat4.h"

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Mat4Test, PerspectiveMapsNearAndFarPlanesToTheDepthRange) {
  const Mat4 p = Mat4::perspective(60, 16.f / 9, 0.3f, 100);
  EXPECT_NEAR(p.transformPoint({0, 0, 0.3f}).z, -1, 1e-4f);
  EXPECT_NEAR(p.transformPoint({0, 0, 100}).z, 1, 1e-4f);
  // Left-handed: what lies right of and above the view axis lands right and up.
  const Vec3 upperRight = p.transformPoint({1, 1, 5});
  EXPECT_GT(upperRight.x, 0);
  EXPECT_GT(upperRight.y, 0);
}

TEST(Mat4Test, TrsAppliesScaleThenRotationThenTranslation) {
  const Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler({0, 90, 0}), {2, 1, 1});
  // (1,0,0) scaled to (2,0,0), turned 90 degrees about Y to (0,0,-2), moved by (1,2,3).
  expectNear(m.transformPoint({1, 0, 0}), {1, 2, 1});
}

// A point on a camera's screen ray projects back onto the screen point it came from.
TEST(Mat4Test, ProjectionAgreesWithTheCamerasScreenRays) {
  test::TestContext ctx;
  registerEngineTypes(ctx->types());
  GameObject* o = ctx.world().createObject("Cam", nullptr, true);
  o->transform().setPosition({2, 1, -4});
  o->transform().setEulerAngles({20, 35, 0});
  Camera* camera = o->addComponent<Camera>();
  const int w = 1280, h = 720;
  const Mat4 viewProjection = Mat4::perspective(camera->fieldOfView(), static_cast<float>(w) / h,
                                                camera->nearPlane(), camera->farPlane()) *
                              Mat4::view(o->transform().position(), o->transform().rotation());
  for (auto [x, y] : {std::pair{640.f, 360.f}, {100.f, 650.f}, {1200.f, 30.f}}) {
    const Ray ray = camera->screenPointToRay(x, y, w, h);
    const Vec3 ndc = viewProjection.transformPoint(ray.origin + ray.direction * 7);
    EXPECT_NEAR((ndc.x + 1) / 2 * w, x, 0.05f);
    EXPECT_NEAR((ndc.y + 1) / 2 * h, y, 0.05f);
  }
}

TEST(Mat4Test, NormalMatrixKeepsNormalsPerpendicularUnderNonUniformScale) {
  const Mat4 model = Mat4::trs({5, 0, 0}, Quat::euler({0, 0, 30}), {4, 1, 1});
  const auto n = normalMatrix(model);
  auto apply = [&n](Vec3 v) {
    return Vec3{n[0] * v.x + n[3] * v.y + n[6] * v.z, n[1] * v.x + n[4] * v.y + n[7] * v.z,
                n[2] * v.x + n[5] * v.y + n[8] * v.z};
  };
  // The slanted face x + y = 1 of the unscaled box: its tangent (1, -1, 0) and its normal.
  const Vec3 tangent = model.transformPoint({1, -1, 0}) - model.transformPoint({0, 0, 0});
  EXPECT_NEAR(dot(apply({1, 1, 0}), tangent), 0, 1e-4f);
}

}  // namespace
}  // namespace cradle
