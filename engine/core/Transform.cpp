/*
 * Stores only local values and works out world values by walking the parent chain on each read. A
 * setter that really changes something calls touch(), which raises the version, lists the object
 * if it is watched, and goes down into children whose subtree holds a watch. The watch counts kept
 * on each ancestor are what let that descent skip whole branches.
 */
#include "engine/core/Transform.h"

#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace cradle {

namespace {
// Bit for bit, so -0 still replaces 0 and a NaN counts as a change.
template <class T>
bool same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A zero divisor counts as 1, so a flattened axis gives a finite result: (6, 4, 2) by (2, 0, 1) is
// (3, 4, 2).
Vec3 divide(Vec3 a, Vec3 b) {
  auto safe = [](float v) { return v == 0 ? 1.f : v; };
  return {a.x / safe(b.x), a.y / safe(b.y), a.z / safe(b.z)};
}
}  // namespace

void Transform::touch() {
  ++version_;
  if (watchers_ > 0 && !listed_) list();
  for (const auto& child : owner_.children())
    if (child->transform().watchedHere_ > 0) child->transform().touch();
}

void Transform::watch() {
  ++watchers_;
  ++watchedHere_;
  countWatchesAbove(1);
}

void Transform::unwatch() {
  --watchers_;
  --watchedHere_;
  countWatchesAbove(-1);
  if (watchers_ == 0 && listed_) {  // the object may be on its way out
    // The world's list holds bare pointers, so an entry must not outlive its object.
    std::erase(owner_.world().movedWatched_, &owner_);
    listed_ = false;
  }
}

void Transform::list() {
  listed_ = true;
  owner_.world().movedWatched_.push_back(&owner_);
}

// Keeps each ancestor's subtree count right. When an object with three watches in its subtree is
// reparented, the old chain gets -3 and the new one +3.
void Transform::countWatchesAbove(int delta) {
  if (delta == 0) return;
  for (GameObject* p = owner_.parent(); p; p = p->parent())
    p->transform().watchedHere_ += delta;
}

// Writing an equal value is no change: the physics need not look at the object again.
void Transform::setLocalPosition(Vec3 p) {
  if (same(p, localPosition_)) return;
  localPosition_ = p;
  touch();
}

void Transform::assignRotation(Quat q) {
  if (same(q, localRotation_)) return;
  localRotation_ = q;
  touch();
}

void Transform::setLocalScale(Vec3 s) {
  if (same(s, localScale_)) return;
  localScale_ = s;
  touch();
}

const Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  // Scale, then rotation, then offset. Unrotated, with scale 2 and position (5, 0, 0), the local
  // point (1, 0, 0) becomes (7, 0, 0).
  Vec3 inParent = localRotation_ * scale(localScale_, local) + localPosition_;
  const Transform* p = parent();
  return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Transform* p = parent();
  // The ancestors are undone first, from the root down, then this transform's own steps in reverse
  // order.
  Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
  return divide(localRotation_.inverse() * (inParent - localPosition_), localScale_);
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  // The local position is already in the parent's space, so this transform's own rotation and
  // scale play no part.
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

Vec3 Transform::localPositionFor(Vec3 world) const {
  const Transform* p = parent();
  return p ? p->inverseTransformPoint(world) : world;
}

void Transform::setPosition(Vec3 world) {
  setLocalPosition(localPositionFor(world));
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

Quat Transform::localRotationFor(Quat world) const {
  const Transform* p = parent();
  return (p ? p->rotation().inverse() * world : world).normalized();
}

void Transform::setRotation(Quat world) {
  assignRotation(localRotationFor(world));
}

void Transform::setPositionAndRotation(Vec3 position, Quat rotation) {
  const Vec3 local = localPositionFor(position);
  const Quat localRotation = localRotationFor(rotation);
  // Compared before the fields are overwritten; both new values depend only on the parent chain,
  // not on each other.
  const bool changed = !same(local, localPosition_) || !same(localRotation, localRotation_);
  localPosition_ = local;
  localRotation_ = localRotation;
  if (changed) touch();
}

// A product per axis that leaves rotation out: a parent scale of (2, 1, 1) and a local one of (3,
// 1, 1) give (6, 1, 1).
Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? scale(p->lossyScale(), localScale_) : localScale_;
}

}  // namespace cradle
