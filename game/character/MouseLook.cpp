#include "game/character/MouseLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace cradle {

namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// Limits the pitch of a rotation that turns about X only, without going through Euler angles
// (which fold at +-90 degrees).
Quat clampAboutX(Quat q, float minimum, float maximum) {
  if (std::abs(q.w) < 1e-6f) return q;
  const float x = q.x / q.w;
  const float pitch = std::clamp(2 * std::atan(x) * kDegrees, minimum, maximum);
  return Quat{1, std::tan(0.5f * pitch / kDegrees), q.y / q.w, q.z / q.w}.normalized();
}

}  // namespace

void MouseLook::lookRotation(Input& input, Transform& body, Transform* camera) const {
  const float yaw = input.axis(InputAxis::MouseX) * XSensitivity;
  const float pitch = input.axis(InputAxis::MouseY) * YSensitivity;
  // Turning from the current pose keeps any placement made by others (a level's spawn).
  body.setLocalRotation(body.localRotation() * Quat::angleAxis(yaw, {0, 1, 0}));
  if (camera) {
    Quat cameraRotation = camera->localRotation() * Quat::angleAxis(-pitch, {1, 0, 0});
    if (clampVerticalRotation) cameraRotation = clampAboutX(cameraRotation, MinimumX, MaximumX);
    camera->setLocalRotation(cameraRotation);
  }
  updateCursorLock(input);
}

void MouseLook::updateCursorLock(Input& input) const {
  if (!lockCursor) return;
  input.setCursorLock(CursorLock::Locked);
  input.setCursorVisible(false);
}

}  // namespace cradle
