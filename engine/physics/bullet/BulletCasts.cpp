// Ray and sphere casts: the nearest collider, told apart within a body's compound shape,
// passing over the colliders the cast starts in.

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletState.h"

namespace cradle {

namespace {

// Beyond this an unlimited cast stops; the house is a few tens of metres across.
constexpr float kFarthest = 10000;

btTransform worldPoseOf(const ColliderRecord& c) {
  return c.object ? c.object->getWorldTransform() : c.body->objectFrame() * c.local;
}

// Whether a sphere (radius 0: a point) at `centre` reaches inside the collider's shape.
// Exact on our own geometry rather than left to Bullet, whose casts report a shape they start
// in (at distance 0) in some poses and not in others. The rounded edges Bullet gives boxes lie
// within the box, so no shape a Bullet cast starts in escapes this test.
bool startsInside(const ColliderRecord& c, const btVector3& centre, btScalar radius) {
  const btVector3 p = worldPoseOf(c).invXform(centre);
  const ColliderShape& shape = c.built;
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      const btVector3 half = toBullet(shape.size * 0.5f);
      btVector3 outside(0, 0, 0);
      for (int i = 0; i < 3; ++i)
        outside[i] = std::max(std::abs(p[i]) - half[i], btScalar(0));
      if (radius > 0) return outside.length2() < radius * radius;
      return std::abs(p.x()) < half.x() && std::abs(p.y()) < half.y() && std::abs(p.z()) < half.z();
    }
    case ColliderShape::Kind::Sphere:
      return p.length() < shape.radius + radius;
    case ColliderShape::Kind::Capsule: {
      const btScalar half = std::max(shape.height / 2 - shape.radius, 0.f);
      btVector3 offAxis = p;
      offAxis[shape.axis] = std::max(std::abs(p[shape.axis]) - half, btScalar(0));
      return offAxis.length() < shape.radius + radius;
    }
  }
  return false;
}

// Which colliders a cast may report.
class Admission {
 public:
  Admission(const CastFilter& filter, const btVector3& origin, btScalar radius)
      : filter_(filter), origin_(origin), radius_(radius) {}

  int mask() const {
    return group::kSolids | (filter_.triggers == QueryTriggers::Collide ? group::kTriggers : 0);
  }
  bool admits(const ColliderRecord* c) const {
    if (!c) return false;
    if (ignores(c->body)) return false;
    return !startsInside(*c, origin_, radius_);
  }
  // Before Bullet's narrow phase: an ignored body (the caster's own, which the cast starts
  // inside of and so costs the most) and a collider the cast starts in are never tested.
  // A body's compound is left to `admits`, child by child.
  bool mayHit(const btCollisionObject& object) const {
    if (object.getUserIndex() == kBodyObject)
      return !ignores(static_cast<const BodyRecord*>(object.getUserPointer()));
    return admits(static_cast<const ColliderRecord*>(object.getUserPointer()));
  }

 private:
  bool ignores(const BodyRecord* body) const {
    return filter_.ignoredBody && body && body->component == filter_.ignoredBody;
  }

  const CastFilter& filter_;
  btVector3 origin_;
  btScalar radius_;
};

int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// Bullet offers each hit nearer than the nearest so far; one not admitted leaves that nearest
// as it was, so what lies beyond it is still found. The ray and the sweep differ only in
// their callback types and in where a result names the object hit.
template <class Callback, class Result, const btCollisionObject* Result::*kObject>
class Nearest : public Callback {
 public:
  Nearest(const btVector3& from, const btVector3& to, const Admission& admission)
      : Callback(from, to), admission_(admission) {
    this->m_collisionFilterGroup = group::kQuery;
    this->m_collisionFilterMask = admission.mask();
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Callback::needsCollision(proxy) &&
           admission_.mayHit(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(Result& r, bool inWorldSpace) override {
    ColliderRecord* c = colliderAt(r.*kObject, childIndex(r.m_localShapeInfo));
    if (!admission_.admits(c)) return this->m_closestHitFraction;
    hit = c;
    return Callback::addSingleResult(r, inWorldSpace);
  }
  ColliderRecord* hit = nullptr;

 private:
  const Admission& admission_;
};

using NearestRay =
    Nearest<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult,
            &btCollisionWorld::LocalRayResult::m_collisionObject>;
using NearestSweep =
    Nearest<btCollisionWorld::ClosestConvexResultCallback, btCollisionWorld::LocalConvexResult,
            &btCollisionWorld::LocalConvexResult::m_hitCollisionObject>;

// The cast's length, or 0 when there is nothing to cast.
float lengthOf(Vec3 direction, float maxDistance) {
  if (direction.normalized() == Vec3{} || !(maxDistance > 0)) return 0;
  return std::isfinite(maxDistance) ? std::min(maxDistance, kFarthest) : kFarthest;
}

}  // namespace

bool BulletScene::raycast(Vec3 origin, Vec3 direction, float maxDistance, const CastFilter& filter,
                          RaycastHit& hit) {
  const float length = lengthOf(direction, maxDistance);
  if (length == 0) return false;
  sync();
  const btVector3 from = toBullet(origin), to = toBullet(origin + direction.normalized() * length);
  const Admission admission(filter, from, 0);
  NearestRay callback(from, to, admission);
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
                             const CastFilter& filter, RaycastHit& hit) {
  if (!(radius > 0)) return raycast(origin, direction, maxDistance, filter, hit);
  const float length = lengthOf(direction, maxDistance);
  if (length == 0) return false;
  sync();
  btSphereShape sphere(radius);
  const btVector3 from = toBullet(origin), to = toBullet(origin + direction.normalized() * length);
  const Admission admission(filter, from, radius);
  NearestSweep callback(from, to, admission);
  state_->world.convexSweepTest(&sphere, translation(from), translation(to), callback);
  if (!callback.hit) return false;
  hit.collider = callback.hit->collider;
  hit.point = fromBullet(callback.m_hitPointWorld);
  hit.normal = fromBullet(callback.m_hitNormalWorld).normalized();
  hit.distance = callback.m_closestHitFraction * length;
  return true;
}

}  // namespace cradle
