/*
 * Runs once per frame in lateUpdate: looks the target up again, feeds the frame's first touch to
 * the swipe state, then places the camera. The two halves meet only in MyValue_: a finished swipe
 * changes that goal by a quarter turn at once, and follow() eases the yaw towards it over later
 * frames. onStart must have sized the swipe arrays before a touch is handled, because detectSwipe
 * writes element 0 unchecked. While no target is found, neither touches nor placement are
 * processed.
 */
#include "game/character/FollowCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/character/ViewAngles.h"

namespace cradle {

const ComponentType& FollowCamera::staticType() {
  using C = FollowCamera;
  static const ComponentType type = describe<C>("FollowCamera")
                                        .field("distance", &C::distance_)
                                        .field("height", &C::height_)
                                        .field("heightDamping", &C::heightDamping_)
                                        .field("rotationDamping", &C::rotationDamping_)
                                        .field("MyValue", &C::MyValue_)
                                        .field("maxTouchesCount", &C::maxTouchesCount_)
                                        .field("maxSwipeTime", &C::maxSwipeTime_)
                                        .field("minSwipeDist", &C::minSwipeDist_)
                                        .build();
  return type;
}

void FollowCamera::onEnable() {
  findTarget();
}

void FollowCamera::onStart() {
  // Element 0 carries the one swipe in progress, so there is always at least one.
  if (maxTouchesCount_ < 1)
    context().log().error("FollowCamera on '" + object().path() + "': maxTouchesCount " +
                          std::to_string(maxTouchesCount_) + " is below 1, using 1");
  const size_t count = static_cast<size_t>(std::max(maxTouchesCount_, 1));
  isSwipe_.assign(count, 0);
  Swipe_.assign(count, 0);
  fingerStartTime_.assign(count, 0.f);
  fingerStartPos_.assign(count, Vec3{});
}

void FollowCamera::findTarget() {
  target_ = world().findWithTag("Player");
}

void FollowCamera::lateUpdate() {
  findTarget();
  if (!target_) return;
  // One swipe at a time, carried by the oldest finger; looking at it once per frame keeps
  // a second resting finger from counting the same swipe twice.
  const auto& touches = context().input().touches();
  if (!touches.empty()) detectSwipe(touches.front());
  follow(static_cast<float>(context().clock().deltaTime()));
}

void FollowCamera::detectSwipe(const Touch& touch) {
  const float now = static_cast<float>(context().clock().gameTime());
  switch (touch.phase) {
    case TouchPhase::Began:
      isSwipe_[0] = 1;
      fingerStartTime_[0] = now;
      fingerStartPos_[0] = {touch.x, touch.y, 0};
      // The start point and time belong to this finger alone. If another finger later heads the
      // touch list, its end must not be measured against them.
      myTouch_ = touch.id;
      break;
    case TouchPhase::Cancelled:
      isSwipe_[0] = 0;
      break;
    case TouchPhase::Ended: {
      const Vec3 delta = Vec3{touch.x, touch.y, 0} - fingerStartPos_[0];
      const bool swiped = isSwipe_[0] && now - fingerStartTime_[0] < maxSwipeTime_ &&
                          delta.length() > minSwipeDist_ && touch.id == myTouch_;
      // Length alone is not enough: a drag of (80, 80) is about 113 long, over the default 100,
      // yet is dropped because it is not more sideways than vertical.
      if (!swiped || std::abs(delta.x) <= std::abs(delta.y)) break;
      // The goal is not wrapped, which is harmless to the easing: lerpAngle treats 450 and 90 as
      // the same direction.
      MyValue_ += delta.x > 0 ? kSwipeTurn : -kSwipeTurn;
      Swipe_[0] = 1;
      break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      break;
  }
}

void FollowCamera::follow(float dt) {
  Transform& camera = object().transform();
  const Vec3 targetPosition = target_->transform().position();
  const Vec3 here = camera.position();
  // The damping is a rate per second: at 3 and a 0.02 s frame, 0.06 of the gap closes, so a 90
  // degree gap shrinks by 5.4 degrees.
  const float yaw = view::lerpAngle(camera.eulerAngles().y, MyValue_, rotationDamping_ * dt);
  const float y = view::lerp(here.y, targetPosition.y + height_, heightDamping_ * dt);

  // The target's own rotation plays no part: the yaw follows MyValue alone.
  Vec3 placed = targetPosition - Quat::angleAxis(yaw, {0, 1, 0}) * Vec3{0, 0, 1} * distance_;
  // Only the height lags behind the target; x and z keep the full distance at once.
  placed.y = y;
  camera.setPosition(placed);
  // Must follow setPosition, since lookAt aims from the transform's current position.
  view::lookAt(camera, targetPosition);
}

}  // namespace cradle
