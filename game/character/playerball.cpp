/*
 * Keeps the body kinematic while held and releases it with a force on a pointer press. Both
 * update() and fixedUpdate() record presses, but only fixedUpdate() acts on them, so the throw
 * happens in a physics step. Reference and body are looked up on each use, and a missing one skips
 * the work.
 */
#include "game/character/playerball.h"

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"

namespace cradle {

const ComponentType& playerball::staticType() {
  using C = playerball;
  static const ComponentType type = describe<C>("playerball")
                                        .field("daiper", &C::daiper_)
                                        .field("playercamera", &C::playercamera_)
                                        .field("ballThrowingForce", &C::ballThrowingForce_)
                                        .field("holdingBall", &C::holdingBall_)
                                        .build();
  return type;
}

RigidBody* playerball::diaperBody() const {
  GameObject* diaper = daiper_.get();
  return diaper ? diaper->getComponent<RigidBody>() : nullptr;
}

void playerball::onStart() {
  if (!playercamera_)
    context().log().error("playerball on '" + object().path() +
                          "': no playercamera set, the diaper cannot be thrown");
  RigidBody* body = diaperBody();
  if (!body) {
    context().log().error("playerball on '" + object().path() +
                          "': daiper is missing or has no RigidBody");
    return;
  }
  // Gravity stays off until the throw turns it on.
  body->setUseGravity(false);
}

// A frame may run several physics steps or none; the press is kept once per frame and taken
// by the next step, so one click gives one push.
void playerball::notePress() {
  const long long frame = context().clock().frame();
  // The frame check matters once a step has taken the press: the button still reads as down in
  // that frame, and the other caller would otherwise record it again.
  if (!context().input().pointerButtonDown(0) || pressFrame_ == frame) return;
  pressPending_ = true;
  pressFrame_ = frame;
}

void playerball::update() {
  notePress();
}

void playerball::fixedUpdate() {
  // Lets a step that runs before this frame's update() see the press without waiting.
  notePress();
  const bool pressed = pressPending_;
  // Cleared before the checks below, so a press made while something is missing is not acted on
  // later.
  pressPending_ = false;

  RigidBody* body = diaperBody();
  if (!body) return;
  if (holdingBall_) body->setKinematic(true);
  GameObject* camera = playercamera_.get();
  if (!pressed || !camera) return;
  // Must precede the force, which a kinematic body would not respond to.
  body->setKinematic(false);
  holdingBall_ = false;
  body->setUseGravity(true);
  body->addForce(camera->transform().forward() * ballThrowingForce_);
}

}  // namespace cradle
