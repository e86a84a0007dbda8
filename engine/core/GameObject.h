#pragma once
// An object of the scene tree: name, one tag, an own active flag, ordered children, a
// transform and components. Objects are created and destroyed through the World, which
// owns them and runs their life-cycle calls.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace cradle {

class ComponentType;
class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  // A new tag is a change of the tree: tag lookups and what caches them see it.
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs enable or disable calls on the subtree when its activity in the hierarchy changes.
  void setActive(bool active);
  bool destroyed() const { return destroyed_; }
  bool persistent() const { return persistent_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  GameObject* child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  size_t childCount() const { return children_.size(); }
  // A descendant by names joined with "/" ("Canvas_AD/Image"), at any activity.
  GameObject* find(std::string_view path) const;
  // Names from the scene root to this object, joined with "/".
  std::string path() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  Component* addComponent(const ComponentType& type);
  template <class T>
  T* addComponent() {
    return static_cast<T*>(attach(std::make_shared<T>()));
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = componentAs<T>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  Component* getComponent(const ComponentType& type) const;
  // Depth-first from this object; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& c : children_)
      if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class World;
  Component* attach(std::shared_ptr<Component> component);

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool awaitingBuild_ = false;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Transform transform_{*this};
};

}  // namespace cradle
