/*
 * Answers what the pointer hits and which buttons can be clicked by walking the object tree depth
 * first, parents before children. Hit testing keeps the last match, climbs from it to the nearest
 * enabled button and only then asks whether that one is interactable. Panel detection runs over a
 * cached list of canvas children, and the panel found narrows the reachable buttons. buttonAt
 * itself ignores panels, so a caller that must respect one also needs topmostPanel and inside.
 */
#include "engine/ui/UiSystem.h"

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace cradle {

namespace {

// Whether a button is interactable is not asked here, so one that is not still blocks the elements
// beneath it.
bool catchesPointer(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (!c->enabled() || c->destroyed()) continue;
    if (componentAs<Button>(c.get())) return true;
    if (auto* image = componentAs<Image>(c.get()); image && image->catchesPointer()) return true;
  }
  return false;
}

// Later visits draw on top, so the last hit is the topmost.
void findTopmost(GameObject& object, UiVec2 point, GameObject*& topmost) {
  if (!object.activeInHierarchy()) return;
  if (const UiRect* rect = object.getComponent<UiRect>();
      rect && catchesPointer(object) && rect->contains(point))
    topmost = &object;
  // Children are tested even when the point misses the parent, since a child's rectangle may reach
  // outside it.
  for (const auto& child : object.children())
    findTopmost(*child, point, topmost);
}

// A button the player can click: shown, enabled, interactable, and at least partly on
// screen.
bool clickable(const Button& button, const Application& app) {
  if (!button.isActiveAndEnabled() || !button.interactable()) return false;
  const UiRect* rect = button.rect();
  if (!rect) return false;
  const UiBox box = rect->screenRect();
  // On an 800 pixel wide screen a box at x -50 passes with width 60, as 10 pixels show, and fails
  // with width 50, whose right edge is at 0.
  return box.w > 0 && box.h > 0 && box.x < static_cast<float>(app.screenWidth()) &&
         box.x + box.w > 0 && box.y < static_cast<float>(app.screenHeight()) && box.y + box.h > 0;
}

// Hands each clickable button under `object`, in drawing order, to `visit` until it
// returns true; returns whether it did.
template <class Visit>
bool visitClickable(const GameObject& object, const Application& app, Visit&& visit) {
  if (!object.activeInHierarchy()) return false;
  for (const auto& c : object.components())
    if (auto* button = componentAs<Button>(c.get());
        button && !button->destroyed() && clickable(*button, app) && visit(button))
      return true;
  for (const auto& child : object.children())
    if (visitClickable(*child, app, visit)) return true;
  return false;
}

void collectClickable(const GameObject& object, const Application& app, std::vector<Button*>& out) {
  visitClickable(object, app, [&](Button* button) {
    out.push_back(button);
    // Returning false keeps the walk going, so each clickable button is collected.
    return false;
  });
}

bool isPanel(const GameObject& layer, const Application& app) {
  return layer.activeInHierarchy() && catchesPointer(layer) &&
         visitClickable(layer, app, [](Button*) { return true; });
}

void collectLayers(GameObject& object, std::vector<GameObject*>& layers) {
  if (!object.activeInHierarchy()) return;
  const bool canvas = object.getComponent<Canvas>() != nullptr;
  for (const auto& child : object.children()) {
    // A child is listed even while inactive, because isPanel asks about its activity on each
    // query.
    if (canvas) layers.push_back(child.get());
    collectLayers(*child, layers);
  }
}

// The search stops at the first enabled button even if it is not interactable; buttonAt then
// reports no hit instead of trying a button further up.
Button* nearestButton(GameObject* object) {
  for (; object; object = object->parent())
    for (const auto& c : object->components())
      if (auto* button = componentAs<Button>(c.get());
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

namespace cradle {

const std::vector<GameObject*>& UiSystem::layers() const {
  const World& world = context_.world();
  // The list holds raw pointers, so it may be used only while the tree still has the version it
  // was built from.
  if (layersVersion_ != world.treeVersion()) {
    layers_.clear();
    for (const auto& root : world.roots())
      collectLayers(*root, layers_);
    layersVersion_ = world.treeVersion();
  }
  return layers_;
}

// Later layers draw on top, so the last panel found is the topmost.
GameObject* UiSystem::topmostPanel() const {
  GameObject* topmost = nullptr;
  for (GameObject* layer : layers())
    if (isPanel(*layer, context_.app())) topmost = layer;
  return topmost;
}

std::vector<Button*> UiSystem::reachableButtons() const {
  std::vector<Button*> buttons;
  if (GameObject* panel = topmostPanel()) {
    collectClickable(*panel, context_.app(), buttons);
    return buttons;
  }
  for (const auto& root : context_.world().roots())
    collectClickable(*root, context_.app(), buttons);
  return buttons;
}

bool UiSystem::inside(const Button& button, const GameObject& panel) {
  for (const GameObject* o = &button.object(); o; o = o->parent())
    if (o == &panel) return true;
  return false;
}

}  // namespace cradle
