#pragma once
// Tweens of an object's local rotation, in game time.
//
//   Tween::rotateLocal(door, {0, -90, 0}, 1.0, 0.4);
//
// After `delay` seconds the rotation turns from wherever it is then to the target along
// the shortest arc, at a constant angular rate, reaching the target exactly `duration`
// seconds later. A new tween on the same object replaces the running one (the new one
// starts from the rotation it finds). Time is game time from the call: nothing moves at
// time scale 0. The tween lives on the object as a Tween component and applies while the
// object is active; an object activated late jumps to where the tween is by then.

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace cradle {

class ComponentType;

class Tween final : public Script<Tween> {
 public:
  static const ComponentType& staticType();

  // Negative or non-finite times are logged and read as 0. Returns the tween.
  static Tween& rotateLocal(GameObject& object, Vec3 targetEuler, double duration,
                            double delay = 0);

  bool running() const { return running_; }

  void update() override;

 private:
  void start(Quat target, double duration, double delay);

  Quat from_;
  Quat to_;
  double startedAt_ = 0;  // game time of the call
  double delay_ = 0;
  double duration_ = 0;
  bool running_ = false;
  bool turning_ = false;  // past the delay: from_ is captured
};

}  // namespace cradle
