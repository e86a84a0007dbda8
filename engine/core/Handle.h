#pragma once
// Handles to objects and components. A handle reads as empty once its referent is
// destroyed (explicitly or by a scene unload), so a reference never dangles.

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
    auto p = ptr_.lock();
    return p && !isDestroyed(*p) ? p.get() : nullptr;
  }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<GameObject> ptr_;
};

// A handle to a component of type T (checked when the handle is made).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component) {  // NOLINT
    if (component) ptr_ = component->weak_from_this();
  }

  T* get() const {
    auto p = ptr_.lock();
    return p && !isDestroyed(*p) ? static_cast<T*>(p.get()) : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<Component> ptr_;
};

}  // namespace cradle
