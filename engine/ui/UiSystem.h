#pragma once
// The user interface as a whole: the selected object, what a screen point hits, and which
// panel is up.
//
// Elements are drawn in scene order, children after their parent, so a later element is on
// top. A screen point hits the topmost element under it that catches the pointer: an
// enabled button, or an enabled image that catches it. The hit goes to the nearest enabled
// button on that element or above it, and only when that button can be clicked.
//
// The children of a canvas are its layers. A panel is a layer that is shown, catches the
// pointer itself (a backdrop image) and holds a button the player can click on screen
// (active, enabled, interactable, its rectangle inside the screen): a dialog waiting for an
// answer. Layers without a backdrop, such as a heads-up display, are never panels.

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UiGeometry.h"

namespace cradle {

class Button;
class Context;
class GameObject;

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

  // The panel drawn last, nullptr when none is up.
  GameObject* topmostPanel() const;
  // The buttons a player can click now, in drawing order: those of the topmost panel when
  // one is up, otherwise every clickable button on screen.
  std::vector<Button*> reachableButtons() const;
  // Whether `button` is `panel` or lies inside it.
  static bool inside(const Button& button, const GameObject& panel);

 private:
  // The canvases' layers in drawing order, found again when the tree changes; whether each
  // is a panel is asked anew every time.
  const std::vector<GameObject*>& layers() const;

  Context& context_;
  ObjectRef selected_;
  mutable std::vector<GameObject*> layers_;
  mutable std::uint64_t layersVersion_ = 0;  // never a tree's version
};

}  // namespace cradle
