/*
 * Turns the names of states, triggers and integers into positions in the controller's lists, for
 * the file reader and for calls that pass a name.
 */
#include "engine/anim/AnimatorController.h"

namespace cradle {

namespace {

// A linear search where the first match wins. The name callback returns a reference, so comparing
// copies no strings.
template <class T, class Name>
int indexOf(const std::vector<T>& items, std::string_view wanted, Name name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (name(items[i]) == wanted) return static_cast<int>(i);
  return -1;
}

}  // namespace

int AnimatorController::stateIndex(std::string_view state) const {
  return indexOf(states, state,
                 [](const AnimatorState& s) -> const std::string& { return s.name; });
}

int AnimatorController::triggerIndex(std::string_view trigger) const {
  return indexOf(triggers, trigger, [](const std::string& t) -> const std::string& { return t; });
}

int AnimatorController::integerIndex(std::string_view integer) const {
  return indexOf(integers, integer,
                 [](const AnimatorInteger& i) -> const std::string& { return i.name; });
}

}  // namespace cradle
