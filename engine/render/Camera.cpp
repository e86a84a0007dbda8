/*
 * Describes the camera's four fields by name and turns a screen point into a world-space ray,
 * using the position and rotation of the object it sits on.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"

namespace cradle {

const ComponentType& Camera::staticType() {
  static const ComponentType type = describe<Camera>("Camera")
                                        .field("fieldOfView", &Camera::fieldOfView_)
                                        .field("near", &Camera::near_)
                                        .field("far", &Camera::far_)
                                        .field("main", &Camera::main_)
                                        .build();
  return type;
}

Ray Camera::screenPointToRay(float x, float y, int screenWidth, int screenHeight) const {
  const float w = static_cast<float>(screenWidth > 0 ? screenWidth : 1);
  const float h = static_cast<float>(screenHeight > 0 ? screenHeight : 1);
  // Dividing by 360 halves the angle and converts it to radians: 60 degrees gives tan(30°), about
  // 0.577.
  const float tanHalf = std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360.f);
  // Normalised device coordinates in -1..1, then the view direction in camera space.
  const float ndcX = 2.f * x / w - 1.f;
  const float ndcY = 2.f * y / h - 1.f;
  // At 1920x1080 and 60 degrees, the middle of the right edge gives about (1.026, 0, 1).
  Vec3 local{ndcX * tanHalf * (w / h), ndcY * tanHalf, 1.f};
  const Transform& t = object().transform();
  return {t.position(), (t.rotation() * local).normalized()};
}

}  // namespace cradle
