/*
 * Lets a component change its enabled state and run its operations by name, now, later or
 * repeatedly. Names are resolved to an OpInfo before anything is scheduled or called, and an
 * unknown one gives false. Delayed calls and sequences are handed to the context's scheduler,
 * reached through the owning object and its world, so object_ must be valid for nearly every call
 * here.
 */
#include "engine/core/Component.h"

#include "engine/context/Context.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace cradle {

bool isDestroyed(const Component& component) {
  return component.destroyed();
}

World& Component::world() const {
  return object_->world();
}
Context& Component::context() const {
  return object_->world().context();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  // The flag changes before the world is told, so isActiveAndEnabled() already uses the new value
  // during that call.
  enabled_ = enabled;
  world().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

bool Component::invoke(std::string_view op, double delay, std::string_view arg) {
  const OpInfo* info = findOperation(*this, op);
  if (!info) return false;
  // The argument is copied because the caller's view may be gone when the call falls due. Period 0
  // means a single call, a value invokeRepeating() refuses.
  context().scheduler().schedule(*this, *info, std::string(arg), delay, 0);
  return true;
}

bool Component::invokeRepeating(std::string_view op, double delay, double period) {
  const OpInfo* info = findOperation(*this, op);
  if (!info) return false;
  // The negated form matters: NaN <= 0 is false and would let NaN through.
  if (!(period > 0)) {  // NaN too: it would never fall due in order
    context().log().error(type().name() + "." + std::string(op) +
                          ": a repeating call needs a period above 0");
    return false;
  }
  context().scheduler().schedule(*this, *info, {}, delay, period);
  return true;
}

void Component::cancelInvoke() {
  context().scheduler().cancel(*this);
}
void Component::cancelInvoke(std::string_view op) {
  context().scheduler().cancel(*this, op);
}
bool Component::isInvoking(std::string_view op) const {
  return context().scheduler().pending(*this, op);
}

void Component::startSequence(Routine routine) {
  context().scheduler().startSequence(*this, std::move(routine));
}

bool Component::startSequence(std::string_view op, std::string_view arg) {
  const OpInfo* info = findOperation(*this, op);
  // The && keeps a null info from being dereferenced; a found operation is called directly, with
  // no delay.
  return info && callOperation(*this, *info, arg, {});
}

void Component::stopSequences() {
  context().scheduler().stopSequences(*this);
}

}  // namespace cradle
