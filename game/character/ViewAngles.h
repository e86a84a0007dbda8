#pragma once
// Angle helpers of the camera scripts: degrees, yaw about world up, pitch positive downward.

namespace cradle {

class Transform;
struct Vec3;

namespace view {

// t is held to 0..1.
float lerp(float from, float to, float t);
// Eases along the shorter way round the circle.
float lerpAngle(float from, float to, float t);
// An angle of 0..360 as -180..180.
float signedAngle(float degrees);
// Turns the transform so its forward axis points at the point, world up kept up; a point
// at the transform's own position leaves it as it is.
void lookAt(Transform& transform, Vec3 point);

}  // namespace view
}  // namespace cradle
