/*
 * Implements the scene-tree object. Changes to its tag, active flag or components are made locally
 * first and then made known to the World, through its tree version or a callback. Path lookups
 * walk the tree directly and keep no cache.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/context/Context.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"

namespace cradle {

bool isDestroyed(const GameObject& object) {
  return object.destroyed();
}

// The object must already be owned by a shared_ptr; before that weak_from_this() is empty and the
// handle reads as null.
ObjectRef::ObjectRef(GameObject* object) {
  if (object) {
    raw_ = object;
    ptr_ = object->weak_from_this();
  }
}

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

void GameObject::setTag(std::string tag) {
  // Setting the same tag leaves the tree version alone, so nothing cached against it is dropped
  // needlessly.
  if (tag == tag_) return;
  tag_ = std::move(tag);
  ++world_.treeVersion_;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  Trace& trace = world_.context().trace();
  if (trace.on()) trace.emit("active", {{"path", path()}, {"value", active}});
  world_.onActiveChanged(*this);
}

// An empty path gives this object itself. Each step takes the first live child of that name and
// never goes back: with two children "A", "A/B" is searched under the first only.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == name && !c->destroyed_) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
  std::string out = name_;
  for (const GameObject* p = parent_; p; p = p->parent_)
    out = p->name_ + "/" + out;
  return out;
}

Component* GameObject::addComponent(const ComponentType& type) {
  std::unique_ptr<Component> made = type.create();
  if (!made) return nullptr;
  return attach(std::shared_ptr<Component>(std::move(made)));
}

Component* GameObject::getComponent(const ComponentType& type) const {
  for (const auto& c : components_)
    if (&c->type() == &type && !c->destroyed()) return c.get();
  return nullptr;
}

Component* GameObject::attach(std::shared_ptr<Component> component) {
  // The owner and serial are set before the World is told, so object() already works inside
  // onComponentAdded.
  component->object_ = this;
  component->serial_ = world_.nextSerial();
  components_.push_back(component);
  world_.onComponentAdded(*component);
  return component.get();
}

}  // namespace cradle
