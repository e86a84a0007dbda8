/*
 * Turns Escape and focus loss into clicks on the reachable button that best matches a list of
 * bindings.
 */
#include "engine/window/PanelKeys.h"

#include "engine/context/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace cradle {

Button* PanelKeys::firstReachable(const std::vector<std::string>& bindings) const {
  const std::vector<Button*> reachable = context_.ui().reachableButtons();
  // Bindings form the outer loop so that preference beats drawing order: for bindings A, B and
  // buttons drawn B, A, the A button wins.
  for (const std::string& binding : bindings)
    for (Button* button : reachable)
      if (button->binding() == binding) return button;
  return nullptr;
}

bool PanelKeys::escape() {
  Button* answer = firstReachable(bindings_.escape);
  return answer && answer->click();
}

bool PanelKeys::focusLost() {
  if (context_.ui().topmostPanel()) return false;
  Button* pause = firstReachable(bindings_.pause);
  return pause && pause->click();
}

}  // namespace cradle
