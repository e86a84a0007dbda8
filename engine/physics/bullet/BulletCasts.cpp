// Ray and sphere casts: the nearest collider, told apart within a body's compound shape.

#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletState.h"

namespace cradle {

namespace {

// Beyond this an unlimited cast stops; the house is a few tens of metres across.
constexpr float kFarthest = 10000;

class NearestRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  using ClosestRayResultCallback::ClosestRayResultCallback;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorldSpace) override {
    hit = colliderAt(r.m_collisionObject,
                     r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    return ClosestRayResultCallback::addSingleResult(r, inWorldSpace);
  }
  ColliderRecord* hit = nullptr;
};

class NearestSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  using ClosestConvexResultCallback::ClosestConvexResultCallback;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorldSpace) override {
    hit = colliderAt(r.m_hitCollisionObject,
                     r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    return ClosestConvexResultCallback::addSingleResult(r, inWorldSpace);
  }
  ColliderRecord* hit = nullptr;
};

template <class Callback>
void filterFor(Callback& callback, bool triggers) {
  callback.m_collisionFilterGroup = group::kQuery;
  callback.m_collisionFilterMask = group::kSolids | (triggers ? group::kTriggers : 0);
}

// The cast's length, or 0 when there is nothing to cast.
float lengthOf(Vec3 direction, float maxDistance) {
  if (direction.normalized() == Vec3{} || !(maxDistance > 0)) return 0;
  return std::isfinite(maxDistance) ? std::min(maxDistance, kFarthest) : kFarthest;
}

}  // namespace

bool BulletScene::raycast(Vec3 origin, Vec3 direction, float maxDistance, bool triggers,
                          RaycastHit& hit) {
  const float length = lengthOf(direction, maxDistance);
  if (length == 0) return false;
  sync();
  const btVector3 from = toBullet(origin), to = toBullet(origin + direction.normalized() * length);
  NearestRay callback(from, to);
  filterFor(callback, triggers);
  // Bullet's default ray test against convex shapes is approximate (off by about 1 cm on
  // slanted rays); the GJK one is exact.
  callback.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  state_->world.rayTest(from, to, callback);
  if (!callback.hit) return false;
  hit.collider = callback.hit->collider;
  hit.point = fromBullet(callback.m_hitPointWorld);
  hit.normal = fromBullet(callback.m_hitNormalWorld).normalized();
  hit.distance = callback.m_closestHitFraction * length;
  return true;
}

bool BulletScene::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                             bool triggers, RaycastHit& hit) {
  if (!(radius > 0)) return raycast(origin, direction, maxDistance, triggers, hit);
  const float length = lengthOf(direction, maxDistance);
  if (length == 0) return false;
  sync();
  btSphereShape sphere(radius);
  const btVector3 from = toBullet(origin), to = toBullet(origin + direction.normalized() * length);
  NearestSweep callback(from, to);
  filterFor(callback, triggers);
  state_->world.convexSweepTest(&sphere, translation(from), translation(to), callback);
  if (!callback.hit) return false;
  hit.collider = callback.hit->collider;
  hit.point = fromBullet(callback.m_hitPointWorld);
  hit.normal = fromBullet(callback.m_hitNormalWorld).normalized();
  hit.distance = callback.m_closestHitFraction * length;
  return true;
}

}  // namespace cradle
