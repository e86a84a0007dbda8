#pragma once
// Bullet's narrow phase for a capsule against a box, exact (CapsuleBoxContacts.h) instead of
// the general convex solver: the contacts the mother's capsule keeps with floors, walls and
// furniture are most of a step's collision work. A dispatcher picks it for every capsule-box
// pair, a compound's capsule child included, once it is registered with it.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace cradle {

class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  // `swapped`: the box is body 0 of the pair.
  CapsuleBoxAlgorithm(btPersistentManifold* manifold,
                      const btCollisionAlgorithmConstructionInfo& ci,
                      const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                      bool swapped);
  ~CapsuleBoxAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                        btManifoldResult* out) override;
  // Continuous collision is the world's own (swept spheres), never the algorithm's.
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

 private:
  btPersistentManifold* manifold_;
  bool ownManifold_ = false;
  bool swapped_;
};

// The algorithm's makers for both orders of a pair; they must outlive the dispatcher's use.
struct CapsuleBoxCreateFuncs {
  CapsuleBoxCreateFuncs();
  void registerWith(btCollisionDispatcher& dispatcher);
  CapsuleBoxAlgorithm::CreateFunc capsuleFirst, boxFirst;
};

}  // namespace cradle
