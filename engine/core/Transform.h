#pragma once
// Position, rotation and scale of an object, local to its parent; world values are derived
// through the parent chain.

#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace cradle {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) { assignRotation(q.normalized()); }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { assignRotation(Quat::euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  // Both at once: one change of the subtree instead of two.
  void setPositionAndRotation(Vec3 position, Quat rotation);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // While watched, grows with every change of this transform's world values: its own edits,
  // an ancestor's, a new parent. A cache of world values (the physics) compares this one
  // number. An object with nothing watched in its subtree counts only its own edits: a move
  // skips the parts of the subtree with nothing watched in them.
  std::uint64_t version() const { return version_; }
  // Marks this transform and the watched part of its subtree changed.
  void touch();
  // While watched (a count: several systems or components may watch one object), a change of
  // this transform's world values puts its object on its world's list (World::movedWatched).
  void watch();
  void unwatch();

 private:
  friend class World;

  const Transform* parent() const;
  // The local values that put this transform at a world position or rotation.
  Vec3 localPositionFor(Vec3 world) const;
  Quat localRotationFor(Quat world) const;
  void assignRotation(Quat q);
  // The world moves an object's watches from its old ancestors to its new ones.
  void leaveAncestors() { countWatchesAbove(-watchedHere_); }
  void joinAncestors() { countWatchesAbove(watchedHere_); }
  void countWatchesAbove(int delta);
  void list();

  GameObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  std::uint64_t version_ = 0;
  int watchers_ = 0;     // of this object
  int watchedHere_ = 0;  // in this object's subtree, its own included
  bool listed_ = false;  // on the world's list of moved watched objects
};

}  // namespace cradle
