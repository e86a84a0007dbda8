#pragma once
// Handles to objects and components. A handle reads as empty once its referent is
// destroyed (explicitly or by a scene unload), so a reference never dangles. Objects live
// and die on the game's thread only, so a handle reads its referent's liveness without
// taking a share of it (no atomic increment and decrement for every script access).

#include <memory>

namespace cradle {

class GameObject;
class Component;

bool isDestroyed(const GameObject& object);
bool isDestroyed(const Component& component);

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object);  // NOLINT: handles convert from pointers like pointers do

  GameObject* get() const {
    return raw_ && !ptr_.expired() && !isDestroyed(*raw_) ? raw_ : nullptr;
  }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }

 private:
  GameObject* raw_ = nullptr;
  std::weak_ptr<GameObject> ptr_;  // tells whether raw_ is still there
};

// A handle to a component of type T (checked when the handle is made).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component) {  // NOLINT
    if (component) {
      raw_ = component;
      ptr_ = component->weak_from_this();
    }
  }

  T* get() const { return raw_ && !ptr_.expired() && !isDestroyed(*raw_) ? raw_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* raw_ = nullptr;
  std::weak_ptr<Component> ptr_;  // tells whether raw_ is still there
};

}  // namespace cradle
