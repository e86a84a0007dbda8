#pragma once
// The user interface as a whole: the selected object and what a screen point hits.
//
// Elements are drawn in scene order, children after their parent, so a later element is on
// top. A screen point hits the topmost element under it that catches the pointer: an
// enabled button, or an enabled image that catches it. The hit goes to the nearest enabled
// button on that element or above it, and only when that button can be clicked.

#include "engine/core/Handle.h"
#include "engine/ui/UiGeometry.h"

namespace cradle {

class Button;
class Context;

class UiSystem {
 public:
  explicit UiSystem(Context& context);
  ~UiSystem();

  // The button clicked last (empty once it is destroyed).
  ObjectRef selected() const { return selected_; }
  void setSelected(ObjectRef object) { selected_ = object; }

  // Screen pixels from the bottom-left corner. nullptr when the point hits no clickable
  // button.
  Button* buttonAt(float x, float y) const;
  // Clicks and selects the button at the point; returns whether one was hit. A point that
  // hits nothing leaves the selection as it was.
  bool clickAt(float x, float y);

 private:
  Context& context_;
  ObjectRef selected_;
};

}  // namespace cradle
