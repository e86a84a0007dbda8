#pragma once
// What Escape and the loss of the window's focus do to the interface, judged from what is
// on screen: Escape answers the topmost panel with the first of its buttons bound to an
// answer (resume, OK, close, back...), and without a panel it clicks the first reachable
// button bound to one, such as the pause button; with a panel up but no answer among its
// buttons it does nothing, so a pause never stacks on a result panel. Losing the focus
// pauses, but only when no panel is up. Bindings are "Type.operation", in order of
// preference.

#include <string>
#include <vector>

namespace cradle {

class Button;
class Context;

struct PanelKeyBindings {
  std::vector<std::string> escape;
  std::vector<std::string> pause;
};

class PanelKeys {
 public:
  PanelKeys(Context& context, PanelKeyBindings bindings)
      : context_(context), bindings_(std::move(bindings)) {}

  // Each returns whether a button was clicked.
  bool escape();
  bool focusLost();

 private:
  Button* firstReachable(const std::vector<std::string>& bindings) const;

  Context& context_;
  PanelKeyBindings bindings_;
};

}  // namespace cradle
