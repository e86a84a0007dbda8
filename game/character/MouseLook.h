#pragma once
// Turns the body about the vertical axis and the camera about its horizontal axis by the
// look axes, the camera's pitch held within the vertical limits.

namespace cradle {

class Input;
class Transform;

class MouseLook {
 public:
  float XSensitivity = 2;
  float YSensitivity = 2;
  bool clampVerticalRotation = true;
  float MinimumX = -90;
  float MaximumX = 90;
  bool smooth = false;  // unused: turning is immediate
  float smoothTime = 5;
  bool lockCursor = true;

  // Applies one frame of "Mouse X" / "Mouse Y" to the body and, if there is one, the camera.
  void lookRotation(Input& input, Transform& body, Transform* camera) const;
  // Asks the platform to hide and lock the cursor while looking is on.
  void updateCursorLock(Input& input) const;
};

}  // namespace cradle
