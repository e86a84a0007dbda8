/*
 * Runs callbacks kept on behalf of a component, checking at each call that the component still
 * lives. The owner is held weakly, so an action does not extend its life, and a call whose owner
 * is gone returns false.
 */
#include "game/ads/AdAction.h"

#include "engine/context/Context.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Operations.h"

namespace cradle {

namespace {
Component* liveOwner(const std::weak_ptr<Component>& owner) {
  auto locked = owner.lock();
  return locked && !locked->destroyed() ? locked.get() : nullptr;
}
}  // namespace

AdAction::AdAction(Component& owner, std::string name, std::function<void()> fn)
    : owner_(owner.weak_from_this()),
      owned_(true),
      name_(std::move(name)),
      fn_(std::move(fn)),
      set_(true) {}

AdAction::AdAction(std::string name, std::function<void()> fn)
    : name_(std::move(name)), fn_(std::move(fn)), set_(static_cast<bool>(fn_)) {}

// Unset actions equal nothing, not even each other. Two weak pointers match when neither orders
// before the other, which still works after the owner is gone. fn_ is not compared.
bool AdAction::sameAs(const AdAction& other) const {
  return set_ && other.set_ && owned_ == other.owned_ && name_ == other.name_ &&
         !owner_.owner_before(other.owner_) && !other.owner_.owner_before(owner_);
}

bool AdAction::operator()() const {
  if (!set_) return false;
  if (!owned_) {
    fn_();
    return true;
  }
  Component* owner = liveOwner(owner_);
  if (!owner) return false;
  if (fn_) {
    fn_();
    return true;
  }
  // The operation is looked up at call time; an unregistered name gives false.
  const OpInfo* op = findOperation(*owner, name_);
  return op && callOperation(*owner, *op, {}, "ad");
}

AdTextAction::AdTextAction(Component& owner, Fn fn)
    : owner_(owner.weak_from_this()), fn_(std::move(fn)) {}

bool AdTextAction::operator()(const std::optional<std::string>& text) const {
  if (!fn_ || !liveOwner(owner_)) return false;
  fn_(text);
  return true;
}

}  // namespace cradle
