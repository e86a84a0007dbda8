#pragma once
// The milk dispenser: a clean feeder carried into its trigger volume is filled while the
// mother stands still for 3 s, and the first use advances the level's task chain.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class Context;
class MilkDispanser;
class RigidbodyFirstPersonController;

struct MilkDispanserInstance {
  Ref<MilkDispanser> instance;
};

class MilkDispanser final : public Script<MilkDispanser> {
 public:
  static const ComponentType& staticType();
  // The dispenser of the current scene (set when it starts), or nullptr.
  static MilkDispanser* instance(Context& context);

  // True once the dispenser has been used; the pick points clear it to re-arm it.
  bool onetime() const { return onetime_; }
  void setOnetime(bool spent) { onetime_ = spent; }
  bool advancing() const { return oneTime_; }
  bool blocked() const { return secondTime_; }

  void onStart() override;
  void onTriggerEnter(Collider& other) override;

  // Steps of the filling, run as delayed calls by name.
  void animationTime();
  void milkparticless();
  void openfeeder();
  void feed();
  void feed1();
  void ControlChangeLevel1919();

 private:
  Routine advanceChain();
  Routine release();
  void pickupGesture();
  void setAnimatorSpeed(double speed);

  Ref<RigidbodyFirstPersonController> body_;
  bool onetime_ = false;
  ObjectRef player_;
  ObjectRef cookingWaitPanel_;
  ObjectRef foodMakeBar_;
  ObjectRef milkparticles_;
  ObjectRef openfeder_;
  bool oneTime_ = false;
  bool secondTime_ = false;
};

}  // namespace cradle
