#pragma once
// A state-machine animator. The state is data (a name and a time into it) that the windowed
// client may show as a pose; there is no skeleton here.
//
// Scene component: {"type": "Animator", "controller": "Mother", "speed": 1, "enabled": true}
// "controller" names the asset file animators/Mother.json:
//
//   {
//     "states": [
//       {"name": "Idle", "length": 2.0, "loop": true},
//       {"name": "Pickup", "length": 0.8, "next": "Idle",
//        "events": [{"time": 0.3, "op": "Hand.Grab", "arg": "3"}]},
//       {"name": "Walk", "length": 1.0, "loop": true}
//     ],
//     "start": "Idle",
//     "integers": {"Estado": 0},
//     "transitions": [
//       {"from": "Idle", "trigger": "pickup", "to": "Pickup"},
//       {"integer": "Estado", "equals": 1, "to": "Walk"}
//     ]
//   }
//
// states: name, length (seconds, >= 0; > 0 when looping), loop (default false), next (the
//   state entered when a non-looping pass ends; without it the state holds its last pose),
//   events (time in seconds into the state, 0..length; "Type.operation" of a script on the
//   animator's object; optional string argument). "start" defaults to the first state.
// transitions: "from" a state, or from any state when left out; a "trigger", an "integer"
//   with the value it "equals", or both. The triggers are the ones the transitions name.
//
// Rules:
// - Time advances in update() by game frame time x speed: it stops at time scale 0, while
//   the component is disabled and while its object is inactive.
// - Transitions are checked in file order when a trigger or integer is set (if the animator
//   is active and enabled), at every update and whenever a pass ends; one is taken per
//   check. A trigger stays set until a transition uses it or resetTrigger clears it. A
//   transition without a trigger is not taken into the state that is already playing.
// - An event runs once per pass, in the update in which the state's time reaches its time
//   (an event at 0 when the state is entered is due on the next update). Event operations
//   are resolved when the controller is set: put the scripts on the object first.
// - One update runs at most 64 passes; the rest of its time is dropped.
// - Setting a controller starts its "start" state with its integers at their initial
//   values, no trigger set; the speed stays.
//
// Trace event "anim" {path, op, name, value} for changes made through this API (the
// controller named in the scene file is not traced):
//   op "play"       name = value = the state
//   op "trigger"    name = value = the trigger (resetTrigger is not traced)
//   op "int"        name = the integer, value = its new value (only when it changes)
//   op "speed"      name = "speed", value = the new speed (only when it changes)
//   op "controller" name = value = the controller (only when it changes)

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Trace.h"

namespace cradle {

class ComponentType;
struct OpInfo;

class Animator final : public Script<Animator> {
 public:
  static const ComponentType& staticType();

  // The controller of the asset folder; on failure the current one stays (error logged).
  bool setController(std::string_view name);
  // A controller built in code; null is refused.
  bool useController(std::shared_ptr<const AnimatorController> controller);
  // Empty without a controller.
  const std::string& controllerName() const;

  // Unknown names are logged as errors and change nothing (false).
  bool play(std::string_view state);
  bool setTrigger(std::string_view trigger);
  void resetTrigger(std::string_view trigger);
  bool setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;  // 0 when unknown
  double speed() const { return speed_; }
  // Finite and >= 0; anything else is logged and ignored.
  void setSpeed(double speed);

  // Empty without a controller.
  const std::string& stateName() const;
  // Seconds into the current pass, and that as a fraction of the state's length (0..1).
  double stateTime() const { return time_; }
  double normalizedTime() const;

  void onCreate() override;
  void update() override;

 private:
  struct BoundEvent {
    Ref<Component> target;
    const OpInfo* op = nullptr;  // nullptr: not resolved (reported when bound)
  };

  void apply(std::shared_ptr<const AnimatorController> controller);
  void bindEvents();
  void enter(int state);
  bool checkTransitions();
  void advance(double dt);
  bool fireDue(const AnimatorController& controller);
  void emit(const char* op, std::string name, TraceValue value);
  std::string describeSelf() const;
  void setSpeedOp(float speed) { setSpeed(speed); }

  std::string controllerField_;
  double speed_ = 1;
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<std::vector<BoundEvent>> bound_;  // per state, per event
  std::vector<char> triggers_;                  // set or not, per trigger
  std::vector<int> integers_;
  int state_ = -1;
  double time_ = 0;
  size_t nextEvent_ = 0;
  unsigned long long generation_ = 0;  // bumped on every state entry and controller change
};

}  // namespace cradle
