/*
 * Turns a capsule-box pair from Bullet's dispatcher into contact points in a persistent manifold.
 * A create function, one for each order of the pair, builds the algorithm and tells it which body
 * is the box. Each processing pass then expresses the capsule's segment in the box's frame, has
 * capsuleBoxContacts find up to two contacts there, and hands them back in world space. The
 * manifold outlives a pass, so contacts persist between steps until they are refreshed away.
 */
#include "engine/physics/bullet/CapsuleBoxAlgorithm.h"

#include <new>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/CapsuleBoxContacts.h"

namespace cradle {

// The dispatcher hands out room for algorithms from a pool sized for its own largest one.
static_assert(sizeof(CapsuleBoxAlgorithm) <= sizeof(btConvexConvexAlgorithm));

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(btPersistentManifold* manifold,
                                         const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1, bool swapped)
    : btActivatingCollisionAlgorithm(ci, body0, body1), manifold_(manifold), swapped_(swapped) {}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
  // A manifold passed in at construction belongs to whoever made it; only one obtained in
  // processCollision goes back to the dispatcher.
  if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo&, btManifoldResult* out) {
  const btCollisionObjectWrapper* capsuleSide = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* boxSide = swapped_ ? body0 : body1;
  // The manifold holds the capsule first, its normals on the box, whichever order the pair
  // came in; the result swaps them as it needs.
  if (!manifold_) {
    manifold_ = m_dispatcher->getNewManifold(capsuleSide->getCollisionObject(),
                                             boxSide->getCollisionObject());
    ownManifold_ = true;
  }
  out->setPersistentManifold(manifold_);

  const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleSide->getCollisionShape());
  const auto& box = static_cast<const btBoxShape&>(*boxSide->getCollisionShape());
  const btTransform& boxPose = boxSide->getWorldTransform();
  // Takes capsule coordinates straight to box coordinates, where the box is axis-aligned and
  // centred on the origin.
  const btTransform inBox = boxPose.inverseTimes(capsuleSide->getWorldTransform());
  btVector3 half(0, 0, 0);
  // The half height leaves out the round caps: with up axis 1 and half height 0.5 the segment runs
  // from (0, -0.5, 0) to (0, 0.5, 0), and the radius is passed separately.
  half[capsule.getUpAxis()] = capsule.getHalfHeight();
  // Contacts are wanted before the surfaces meet: with a threshold of 0.02 and no extra query
  // distance, a gap of 0.015 still yields a point.
  const btScalar reach =
      manifold_->getContactBreakingThreshold() + out->m_closestPointDistanceThreshold;
  const CapsuleBoxContacts contacts =
      capsuleBoxContacts(fromBullet(inBox(-half)), fromBullet(inBox(half)), capsule.getRadius(),
                         fromBullet(box.getHalfExtentsWithMargin()), box.getMargin(), reach);
  for (int k = 0; k < contacts.count; ++k) {
    const CapsuleBoxContact& c = contacts.points[k];
    // The normal is a direction, so it is only rotated; the point takes the box's full pose.
    out->addContactPoint(boxPose.getBasis() * toBullet(c.normal), boxPose(toBullet(c.onBox)),
                         c.distance);
  }
  // Drops held points that have drifted apart since earlier passes. A borrowed manifold is left to
  // its owner.
  if (ownManifold_ && manifold_->getNumContacts()) out->refreshContactPoints();
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  // The memory is the dispatcher's, hence placement new: the object must never be passed to
  // delete.
  void* room = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
  return new (room) CapsuleBoxAlgorithm(ci.m_manifold, ci, body0, body1, m_swapped);
}

CapsuleBoxCreateFuncs::CapsuleBoxCreateFuncs() {
  boxFirst.m_swapped = true;
}

void CapsuleBoxCreateFuncs::registerWith(btCollisionDispatcher& dispatcher) {
  // The dispatcher's table keeps these addresses, not copies, so this object must also stay where
  // it is.
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                         &capsuleFirst);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxFirst);
}

}  // namespace cradle
