#pragma once
// The scene tree and the life cycle of everything in it.
//
// Order rules (docs/engine-rules.md): objects built during a scene load get their creation
// calls in scene order, then their enable calls in the same order; start calls run at the
// beginning of the next frame. Per-frame passes run in creation order. Destruction is
// deferred to the end of the frame; handles read empty from then on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallList.h"
#include "engine/core/GameObject.h"

namespace cradle {

class Context;

class World {
 public:
  explicit World(Context& context);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Context& context() const { return context_; }

  // Creation. While building, new objects and components get no life-cycle calls until
  // endBuild(); otherwise an active new object is created and enabled at once.
  GameObject* createObject(std::string name, GameObject* parent = nullptr, bool active = true);
  void beginBuild();
  void endBuild();
  // Ends a build without any life-cycle call (scene validation); the objects stay unborn.
  void abandonBuild();
  void setParent(GameObject& object, GameObject* parent, bool keepWorldPosition = true);

  // Destruction takes effect at the end of the frame (or at a scene unload).
  void destroy(GameObject& object);
  void destroy(Component& component);
  // Keeps a root object alive across scene loads.
  void markPersistent(GameObject& object);
  // Destroys every object that is not persistent, now.
  void unloadScene();

  // Lookups by name and tag find the first object active in the hierarchy, depth-first
  // in scene order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // A path from a root ("Canvas/Panel/OK"), at any activity.
  GameObject* findPath(std::string_view path) const;
  // The first component of type T that is enabled on an object active in the hierarchy.
  template <class T>
  T* findFirst() const {
    T* found = nullptr;
    walkActive([&](GameObject& o) {
      for (const auto& c : o.components())
        if (auto* t = componentAs<T>(c.get()); t && t->enabled() && !t->destroyed()) {
          found = t;
          return true;
        }
      return false;
    });
    return found;
  }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  // Changes whenever what the lookups above can find changes: an object created, moved,
  // activated, deactivated or destroyed, a component added, enabled, disabled or destroyed.
  // Per-frame lookups keep their answer while it stays the same (CachedLookup.h).
  std::uint64_t treeVersion() const { return treeVersion_; }
  // The objects of the watched transforms (Transform::watch) whose world values changed since
  // the list was last cleared, each once: a system that caches the world poses of a few
  // objects (the physics) looks at these and no others.
  const std::vector<GameObject*>& movedWatched() const { return movedWatched_; }
  void clearMovedWatched();

  // Frame passes, called by the frame loop.
  void runStarts();
  void runFixedUpdate();
  void runUpdate();
  void runLateUpdate();
  void flushDestroyed();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  template <class P>
  GameObject* firstActive(P&& matches) const {
    GameObject* found = nullptr;
    walkActive([&](GameObject& o) {
      if (!matches(o)) return false;
      found = &o;
      return true;
    });
    return found;
  }
  // Visits objects active in the hierarchy depth-first until f returns true.
  template <class F>
  bool walkActive(F&& f) const {
    for (const auto& r : roots_)
      if (walkActiveFrom(*r, f)) return true;
    return false;
  }
  template <class F>
  static bool walkActiveFrom(GameObject& o, F& f) {
    if (!o.activeInHierarchy()) return false;
    if (f(o)) return true;
    for (const auto& c : o.children())
      if (walkActiveFrom(*c, f)) return true;
    return false;
  }

  void onActiveChanged(GameObject& object);
  void onComponentAdded(Component& component);
  void onEnabledChanged(Component& component);
  void activateTree(GameObject& root);
  void deactivateTree(GameObject& root);
  void bringToLife(const std::vector<GameObject*>& fresh);
  void create(GameObject& object);
  void ensureCreated(Component& c);
  void enableIfReady(Component& c);
  void disableIfLive(Component& c);
  void addFrameCalls(Component& c);
  void removeFrameCalls(Component& c);
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  void retire(Component& component);
  void detach(GameObject& object);
  long long nextSerial() { return ++serial_; }

  Context& context_;
  std::vector<GameObject*> movedWatched_;  // before the objects, which leave it as they go
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::weak_ptr<GameObject>> destroyQueue_;
  std::vector<std::weak_ptr<Component>> componentDestroyQueue_;
  std::vector<Component*> startQueue_;
  // Live, started components by the pass they take part in (ComponentType::framePasses).
  CallList fixedCalls_;
  CallList updateCalls_;
  CallList lateCalls_;
  int building_ = 0;
  int unloading_ = 0;
  std::vector<GameObject*> built_;
  long long serial_ = 0;
  std::uint64_t treeVersion_ = 1;
};

}  // namespace cradle
