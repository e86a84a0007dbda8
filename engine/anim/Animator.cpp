/*
 * Plays an AnimatorController on one object: it keeps the current state, the time into it, the set
 * triggers and the integer values, and calls script operations as their event times pass. A
 * controller comes in through apply(), which resets those values, binds the events to components
 * and enters the start state. After that, update() first takes a due transition and then moves
 * time on in advance(), which calls fireDue() at each stop. Event code can call back into this
 * object, so enter() bumps generation_ and fireDue() compares it after every call to notice that
 * its view is stale.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ControllerLibrary.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"

namespace cradle {

namespace {

// Bounds the loop in advance(). Two zero-length states that name each other as "next" use up no
// time, so without a limit one update would never return.
constexpr int kMaxPasses = 64;
// Game time is summed frame by frame; this keeps an event at 0.5 s from slipping a frame
// when thirty 1/60 s steps add up to a hair under 0.5.
constexpr double kTimeTolerance = 1e-9;

// The name accessors return references, so the empty answer needs a string that outlives the call.
const std::string kNone;

}  // namespace

// The descriptor is built once, on the first call. The strings are the keys scene files use and
// the operation names events call, as in "Animator.Play", so renaming one breaks existing data.
const ComponentType& Animator::staticType() {
  static const ComponentType type = describe<Animator>("Animator")
                                        .field("controller", &Animator::controllerField_)
                                        .field("speed", &Animator::speed_)
                                        .op("Play", &Animator::play)
                                        .op("SetTrigger", &Animator::setTrigger)
                                        .op("ResetTrigger", &Animator::resetTrigger)
                                        .op("SetSpeed", &Animator::setSpeedOp)
                                        .op("SetController", &Animator::setController)
                                        .build();
  return type;
}

std::string Animator::describeSelf() const {
  return "animator on '" + object().path() + "'" +
         (controller_ ? " (controller '" + controller_->name + "')" : std::string());
}

// Returns before any string is built when tracing is off.
void Animator::emit(const char* op, std::string name, TraceValue value) {
  Trace& trace = context().trace();
  if (!trace.on()) return;
  trace.emit("anim", {{"path", object().path()},
                      {"op", std::string(op)},
                      {"name", std::move(name)},
                      {"value", std::move(value)}});
}

// The speed field arrives straight from scene data, past the check in setSpeed(), so it is checked
// here before update() multiplies by it. An empty controller field is no error: the animator idles
// until it is given one.
void Animator::onCreate() {
  if (!std::isfinite(speed_) || speed_ < 0) {
    context().log().error(describeSelf() + ": speed " + std::to_string(speed_) +
                          " is not a number >= 0; using 1");
    speed_ = 1;
  }
  if (controllerField_.empty()) return;
  if (auto controller = ControllerLibrary::of(context()).get(context(), controllerField_))
    apply(std::move(controller));
  else
    context().log().error(describeSelf() + ": no usable controller '" + controllerField_ + "'");
}

// Asking for the controller already in use succeeds without restarting it. The new one is fetched
// before anything changes, so a failed lookup leaves state, triggers and integers as they were.
bool Animator::setController(std::string_view name) {
  if (controller_ && controller_->name == name) return true;
  auto controller = ControllerLibrary::of(context()).get(context(), name);
  if (!controller) {
    context().log().error(describeSelf() + ": no usable controller '" + std::string(name) +
                          "'; keeping the current one");
    return false;
  }
  apply(std::move(controller));
  emit("controller", std::string(name), std::string(name));
  return true;
}

// Compares pointers, not names, so a different controller that shares the current name is still
// applied and restarts the animator.
bool Animator::useController(std::shared_ptr<const AnimatorController> controller) {
  if (!controller) {
    context().log().error(describeSelf() + ": refused an empty controller");
    return false;
  }
  if (controller == controller_) return true;
  // Copied first, because the pointer is moved away on the next line.
  const std::string name = controller->name;
  apply(std::move(controller));
  emit("controller", name, name);
  return true;
}

const std::string& Animator::controllerName() const {
  return controller_ ? controller_->name : kNone;
}

// controller_ must be set first, since the steps after it read its lists. Triggers and integers
// are sized to match the controller, which lets transitions index them without a bounds check.
void Animator::apply(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  triggers_.assign(controller_->triggers.size(), 0);
  integers_.clear();
  for (const auto& integer : controller_->integers)
    integers_.push_back(integer.initial);
  bindEvents();
  enter(controller_->start);
}

// Resolves "Type.operation" to a component and an operation once, so running an event needs no
// lookup by name. The first live component of that type on the object is taken; one added later is
// not seen until a controller is applied again.
void Animator::bindEvents() {
  bound_.assign(controller_->states.size(), {});
  for (size_t s = 0; s < controller_->states.size(); ++s) {
    const AnimatorState& state = controller_->states[s];
    for (const AnimationEvent& event : state.events) {
      // The entry is added before anything can fail, so bound_[s][i] keeps matching events[i]. A
      // failed one stays without a target, and fireDue() skips it.
      BoundEvent& bound = bound_[s].emplace_back();
      const auto dot = event.op.find('.');
      const std::string typeName = event.op.substr(0, dot), opName = event.op.substr(dot + 1);
      auto fail = [&](const std::string& why) {
        context().log().error(describeSelf() + ": event of state '" + state.name + "' at " +
                              std::to_string(event.time) + " s calls " + event.op + ", but " + why +
                              "; it will not run");
      };
      const auto& components = object().components();
      auto found = std::find_if(components.begin(), components.end(), [&](const auto& c) {
        return !c->destroyed() && c->type().name() == typeName;
      });
      if (found == components.end()) {
        fail("there is no " + typeName + " on '" + object().path() + "'");
        continue;
      }
      bound.op = (*found)->type().op(opName);
      if (!bound.op) {
        fail(typeName + " has no operation '" + opName + "'");
        continue;
      }
      bound.target = found->get();
    }
  }
}

// The counter rises even when the state is entered again from itself, so an event that replays its
// own state is noticed too.
void Animator::enter(int state) {
  state_ = state;
  time_ = 0;
  nextEvent_ = 0;
  ++generation_;
}

bool Animator::play(std::string_view state) {
  const int index = controller_ ? controller_->stateIndex(state) : -1;
  if (index < 0) {
    context().log().error(describeSelf() + ": no state '" + std::string(state) + "' to play");
    return false;
  }
  emit("play", std::string(state), std::string(state));
  enter(index);
  return true;
}

bool Animator::setTrigger(std::string_view trigger) {
  const int index = controller_ ? controller_->triggerIndex(trigger) : -1;
  if (index < 0) {
    context().log().error(describeSelf() + ": no trigger '" + std::string(trigger) + "'");
    return false;
  }
  emit("trigger", std::string(trigger), std::string(trigger));
  triggers_[index] = 1;
  // An inactive animator only remembers the trigger; update() checks it once the animator runs
  // again.
  if (isActiveAndEnabled()) checkTransitions();
  return true;
}

void Animator::resetTrigger(std::string_view trigger) {
  const int index = controller_ ? controller_->triggerIndex(trigger) : -1;
  if (index < 0) {
    context().log().error(describeSelf() + ": no trigger '" + std::string(trigger) + "'");
    return;
  }
  triggers_[index] = 0;
}

bool Animator::setInteger(std::string_view name, int value) {
  const int index = controller_ ? controller_->integerIndex(name) : -1;
  if (index < 0) {
    context().log().error(describeSelf() + ": no integer '" + std::string(name) + "'");
    return false;
  }
  // An unchanged value is neither traced nor checked here, as update() checks the transitions
  // anyway.
  if (integers_[index] == value) return true;
  integers_[index] = value;
  emit("int", std::string(name), static_cast<long long>(value));
  if (isActiveAndEnabled()) checkTransitions();
  return true;
}

int Animator::getInteger(std::string_view name) const {
  const int index = controller_ ? controller_->integerIndex(name) : -1;
  return index < 0 ? 0 : integers_[index];
}

void Animator::setSpeed(double speed) {
  if (!std::isfinite(speed) || speed < 0) {
    context().log().error(describeSelf() + ": speed " + std::to_string(speed) +
                          " is not a number >= 0; ignored");
    return;
  }
  if (speed == speed_) return;
  speed_ = speed;
  emit("speed", "speed", speed);
}

const std::string& Animator::stateName() const {
  return controller_ ? controller_->states[state_].name : kNone;
}

double Animator::normalizedTime() const {
  if (!controller_) return 0;
  const double length = controller_->states[state_].length;
  // A zero-length state counts as finished, which also avoids dividing by zero.
  return length > 0 ? time_ / length : 1;
}

// Takes the first transition whose conditions all hold. A trigger is cleared only when its
// transition is taken, so one that also waits for an integer keeps its trigger set until then.
bool Animator::checkTransitions() {
  for (const AnimatorTransition& t : controller_->transitions) {
    if (t.from >= 0 && t.from != state_) continue;
    if (t.trigger >= 0 && !triggers_[t.trigger]) continue;
    if (t.integer >= 0 && integers_[t.integer] != t.equals) continue;
    // Without this, "Estado equals 1, to Walk" would hold on every update while Walk plays and put
    // its time back to 0 each time.
    if (t.trigger < 0 && t.to == state_) continue;
    if (t.trigger >= 0) triggers_[t.trigger] = 0;
    enter(t.to);
    return true;
  }
  return false;
}

void Animator::update() {
  if (!controller_) return;
  checkTransitions();
  advance(context().clock().deltaTime() * speed_);
}

// Runs the events of the current pass that are due. False when an event changed the
// animator (new state, new controller, disabled): the caller's view of it is stale.
bool Animator::fireDue(const AnimatorController& controller) {
  const auto& events = controller.states[state_].events;
  const unsigned long long generation = generation_;
  while (nextEvent_ < events.size() && events[nextEvent_].time <= time_ + kTimeTolerance) {
    // Moved past the event before the call, so the event cannot run twice if its operation leads
    // back here.
    const size_t i = nextEvent_++;
    const BoundEvent& bound = bound_[state_][i];
    Component* target = bound.target.get();
    if (!target || !bound.op) continue;
    // The operation may apply another controller and so replace bound_; nothing reads bound after
    // this call.
    callOperation(*target, *bound.op, events[i].arg, "event");
    if (generation != generation_ || !isActiveAndEnabled()) return false;
  }
  return true;
}

// Spends dt pass by pass. With a 1.0 s loop at 0.9 s and dt 0.25, the first pass uses 0.1 s and
// wraps, and the second ends at 0.15 s. If an event changes the state or disables the animator,
// the rest of dt is dropped.
void Animator::advance(double dt) {
  // Held for the whole advance: an event may swap the controller away under us.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  // Runs what is already due, such as an event at 0 in a state entered since the last update,
  // before time moves.
  if (!fireDue(*controller)) return;
  double remaining = dt;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const AnimatorState& state = controller->states[state_];
    const double toEnd = state.length - time_;
    // Either the time left ends inside this pass, or the state has no successor and holds at its
    // length.
    if (remaining + kTimeTolerance < toEnd || (!state.loop && state.next < 0)) {
      time_ = std::min(time_ + remaining, state.length);
      fireDue(*controller);
      return;
    }
    time_ = state.length;
    // The tolerance can end a pass with slightly less time left than toEnd, which would make this
    // negative.
    remaining = std::max(0.0, remaining - toEnd);
    // Events at the very end of the state must run before the wrap or the next state resets
    // nextEvent_.
    if (!fireDue(*controller)) return;
    if (state.loop) {
      time_ = 0;
      nextEvent_ = 0;
    } else {
      enter(state.next);
    }
    checkTransitions();
    if (!fireDue(*controller)) return;
  }
}

}  // namespace cradle
