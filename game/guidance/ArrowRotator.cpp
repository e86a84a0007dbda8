/*
 * Turns an object each frame towards the goal that suits the stored level. onStart fills the point
 * references by tag and, on some levels, switches on a starting marker that takes priority through
 * stepTrigger. Each update then asks target for a goal and passes it to faceTowards; a null goal
 * leaves the rotation as it was.
 */
#include "game/guidance/ArrowRotator.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/guidance/LookRotation.h"

namespace cradle {

namespace {

// On these levels onStart shows stepPoint and sets stepTrigger, so the arrow begins at the marker.
constexpr int kStepPointLevels[] = {1, 6, 7, 12};

// The levels whose arrow follows a list of task points (indices: point = 0 .. point5 = 5).
struct PointList {
  std::span<const int> levels;
  int length;  // the list is point .. point(length - 1)
};

constexpr int kThreePointLevels[] = {15, 17, 21, 22, 23, 24};
constexpr int kLevel18[] = {18};
constexpr int kLevel19[] = {19};
constexpr int kLevel20[] = {20};

// The level sets do not overlap, so the order of entries does not matter. No length may exceed the
// six tags in kPointTags, because taskPoint indexes by it.
constexpr std::array kPointLists{
    PointList{kThreePointLevels, 3},
    PointList{kLevel18, 4},
    PointList{kLevel19, 6},
    PointList{kLevel20, 2},
};

// The position here is the point index; the arrays in taskPoint and onStart must keep the same
// order.
constexpr std::array<std::string_view, 6> kPointTags{tag::kPoint,  tag::kPoint1, tag::kPoint2,
                                                     tag::kPoint3, tag::kPoint4, tag::kPoint5};

bool contains(std::span<const int> levels, int level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

const PointList* listFor(int level) {
  for (const PointList& list : kPointLists)
    if (contains(list.levels, level)) return &list;
  return nullptr;
}

}  // namespace

const ComponentType& ArrowRotator::staticType() {
  static const ComponentType type = describe<ArrowRotator>("ArrowRotator")
                                        .field("point", &ArrowRotator::point)
                                        .field("FPoint", &ArrowRotator::FPoint)
                                        .field("stepPoint", &ArrowRotator::stepPoint)
                                        .field("point1", &ArrowRotator::point1)
                                        .field("point2", &ArrowRotator::point2)
                                        .field("point3", &ArrowRotator::point3)
                                        .field("point4", &ArrowRotator::point4)
                                        .field("point5", &ArrowRotator::point5)
                                        .field("stepTrigger", &ArrowRotator::stepTrigger)
                                        .build();
  return type;
}

int ArrowRotator::pointListLength(int level) {
  const PointList* list = listFor(level);
  return list ? list->length : 0;
}

std::string_view ArrowRotator::pointTag(int index) {
  // at() throws for an index outside 0 to 5; a negative one becomes a huge size_t and throws too.
  return kPointTags.at(static_cast<size_t>(index));
}

GameObject* ArrowRotator::taskPoint(int index) const {
  const std::array<const ObjectRef*, kPointTags.size()> all{&point,  &point1, &point2,
                                                            &point3, &point4, &point5};
  // Unchecked access: callers must pass 0 to 5, which the lengths in kPointLists guarantee for
  // target.
  return all[static_cast<size_t>(index)]->get();
}

void ArrowRotator::onStart() {
  std::array<ObjectRef*, kPointTags.size()> all{&point,  &point1, &point2,
                                                &point3, &point4, &point5};
  // Replaces any references wired in the scene for these six fields; FPoint and stepPoint keep
  // theirs.
  for (size_t i = 0; i < all.size(); ++i)
    *all[i] = world().findWithTag(kPointTags[i]);
  if (!contains(kStepPointLevels, context().prefs().getInt(prefkey::kLevel))) return;
  if (GameObject* marker = stepPoint.get())
    marker->setActive(true);
  else
    context().log().warning("ArrowRotator: no stepPoint to show on '" + object().path() + "'");
  // Set even if the marker is missing; target then returns null and the arrow holds its rotation.
  stepTrigger = true;
}

// Checks run in order of priority: marker, then the level's list, then the single point. On level
// 18, with point and point1 inactive and point2 active, the loop returns point2. A missing point
// after the first active one goes unnoticed, since the loop has already returned.
GameObject* ArrowRotator::target(int level) {
  if (stepTrigger) return stepPoint.get();
  GameObject* first = point.get();
  if (const PointList* list = listFor(level)) {
    if (!first) return nullptr;
    for (int i = 0; i < list->length; ++i) {
      GameObject* candidate = taskPoint(i);
      if (!candidate) return nullptr;  // a hole in the list: keep the last orientation
      if (candidate->activeSelf()) return candidate;
    }
    // Every point of the list is inactive, so only the final point remains.
    return FPoint.get();
  }
  // Levels without a list follow only the first point and fall back to FPoint when it is inactive
  // or missing.
  if (first && first->activeSelf()) {
    context().log().info("Point is Active");
    return first;
  }
  if (first) context().log().info("Point not Active");
  return FPoint.get();
}

void ArrowRotator::update() {
  if (GameObject* goal = target(level_.get(context().prefs()))) faceTowards(*goal);
}

void ArrowRotator::faceTowards(const GameObject& goal) {
  Transform& own = object().transform();
  // No rotation comes back when the goal is practically at the arrow's own position, so the old
  // one stays.
  if (auto rotation = lookRotation(goal.transform().position() - own.position()))
    own.setRotation(*rotation);
}

}  // namespace cradle
