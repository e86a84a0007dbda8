// Ray and sphere casts: the nearest collider, told apart within a body's compound shape,
// passing over the colliders the cast starts in.

#include <algorithm>
#include <cmath>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/SphereSweep.h"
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
      const btScalar half = capsuleHalfSpan(shape);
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
// as it was, so what lies beyond it is still found.
class NearestRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  NearestRay(const btVector3& from, const btVector3& to, const Admission& admission)
      : ClosestRayResultCallback(from, to), admission_(admission) {
    m_collisionFilterGroup = group::kQuery;
    m_collisionFilterMask = admission.mask();
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ClosestRayResultCallback::needsCollision(proxy) &&
           admission_.mayHit(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorldSpace) override {
    ColliderRecord* c = colliderAt(r.m_collisionObject, childIndex(r.m_localShapeInfo));
    if (!admission_.admits(c)) return m_closestHitFraction;
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, inWorldSpace);
  }
  ColliderRecord* hit = nullptr;

 private:
  const Admission& admission_;
};

// A sphere cast: every collider whose box the swept sphere's box meets is swept exactly in
// its own frame (our shapes are boxes, spheres and capsules), the nearest contact kept.
// Boxes are rounded by their collision margin, as in the simulation's contacts.
class SweptSphere : public btBroadphaseAabbCallback {
 public:
  SweptSphere(const btVector3& from, const btVector3& to, btScalar radius,
              const Admission& admission)
      : from_(from), movement_(to - from), radius_(radius), admission_(admission) {}

  bool process(const btBroadphaseProxy* proxy) override {
    const bool groups = (proxy->m_collisionFilterGroup & admission_.mask()) != 0 &&
                        (group::kQuery & proxy->m_collisionFilterMask) != 0;
    if (!groups) return true;
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = object.getCollisionShape();
    // A collider's own object is admitted (or not) by `test`; a body whole first.
    if (!shape->isCompound()) {
      test(colliderAt(&object, -1), object.getWorldTransform());
      return true;
    }
    if (!admission_.mayHit(object)) return true;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      test(colliderOfShape(compound, i),
           object.getWorldTransform() * compound->getChildTransform(i));
    return true;
  }

  ColliderRecord* hit = nullptr;
  float fraction = 1;
  btVector3 point{0, 0, 0}, normal{0, 1, 0};

 private:
  void test(ColliderRecord* c, const btTransform& pose) {
    if (!admission_.admits(c)) return;
    const float rounding =
        c->built.kind == ColliderShape::Kind::Box ? c->shape->getMargin() : btScalar(0);
    const std::optional<SweepContact> contact =
        sweepSphere(c->built, fromBullet(pose.invXform(from_)),
                    fromBullet(pose.getBasis().transpose() * movement_), radius_, rounding);
    if (!contact || (hit && contact->fraction >= fraction)) return;
    hit = c;
    fraction = contact->fraction;
    point = pose * toBullet(contact->point);
    normal = pose.getBasis() * toBullet(contact->normal);
  }

  btVector3 from_, movement_;
  btScalar radius_;
  const Admission& admission_;
};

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
  const btVector3 from = toBullet(origin), to = toBullet(origin + direction.normalized() * length);
  const Admission admission(filter, from, radius);
  SweptSphere sweep(from, to, radius, admission);
  const btVector3 reach(radius, radius, radius);
  btVector3 low = from, high = from;
  low.setMin(to);
  high.setMax(to);
  state_->broadphase.aabbTest(low - reach, high + reach, sweep);
  if (!sweep.hit) return false;
  hit.collider = sweep.hit->collider;
  hit.point = fromBullet(sweep.point);
  hit.normal = fromBullet(sweep.normal).normalized();
  hit.distance = sweep.fraction * length;
  return true;
}

}  // namespace cradle
