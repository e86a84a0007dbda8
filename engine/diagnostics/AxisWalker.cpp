/*
 * Steers the object's rigid body from two input axes in each fixed pass and logs trigger contacts;
 * a scene can set the speed.
 */
#include "engine/diagnostics/AxisWalker.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace cradle {

const ComponentType& AxisWalker::staticType() {
  static const ComponentType type =
      describe<AxisWalker>("AxisWalker").field("speed", &AxisWalker::speed_).build();
  return type;
}

void AxisWalker::fixedUpdate() {
  RigidBody* body = object().getComponent<RigidBody>();
  if (!body) return;
  const Input& input = context().input();
  // Starting from the body's own velocity keeps y as it was. The axes are not normalised together:
  // both at 1 with speed 2 give a horizontal speed of about 2.83.
  Vec3 v = body->velocity();
  v.x = input.axis(InputAxis::Horizontal) * speed_;
  v.z = input.axis(InputAxis::Vertical) * speed_;
  body->setVelocity(v);
}

void AxisWalker::onTriggerEnter(Collider& other) {
  context().log().info("entered " + other.object().name());
}

void AxisWalker::onTriggerExit(Collider& other) {
  context().log().info("left " + other.object().name());
}

}  // namespace cradle
