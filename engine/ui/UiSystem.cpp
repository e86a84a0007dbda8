#include "engine/ui/UiSystem.h"

#include "engine/context/Context.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace cradle {

namespace {

bool catchesPointer(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (!c->enabled() || c->destroyed()) continue;
    if (dynamic_cast<const Button*>(c.get())) return true;
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->catchesPointer())
      return true;
  }
  return false;
}

// Later visits draw on top, so the last hit is the topmost.
void findTopmost(GameObject& object, UiVec2 point, GameObject*& topmost) {
  if (!object.activeInHierarchy()) return;
  if (const UiRect* rect = object.getComponent<UiRect>();
      rect && catchesPointer(object) && rect->contains(point))
    topmost = &object;
  for (const auto& child : object.children())
    findTopmost(*child, point, topmost);
}

Button* nearestButton(GameObject* object) {
  for (; object; object = object->parent())
    for (const auto& c : object->components())
      if (auto* button = dynamic_cast<Button*>(c.get());
          button && button->enabled() && !button->destroyed())
        return button;
  return nullptr;
}

}  // namespace

UiSystem::UiSystem(Context& context) : context_(context) {}
UiSystem::~UiSystem() = default;

Button* UiSystem::buttonAt(float x, float y) const {
  GameObject* topmost = nullptr;
  for (const auto& root : context_.world().roots())
    findTopmost(*root, {x, y}, topmost);
  Button* button = nearestButton(topmost);
  return button && button->interactable() ? button : nullptr;
}

bool UiSystem::clickAt(float x, float y) {
  Button* button = buttonAt(x, y);
  if (!button) return false;
  button->click();
  return true;
}

}  // namespace cradle
