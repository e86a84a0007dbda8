/*
 * Values cross by copy, with no change of units, axes or handedness; only the order of a
 * quaternion's components differs.
 */
#pragma once
// Conversions between our math types and Bullet's.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace cradle {

inline btVector3 toBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBullet(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
// Our Quat takes w first, btQuaternion last: Bullet's identity (0, 0, 0, 1) becomes {1, 0, 0, 0}.
inline Quat fromBullet(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBullet(Vec3 position, Quat rotation) {
  return btTransform(toBullet(rotation), toBullet(position));
}
inline btTransform translation(const btVector3& offset) {
  return btTransform(btQuaternion::getIdentity(), offset);
}

}  // namespace cradle
