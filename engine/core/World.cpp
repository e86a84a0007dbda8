/*
 * Owns the object tree through roots_ and each object's children_, and drives components through
 * create, enable, start, disable and destroy. Changes of activity first settle the flags of the
 * whole affected subtree and only then run script calls, so those calls see a consistent tree. An
 * enabled component waits in startQueue_ until runStarts(), then joins the frame passes its type
 * declares. destroy() only queues; flushDestroyed() does the work. Script calls can re-enter
 * nearly all of this, hence the flags set before calls, the batches moved out of members and the
 * weak handles.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/context/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace cradle {

World::World(Context& context) : context_(context) {}

World::~World() {
  // Teardown runs the same disable and destroy calls a scene unload would.
  for (auto& r : roots_)
    r->persistent_ = false;
  unloadScene();
}

// ---- creation ---------------------------------------------------------------------------

GameObject* World::createObject(std::string name, GameObject* parent, bool active) {
  ++treeVersion_;
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  raw->parent_ = parent;
  raw->activeSelf_ = active;
  if (parent)
    parent->children_.push_back(std::move(object));
  else
    roots_.push_back(std::move(object));
  // During a build the object is only recorded, and endBuild() settles its activity. Outside one,
  // an object under an inactive parent just waits, as activating the parent collects its children.
  if (building_) {
    raw->awaitingBuild_ = true;
    built_.push_back(raw);
  } else if (!parent || parent->activeInHierarchy_) {
    activateTree(*raw);
  }
  return raw;
}

// Builds nest by count, so each call needs a matching endBuild() or abandonBuild().
void World::beginBuild() {
  ++building_;
}

void World::endBuild() {
  ++treeVersion_;
  if (--building_ > 0) return;
  // Moved out first, because the creation calls below may start a build of their own and refill
  // built_.
  auto built = std::move(built_);
  built_.clear();
  // Built objects reach the hierarchy flags first, then all creation calls, then all enables.
  std::vector<GameObject*> fresh;
  for (GameObject* o : built) {
    o->awaitingBuild_ = false;
    // The list is in creation order, so a parent built in the same batch before its child already
    // has its flag settled here.
    bool parentActive = !o->parent_ || o->parent_->activeInHierarchy_;
    o->activeInHierarchy_ = o->activeSelf_ && parentActive && !o->destroyed_;
    if (o->activeInHierarchy_) fresh.push_back(o);
  }
  bringToLife(fresh);
}

// Closes a build without bringing its objects to life; inside an outer build it only lowers the
// count.
void World::abandonBuild() {
  if (--building_ > 0) return;
  for (GameObject* o : built_)
    o->awaitingBuild_ = false;
  built_.clear();
}

void World::clearMovedWatched() {
  // Clearing the flag lets the next change put the object on the list again.
  for (GameObject* o : movedWatched_)
    o->transform().listed_ = false;
  movedWatched_.clear();
}

void World::setParent(GameObject& object, GameObject* parent, bool keepWorldPosition) {
  ++treeVersion_;
  if (object.parent_ == parent) return;
  // Walks up from the new parent; meeting the object itself means the move would close a loop in
  // the tree.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == &object) {
      context_.log().error("cannot parent '" + object.path() + "' under its own descendant");
      return;
    }
  // World values must be read while the old parent chain is still linked.
  Vec3 position = object.transform().position();
  Quat rotation = object.transform().rotation();
  bool wasActive = object.activeInHierarchy_;

  auto& from = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &object; });
  // The list entry owns the object, so erasing it without this copy could free the object in
  // mid-move.
  std::shared_ptr<GameObject> keep = *it;
  from.erase(it);
  // Walks the old ancestors, so it must come before parent_ changes, and joinAncestors() after it.
  object.transform().leaveAncestors();
  object.parent_ = parent;
  object.transform().joinAncestors();
  (parent ? parent->children_ : roots_).push_back(std::move(keep));
  // Only roots can be persistent.
  if (parent) object.persistent_ = false;
  // The local values are unchanged, yet the world values may differ under the new parent, so
  // watchers must be told.
  object.transform().touch();

  // Position and rotation are kept but the local scale is not adjusted, so the world size can
  // change with the new parent.
  if (keepWorldPosition) {
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
  }
  bool nowActive = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
  // Moving an active object between two active parents causes no enable or disable calls.
  if (nowActive != wasActive) {
    if (nowActive)
      activateTree(object);
    else
      deactivateTree(object);
  }
}

// Objects still awaiting their build are not active in the hierarchy yet, so these wait for
// endBuild(); objects that already exist react at once, build or not.
void World::onComponentAdded(Component& c) {
  ++treeVersion_;
  // On an inactive object the component is created at the next activation instead.
  if (!c.object_->activeInHierarchy_) return;
  ensureCreated(c);
  enableIfReady(c);
}

// ---- activity ---------------------------------------------------------------------------

void World::onActiveChanged(GameObject& object) {
  ++treeVersion_;
  if (object.awaitingBuild_) return;
  bool parentActive = !object.parent_ || object.parent_->activeInHierarchy_;
  bool now = object.activeSelf_ && parentActive;
  // Switching an object under an inactive parent changes only its own flag, and no script call
  // runs.
  if (now == object.activeInHierarchy_) return;
  if (now)
    activateTree(object);
  else
    deactivateTree(object);
}

void World::activateTree(GameObject& root) {
  std::vector<GameObject*> fresh;
  auto collect = [&](auto& self, GameObject& o) -> void {
    // An object switched off itself ends the descent, so its children stay inactive whatever their
    // own flags say.
    if (!o.activeSelf_ || o.activeInHierarchy_ || o.destroyed_) return;
    o.activeInHierarchy_ = true;
    fresh.push_back(&o);
    for (const auto& c : o.children_)
      self(self, *c);
  };
  collect(collect, root);
  bringToLife(fresh);
}

// All creation calls, then all enable calls, in the given order; a call may deactivate a
// later object, which then waits for its next activation.
void World::bringToLife(const std::vector<GameObject*>& fresh) {
  for (GameObject* o : fresh)
    if (o->activeInHierarchy_) create(*o);
  for (GameObject* o : fresh) {
    if (!o->activeInHierarchy_) continue;
    // The count is fixed first, as a component added by one of these calls is enabled by
    // onComponentAdded(). Indexing also survives the vector growing.
    const size_t count = o->components_.size();
    for (size_t i = 0; i < count; ++i)
      enableIfReady(*o->components_[i]);
  }
}

void World::deactivateTree(GameObject& root) {
  std::vector<GameObject*> leaving;
  auto collect = [&](auto& self, GameObject& o) -> void {
    // An inactive object has no active descendants, so the walk can stop here.
    if (!o.activeInHierarchy_) return;
    o.activeInHierarchy_ = false;
    leaving.push_back(&o);
    for (const auto& c : o.children_)
      self(self, *c);
  };
  collect(collect, root);
  Scheduler& scheduler = context_.scheduler();
  for (GameObject* o : leaving) {
    const size_t count = o->components_.size();
    for (size_t i = 0; i < count; ++i) {
      Component& c = *o->components_[i];
      // Only the sequences stop; delayed calls stay scheduled while the object is inactive.
      scheduler.stopSequences(c);
      disableIfLive(c);
    }
  }
}

void World::create(GameObject& object) {
  // Per component, so a pass cut short by a deactivation resumes at the next activation.
  const size_t count = object.components_.size();
  for (size_t i = 0; i < count && object.activeInHierarchy_; ++i)
    ensureCreated(*object.components_[i]);
}

void World::ensureCreated(Component& c) {
  if (c.created_ || c.destroyed_) return;
  // Set before the call, so a creation call that leads back here does not run twice.
  c.created_ = true;
  c.onCreate();
}

void World::onEnabledChanged(Component& c) {
  ++treeVersion_;
  if (!c.object_->activeInHierarchy_) return;
  if (c.enabled_) {
    ensureCreated(c);
    enableIfReady(c);
  } else {
    disableIfLive(c);
  }
}

void World::enableIfReady(Component& c) {
  if (c.live_ || !c.enabled_ || c.destroyed_ || !c.object_->activeInHierarchy_) return;
  ensureCreated(c);
  // live_ holds from just before onEnable until just before onDisable. Setting it first lets a
  // component that disables itself in onEnable get its matching onDisable.
  c.live_ = true;
  c.onEnable();
  if (!c.live_) return;  // disabled again by its own enable call
  // Only the first enabling goes through the start queue; later ones rejoin the frame passes
  // directly.
  if (c.started_)
    addFrameCalls(c);
  else
    startQueue_.push_back(&c);
}

void World::disableIfLive(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  // Taken out of the frame passes before the script call, so onDisable runs on a component that is
  // already out.
  removeFrameCalls(c);
  c.onDisable();
}

// ---- frame passes -----------------------------------------------------------------------

void World::runStarts() {
  // Starts may enable more components; those start in this same pass. The batch holds weak
  // handles: a start call may unload the scene, freeing components still waiting in it.
  while (!startQueue_.empty()) {
    std::vector<std::weak_ptr<Component>> batch;
    for (Component* c : startQueue_)
      if (c) batch.push_back(c->weak_from_this());
    startQueue_.clear();
    for (const auto& weak : batch) {
      auto c = weak.lock();
      // A component enabled, disabled and enabled again before this pass is queued twice; started_
      // skips the second entry, and live_ skips one that was disabled meanwhile.
      if (!c || c->started_ || !c->live_) continue;
      c->started_ = true;
      c->onStart();
      if (c->live_) addFrameCalls(*c);
    }
  }
}

void World::runFixedUpdate() {
  fixedCalls_.forEach([](Component& c) { c.fixedUpdate(); });
}
void World::runUpdate() {
  updateCalls_.forEach([](Component& c) { c.update(); });
}
void World::runLateUpdate() {
  lateCalls_.forEach([](Component& c) { c.lateUpdate(); });
}

void World::addFrameCalls(Component& c) {
  const FramePasses& passes = c.type().framePasses();
  if (passes.fixedUpdate) fixedCalls_.add(&c);
  if (passes.update) updateCalls_.add(&c);
  if (passes.lateUpdate) lateCalls_.add(&c);
}

void World::removeFrameCalls(Component& c) {
  const FramePasses& passes = c.type().framePasses();
  if (passes.fixedUpdate) fixedCalls_.remove(&c);
  if (passes.update) updateCalls_.remove(&c);
  if (passes.lateUpdate) lateCalls_.remove(&c);
}

// ---- destruction ------------------------------------------------------------------------

void World::destroy(GameObject& object) {
  if (object.destroyQueued_ || object.destroyed_) return;
  object.destroyQueued_ = true;
  // A weak handle, because destroying a parent first may free this object before its turn.
  destroyQueue_.push_back(object.weak_from_this());
}

void World::destroy(Component& component) {
  if (component.destroyed_) return;
  // Queuing a component twice does no harm: destroyNow() ignores one already destroyed, and a
  // freed one no longer locks.
  componentDestroyQueue_.push_back(component.weak_from_this());
}

void World::flushDestroyed() {
  // Destroy calls may queue more destruction; it all happens in this flush.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Each round takes the queued components before the queued objects; whatever their destroy
    // calls queue goes into the next round.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& weak : components)
      if (auto c = weak.lock()) destroyNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& weak : objects)
      if (auto o = weak.lock()) destroyNow(*o);
  }
}

void World::destroyNow(GameObject& object) {
  if (object.destroyed_) return;
  // detach() may drop the last owning reference, so this one keeps the object valid until the
  // function returns.
  auto keep = object.shared_from_this();
  // The whole subtree is disabled before the first onDestroy runs, and then retired parent before
  // child.
  if (object.activeInHierarchy_) deactivateTree(object);
  auto retireTree = [&](auto& self, GameObject& o) -> void {
    o.destroyed_ = true;
    // Iterates over a copy, since a destroy call may change the object's own list.
    auto components = o.components_;
    for (auto& c : components)
      retire(*c);
    auto children = o.children_;
    for (auto& child : children)
      self(self, *child);
  };
  retireTree(retireTree, object);
  detach(object);
}

void World::destroyNow(Component& component) {
  if (component.destroyed_) return;
  auto keep = component.shared_from_this();
  context_.scheduler().stopSequences(component);
  disableIfLive(component);
  retire(component);
  std::erase_if(component.object_->components_, [&](auto& c) { return c.get() == &component; });
  ++treeVersion_;
}

void World::retire(Component& c) {
  ++treeVersion_;
  if (c.destroyed_) return;
  // A component that was never created gets no destroy call. The flag is set after the call, and
  // forget() comes later still, so work scheduled from onDestroy is dropped too.
  if (c.created_) c.onDestroy();
  c.destroyed_ = true;
  context_.scheduler().forget(c);
  removeFrameCalls(c);
  // Blanked rather than erased; runStarts() skips null entries.
  std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
}

void World::detach(GameObject& object) {
  ++treeVersion_;
  // While a scene unloads, destroyed roots leave roots_ together at its end.
  if (!object.parent_ && unloading_) return;
  auto& from = object.parent_ ? object.parent_->children_ : roots_;
  std::erase_if(from, [&](auto& p) { return p.get() == &object; });
  // Must run while parent_ still leads to the ancestors whose watch counts are lowered.
  object.transform().leaveAncestors();
  object.parent_ = nullptr;
}

void World::markPersistent(GameObject& object) {
  if (object.parent_) {
    context_.log().error("only a root object can be kept across scene loads: '" + object.path() +
                         "'");
    return;
  }
  object.persistent_ = true;
}

void World::unloadScene() {
  // The roots are picked first, because destroy calls may add to roots_ while it would be
  // iterated.
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->persistent_) doomed.push_back(r.get());
  // A count, so an unload started from a destroy call leaves the removal to the outermost one, and
  // the pointers in doomed stay valid until then.
  ++unloading_;
  for (GameObject* o : doomed)
    destroyNow(*o);
  --unloading_;
  // One pass instead of one erase per root: unloading stays linear in the number of roots.
  if (!unloading_) std::erase_if(roots_, [](const auto& root) { return root->destroyed_; });
  ++treeVersion_;
  flushDestroyed();
}

// ---- lookups ----------------------------------------------------------------------------

GameObject* World::find(std::string_view name) const {
  return firstActive([&](const GameObject& o) { return o.name() == name; });
}

GameObject* World::findWithTag(std::string_view tag) const {
  return firstActive([&](const GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  walkActive([&](GameObject& o) {
    if (o.tag() == tag) found.push_back(&o);
    return false;
  });
  return found;
}

// For "Ship/Cabin/Door", each root named "Ship" is asked for "Cabin/Door" until one has it, so
// roots sharing a name are all tried. A path without a slash returns the first matching root,
// active or not.
GameObject* World::findPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name() != first || r->destroyed_) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* o = r->find(path.substr(slash + 1))) return o;
  }
  return nullptr;
}

}  // namespace cradle
