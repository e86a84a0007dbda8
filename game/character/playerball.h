#pragma once
// Holds the diaper still until the primary pointer button is pressed, then throws it along
// the camera's forward direction.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class RigidBody;

class playerball final : public Script<playerball> {
 public:
  static const ComponentType& staticType();

  bool holdingBall() const { return holdingBall_; }

  void onStart() override;
  void update() override;
  void fixedUpdate() override;

 private:
  RigidBody* diaperBody() const;
  void notePress();

  ObjectRef daiper_;
  ObjectRef playercamera_;
  float ballThrowingForce_ = 500;
  bool holdingBall_ = true;
  // A press of the primary button, kept until a physics step takes it.
  bool pressPending_ = false;
  long long pressFrame_ = -1;  // the frame whose press was already kept
};

}  // namespace cradle
