#pragma once
// A camera that follows the mother (tag "Player") from behind and above, easing its yaw
// towards a wanted yaw that a sideways swipe turns by 90 degrees.

#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace cradle {

struct Touch;

class FollowCamera final : public Script<FollowCamera> {
 public:
  static constexpr float kSwipeTurn = 90;  // degrees per sideways swipe

  static const ComponentType& staticType();

  float MyValue() const { return MyValue_; }

  void onEnable() override;
  void onStart() override;
  void lateUpdate() override;

 private:
  void findTarget();
  void detectSwipe(const Touch& touch);
  void follow(float dt);

  ObjectRef target_;
  float distance_ = 10;
  float height_ = 5;
  float heightDamping_ = 2;
  float rotationDamping_ = 3;
  float MyValue_ = 0;
  int maxTouchesCount_ = 2;
  // Per-touch swipe state; only the first element is used (one swipe at a time).
  std::vector<char> isSwipe_;
  std::vector<char> Swipe_;
  std::vector<float> fingerStartTime_;
  float maxSwipeTime_ = 5;
  float minSwipeDist_ = 100;
  std::vector<Vec3> fingerStartPos_;
  int myTouch_ = -1;  // finger id of the touch that began the swipe
};

}  // namespace cradle
