/*
 * Turns an object's local rotation to a target over game time. rotateLocal finds or adds the
 * component and passes checked times to start, which only records the request; update then does
 * the turning, frame by frame. The starting rotation is taken in the first update past the delay,
 * so whatever moves the object during the delay is respected.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace cradle {

namespace {

// Summed frame times land a hair short of the end; the end pose must still be exact.
constexpr double kTimeTolerance = 1e-9;

// Weights each end by the sine of its share of the angle between them. For a right-angle turn the
// quaternions lie 45 degrees apart, so t = 0.5 gives both the weight sin 22.5 / sin 45, about
// 0.541.
Quat slerp(Quat a, Quat b, double t) {
  double cosine = double(a.w) * b.w + double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
  // q and -q are the same rotation; flipping one takes the shorter way round.
  if (cosine < 0) {
    b = {-b.w, -b.x, -b.y, -b.z};
    cosine = -cosine;
  }
  double wa = 1 - t, wb = t;
  // Nearly equal rotations keep the linear weights: the sine would be close to zero as a divisor,
  // and a cosine rounded above 1 would make acos return NaN.
  if (cosine < 0.9999995) {
    const double angle = std::acos(cosine);
    const double sine = std::sin(angle);
    wa = std::sin((1 - t) * angle) / sine;
    wb = std::sin(t * angle) / sine;
  }
  auto mix = [&](float p, float q) { return static_cast<float>(wa * p + wb * q); };
  return Quat{mix(a.w, b.w), mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z)}.normalized();
}

double checkedTime(Context& context, const GameObject& object, const char* what, double value) {
  if (std::isfinite(value) && value >= 0) return value;
  context.log().error("tween on '" + object.path() + "': " + what + " " + std::to_string(value) +
                      " is not a number of seconds >= 0; using 0");
  return 0;
}

}  // namespace

const ComponentType& Tween::staticType() {
  static const ComponentType type = describe<Tween>("Tween").build();
  return type;
}

Tween& Tween::rotateLocal(GameObject& object, Vec3 targetEuler, double duration, double delay) {
  Tween* tween = object.getComponent<Tween>();
  if (!tween) tween = object.addComponent<Tween>();
  Context& context = object.world().context();
  tween->start(Quat::euler(targetEuler), checkedTime(context, object, "duration", duration),
               checkedTime(context, object, "delay", delay));
  return *tween;
}

void Tween::start(Quat target, double duration, double delay) {
  to_ = target;
  duration_ = duration;
  delay_ = delay;
  startedAt_ = context().clock().gameTime();
  running_ = true;
  // Makes a restarted tween capture from_ again instead of jumping back to the old start.
  turning_ = false;
}

void Tween::update() {
  if (!running_) return;
  Transform& transform = object().transform();
  const double elapsed = context().clock().gameTime() - startedAt_ - delay_;
  if (elapsed + kTimeTolerance < 0) return;
  if (!turning_) {
    from_ = transform.localRotation();
    turning_ = true;
  }
  // Must come before the division below: a duration of 0 always ends here.
  if (elapsed + kTimeTolerance >= duration_) {
    transform.setLocalRotation(to_);
    running_ = false;
    return;
  }
  // Within the tolerance elapsed can be slightly negative; the max holds the fraction at 0.
  transform.setLocalRotation(slerp(from_, to_, std::max(0.0, elapsed) / duration_));
}

}  // namespace cradle
