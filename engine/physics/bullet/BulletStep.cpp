// One simulation step and what it leaves overlapping or touching.

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletState.h"

namespace cradle {

namespace {

// Whether trigger volume `t` and collider `o` form a pair with `t` as the trigger. Static
// things never pair; two trigger volumes pair once, the static (or older) one as trigger.
bool pairsAsTrigger(const ColliderRecord& t, const ColliderRecord& o) {
  if (&t == &o) return false;
  if (!t.body && !o.body) return false;
  if (t.body && t.body == o.body) return false;
  if (!o.trigger) return true;
  if (!t.body != !o.body) return !t.body;
  return t.collider->order() < o.collider->order();
}

const ColliderRecord* recordOfObject(const btCollisionObject* object) {
  return object->getUserIndex() == kColliderObject
             ? static_cast<const ColliderRecord*>(object->getUserPointer())
             : nullptr;
}

// A collider's shape where a collision object or a compound's child pose puts it.
PlacedShape placed(const ColliderRecord& c, const btTransform& pose) {
  const btMatrix3x3& basis = pose.getBasis();
  const bool box = c.built.kind == ColliderShape::Kind::Box;
  return {c.built,
          fromBullet(pose.getOrigin()),
          {fromBullet(basis.getColumn(0)), fromBullet(basis.getColumn(1)),
           fromBullet(basis.getColumn(2))},
          box ? c.shape->getMargin() : 0.f};
}

// At most this many colliders of one body have their answers remembered, as bits.
constexpr int kRemembered = 64;

// The pairs of trigger volume `t` (placed as `volume`) with `other`'s colliders, added to
// `out`; returned as bits too (a collider object is bit 0, a body's compound is tested child
// by child, each where the compound places it).
std::uint64_t testOverlaps(const ColliderRecord& t, const PlacedShape& volume,
                           const btCollisionObject& other, std::vector<ColliderPair>& out) {
  if (const ColliderRecord* o = recordOfObject(&other)) {
    if (!pairsAsTrigger(t, *o) || !shapesOverlap(volume, placed(*o, other.getWorldTransform())))
      return 0;
    out.push_back({t.collider, o->collider});
    return 1;
  }
  const auto* body = static_cast<const BodyRecord*>(other.getUserPointer());
  if (body == t.body) return 0;
  const btCompoundShape& compound = *body->compound;
  std::uint64_t hits = 0;
  for (int k = 0; k < compound.getNumChildShapes(); ++k) {
    const ColliderRecord* o = colliderOfShape(&compound, k);
    if (!o || !pairsAsTrigger(t, *o)) continue;
    const btTransform pose = other.getWorldTransform() * compound.getChildTransform(k);
    if (!shapesOverlap(volume, placed(*o, pose))) continue;
    out.push_back({t.collider, o->collider});
    if (k < kRemembered) hits |= std::uint64_t{1} << k;
  }
  return hits;
}

// The stamp of what a collision object stands for; 0 (never remembered) for a body with
// more colliders than the bits hold.
std::uint64_t stampOf(const btCollisionObject& object) {
  if (const ColliderRecord* o = recordOfObject(&object)) return o->stamp;
  const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
  return body->compound->getNumChildShapes() <= kRemembered ? body->stamp : 0;
}

// The pairs a remembered answer holds.
void report(const ColliderRecord& t, const btCollisionObject& other, std::uint64_t hits,
            std::vector<ColliderPair>& out) {
  const ColliderRecord* single = recordOfObject(&other);
  for (int k = 0; hits; ++k, hits >>= 1)
    if (hits & 1)
      out.push_back({t.collider,
                     (single ? single : colliderOfShape(other.getCollisionShape(), k))->collider});
}

const std::vector<ColliderRecord*>& triggersOf(BulletScene::State& s) {
  if (!s.triggersListed) {
    s.triggers.clear();
    for (auto& c : s.colliders)
      if (c->trigger && c->object) s.triggers.push_back(c.get());
    s.triggersListed = true;
  }
  return s.triggers;
}

// The broad phase names what each trigger volume's box meets; the exact test settles it,
// unless neither side moved or changed shape since it last did.
void collectOverlaps(BulletScene::State& s, std::vector<ColliderPair>& out) {
  for (ColliderRecord* record : triggersOf(s)) {
    ColliderRecord& t = *record;
    auto* ghost = btGhostObject::upcast(t.object.get());
    OverlapMemos& memos = t.memos;
    // Most trigger volumes meet nothing most of the time.
    if (ghost->getNumOverlappingObjects() == 0 && memos.entries.empty()) continue;
    const btTransform& where = ghost->getWorldTransform();
    const bool still = memos.stamp == t.stamp && memos.pose == where;
    if (!still) memos.entries.clear();
    memos.stamp = t.stamp;
    memos.pose = where;
    const PlacedShape volume = placed(t, where);
    memos.next.clear();
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      const btCollisionObject& other = *ghost->getOverlappingObject(i);
      OverlapMemo memo{stampOf(other), other.getWorldTransform(), 0};
      // The ghost keeps its list in order from step to step but for what came and went.
      const auto& old = memos.entries;
      const auto sameSide = [&](const OverlapMemo& m) { return m.other == memo.other; };
      const auto found = i < static_cast<int>(old.size()) && sameSide(old[i])
                             ? old.begin() + i
                             : std::find_if(old.begin(), old.end(), sameSide);
      const bool known = memo.other != 0 && found != old.end() && found->pose == memo.pose;
      if (known) {
        memo.hits = found->hits;
        report(t, other, memo.hits, out);
      } else {
        memo.hits = testOverlaps(t, volume, other, out);
      }
      memos.next.push_back(memo);
    }
    std::swap(memos.entries, memos.next);
  }
}

void collectTouches(BulletScene::State& s, std::vector<SolidContact>& out) {
  auto& points = s.touchPoints;
  points.clear();
  for (int i = 0; i < s.dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = s.dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      const ColliderRecord* a = colliderAt(m->getBody0(), p.m_index0);
      const ColliderRecord* b = colliderAt(m->getBody1(), p.m_index1);
      if (!a || !b || a->trigger || b->trigger) continue;
      points.push_back({a, b, p.getDistance()});
    }
  }
  // One contact per pair of colliders, at its closest point.
  std::sort(points.begin(), points.end(), [](const auto& x, const auto& y) {
    return std::tie(x.a, x.b, x.distance) < std::tie(y.a, y.b, y.distance);
  });
  for (std::size_t i = 0; i < points.size(); ++i)
    if (i == 0 || points[i].a != points[i - 1].a || points[i].b != points[i - 1].b)
      out.push_back({{points[i].a->collider, points[i].b->collider}, points[i].distance});
}

