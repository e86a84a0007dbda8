#pragma once
// A component attached to an object; scripts are components with life-cycle calls.
//
// Life cycle (see docs/engine-rules.md):
//   onCreate   once, when the object first becomes active in the hierarchy
//   onEnable   each time the object is active in the hierarchy and the component enabled
//   onStart    once, before the component's first per-frame call
//   fixedUpdate / update / lateUpdate   every physics step / frame / late pass
//   onDisable  each time it leaves the enabled-and-active state
//   onDestroy  once, when destroyed (after onDisable)

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Routine.h"

namespace cradle {

class Collider;
class ComponentType;
class Context;
class GameObject;
class World;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const ComponentType& type() const = 0;

  GameObject& object() const { return *object_; }
  World& world() const;
  Context& context() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  // Delayed and repeating calls of this component's registered operations, in game time.
  // An unknown operation is logged and nothing is scheduled (returns false).
  bool invoke(std::string_view op, double delay, std::string_view arg = {});
  bool invokeRepeating(std::string_view op, double delay, double period);
  void cancelInvoke();
  void cancelInvoke(std::string_view op);
  bool isInvoking(std::string_view op) const;

  // Timed sequences; they stop when the object is deactivated or destroyed.
  void startSequence(Routine routine);
  bool startSequence(std::string_view op, std::string_view arg = {});
  void stopSequences();

  // Life-cycle hooks; see the table above.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Physics notifications, delivered after the physics step (see engine/physics/PhysicsWorld.h).
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(Collider& /*other*/) {}

 private:
  friend class World;
  friend class GameObject;
  friend class CallList;

  GameObject* object_ = nullptr;
  long long serial_ = 0;  // creation order: the order of every per-frame pass
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // in the enabled-and-active state (onEnable ran, onDisable did not)
  bool started_ = false;
  bool destroyed_ = false;
};

// Base for scripts: supplies type() from Derived::staticType().
template <class Derived>
class Script : public Component {
 public:
  const ComponentType& type() const final { return Derived::staticType(); }
};

// `c` as a T, or nullptr. A final script class is recognised by its registration, one
// virtual call, instead of a dynamic_cast's walk of the type information: lookups by type
// run over whole scenes every frame, so T's registration is fetched once, not per component.
template <class T>
T* componentAs(Component* c) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Script<T>, T>) {
    static const ComponentType* const wanted = &T::staticType();
    return &c->type() == wanted ? static_cast<T*>(c) : nullptr;
  } else
    return dynamic_cast<T*>(c);
}

}  // namespace cradle
