/*
 * Builds shapes by setting the kind and the given fields, leaving the others at their defaults.
 * Values aren't checked, so tests can pass negative radii or an axis of 7.
 */
#pragma once
// Collider shapes for the geometry tests, by kind.

#include "engine/physics/ColliderShape.h"

namespace cradle::test {

inline ColliderShape box(Vec3 size) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  return s;
}
inline ColliderShape sphere(float radius) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius;
  return s;
}
inline ColliderShape capsule(float radius, float height, int axis) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  s.axis = axis;
  return s;
}

}  // namespace cradle::test
