// One simulation step and what it leaves overlapping or touching.

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletState.h"

namespace cradle {

namespace {

// The colliders an exact narrow-phase test finds overlapping one trigger volume.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  explicit OverlapCollector(const btCollisionObject& trigger) : trigger_(trigger) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int indexA, const btCollisionObjectWrapper* b, int,
                           int indexB) override {
    if (point.getDistance() > 0) return 0;
    const bool aIsTrigger = a->getCollisionObject() == &trigger_;
    const btCollisionObjectWrapper* other = aIsTrigger ? b : a;
    ColliderRecord* found =
        colliderOfShape(other->getCollisionShape(), aIsTrigger ? indexB : indexA);
    if (found && std::find(hits.begin(), hits.end(), found) == hits.end()) hits.push_back(found);
    return 0;
  }

  std::vector<ColliderRecord*> hits;

 private:
  const btCollisionObject& trigger_;
};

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

void collectOverlaps(BulletScene::State& s, std::vector<ColliderPair>& out) {
  for (auto& record : s.colliders) {
    ColliderRecord& t = *record;
    if (!t.trigger || !t.object) continue;
    auto* ghost = btGhostObject::upcast(t.object.get());
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject* other = ghost->getOverlappingObject(i);
      if (const ColliderRecord* o = recordOfObject(other)) {
        if (!pairsAsTrigger(t, *o)) continue;
      } else if (static_cast<BodyRecord*>(other->getUserPointer()) == t.body) {
        continue;
      }
      OverlapCollector collector(*ghost);
      s.world.contactPairTest(ghost, other, collector);
      for (ColliderRecord* o : collector.hits)
        if (pairsAsTrigger(t, *o)) out.push_back({t.collider, o->collider});
    }
  }
}

void collectTouches(BulletScene::State& s, std::vector<SolidContact>& out) {
  std::map<std::pair<const ColliderRecord*, const ColliderRecord*>, float> closest;
  for (int i = 0; i < s.dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = s.dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      const ColliderRecord* a = colliderAt(m->getBody0(), p.m_index0);
      const ColliderRecord* b = colliderAt(m->getBody1(), p.m_index1);
      if (!a || !b || a->trigger || b->trigger) continue;
      auto [it, fresh] = closest.try_emplace({a, b}, p.getDistance());
      if (!fresh) it->second = std::min(it->second, p.getDistance());
    }
  }
  for (const auto& [pair, distance] : closest)
    out.push_back({{pair.first->collider, pair.second->collider}, distance});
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
    if (!b->component->isKinematic() && b->steppedActive) applyDrag(*b, h);
  }

  s.world.stepSimulation(h, 0, h);

  for (auto& record : s.bodies) {
    BodyRecord& b = *record;
    const bool moved =
        b.component->isKinematic() ? b.movePosition || b.moveRotation : b.body->isActive();
    if (moved) {
      const btTransform frame = b.objectFrame();
      Transform& t = b.component->object().transform();
      t.setPosition(fromBullet(frame.getOrigin()));
      t.setRotation(fromBullet(frame.getRotation()));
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
  // The broad phase sees where everything ended up, so the overlap tests are on time.
  s.world.computeOverlappingPairs();
  collectOverlaps(s, out.overlaps);
  collectTouches(s, out.touches);
}

}  // namespace cradle