// Drag as 1 / (1 + drag * dt) per step, and angular accelerations owed to this step.
void applyDrag(BodyRecord& b, btScalar dt) {
  const RigidBody& c = *b.component;
  btRigidBody& body = *b.body;
  const float drag = std::max(c.drag(), 0.f), angularDrag = std::max(c.angularDrag(), 0.f);
  btVector3 w =
      body.getAngularVelocity() + toBullet(b.angularAcceleration) * dt * body.getAngularFactor();
  b.angularAcceleration = {};
  body.setLinearVelocity(body.getLinearVelocity() / (1 + drag * dt));
  body.setAngularVelocity(w / (1 + angularDrag * dt));
}

}  // namespace

void BulletScene::step(double dt, StepContacts& out) {
  State& s = *state_;
  sync();
  const auto h = static_cast<btScalar>(dt);
  for (auto& b : s.bodies) {
    b->steppedActive = b->body->isActive();
    if (b->component->isKinematic() || !b->steppedActive) continue;
    applyDrag(*b, h);
    // The broad phase moves a box it has not heard of for a pass into its tree of still
    // things (an allocation each way), and a step runs two passes; the trigger volumes of a
    // moving body are placed once a step, so they are named here too.
    for (ColliderRecord* c : b->members)
      if (c->trigger) s.world.updateSingleAabb(c->object.get());
  }

  s.world.stepSimulation(h, 0, h);

  for (auto& record : s.bodies) {
    BodyRecord& b = *record;
    const bool moved =
        b.component->isKinematic() ? b.movePosition || b.moveRotation : b.body->isActive();
    if (moved) {
      const btTransform frame = b.objectFrame();
      b.component->object().transform().setPositionAndRotation(fromBullet(frame.getOrigin()),
                                                               fromBullet(frame.getRotation()));
      b.movePosition.reset();
      b.moveRotation.reset();
      recordWritten(b);
    }
    // A body that slept through the step, or a kinematic one not moved, is where it was,
    // broad-phase box and all.
    if (!moved && (b.component->isKinematic() || !b.steppedActive)) continue;
    s.world.updateSingleAabb(b.body.get());
    placeMovingTriggers(s, b);
  }
  // Writing the bodies back moved only what their records already hold (their solids keep
  // their local poses, their trigger volumes were just placed): the colliders' pass stays
  // current.
  if (s.objects) s.objects->clearMovedWatched();
  // The broad phase sees where everything ended up, so the overlap tests are on time.
  s.world.computeOverlappingPairs();
  collectOverlaps(s, out.overlaps);
  collectTouches(s, out.touches);
}

}  // namespace cradle
