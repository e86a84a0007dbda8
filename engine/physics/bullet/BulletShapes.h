#pragma once
// Bullet shapes for our collider geometry (already scaled to world units).

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/ColliderShape.h"

namespace cradle {

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape);
float volumeOf(const ColliderShape& shape);
// Half the thinnest dimension: how far the shape may move in one step without tunnelling.
float halfThickness(const ColliderShape& shape);

}  // namespace cradle
