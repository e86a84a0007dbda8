#pragma once
// An animator controller: a state machine as data, shared by every animator that uses it.
// Controllers live in asset files animators/NAME.json (format in ControllerFile.h); names
// are resolved to indices when the file is read, so a running animator never looks up by
// name.

#include <string>
#include <string_view>
#include <vector>

namespace cradle {

// A script operation to run when a state has played `time` seconds.
struct AnimationEvent {
  double time = 0;
  std::string op;  // "Type.operation" of a script on the animator's object
  std::string arg;
};

struct AnimatorState {
  std::string name;
  double length = 1;  // seconds of one pass
  bool loop = false;
  int next = -1;                       // state entered when a non-looping pass ends; -1 = hold
  std::vector<AnimationEvent> events;  // sorted by time
};

// Taken when every condition holds: the trigger is set (when there is one) and the integer
// equals its value (when there is one).
struct AnimatorTransition {
  int from = -1;  // -1 = from any state
  int to = 0;
  int trigger = -1;
  int integer = -1;
  int equals = 0;
};

struct AnimatorInteger {
  std::string name;
  int initial = 0;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;  // never empty
  int start = 0;
  std::vector<std::string> triggers;
  std::vector<AnimatorInteger> integers;
  std::vector<AnimatorTransition> transitions;  // checked in this order

  // -1 when there is none of that name.
  int stateIndex(std::string_view state) const;
  int triggerIndex(std::string_view trigger) const;
  int integerIndex(std::string_view integer) const;
};

}  // namespace cradle
