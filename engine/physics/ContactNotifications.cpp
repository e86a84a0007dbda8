/*
 * Queues contact events and later calls the matching callback on the components of both objects.
 * push() takes shared ownership of all that a delivery will touch, so a queued entry does not
 * depend on the scene staying as it was. deliver() then works through the queue from the front,
 * tracing each event before its callbacks run.
 */
#include "engine/physics/ContactNotifications.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"

namespace cradle {

namespace {

// Walks up to the root, since a path is read at delivery and a parent may have been released by
// then.
void pin(GameObject& object, std::vector<std::shared_ptr<GameObject>>& out) {
  for (GameObject* o = &object; o; o = o->parent())
    out.push_back(o->shared_from_this());
}

void notify(ContactEvent event, Component& receiver, Collider& other) {
  switch (event) {
    case ContactEvent::TriggerEnter:
      receiver.onTriggerEnter(other);
      break;
    case ContactEvent::TriggerExit:
      receiver.onTriggerExit(other);
      break;
    case ContactEvent::CollisionEnter:
      receiver.onCollisionEnter(other);
      break;
  }
}

void traceEvent(Trace& trace, ContactEvent event, const Collider& first, const Collider& second) {
  if (!trace.on()) return;
  if (event == ContactEvent::CollisionEnter) {
    trace.emit("collision", {{"first", first.object().path()}, {"second", second.object().path()}});
    return;
  }
  trace.emit("trigger",
             {{"phase", std::string(event == ContactEvent::TriggerEnter ? "enter" : "exit")},
              {"trigger", first.object().path()},
              {"other", second.object().path()}});
}

}  // namespace

void ContactNotifications::push(ContactEvent event, const ColliderPair& pair) {
  Entry entry{event, {}, {}, {}};
  Collider* colliders[2] = {pair.first, pair.second};
  for (int i = 0; i < 2; ++i) {
    entry.colliders[i] = std::static_pointer_cast<Collider>(colliders[i]->shared_from_this());
    // A copy of the list, so components added or removed before delivery do not change who is
    // told.
    entry.receivers[i] = colliders[i]->object().components();
    pin(colliders[i]->object(), entry.pinned);
  }
  queue_.push_back(std::move(entry));
}

void ContactNotifications::deliver(Trace& trace) {
  // Reached when a callback leads back here. Returning keeps the order: the current entry finishes
  // for both sides before the next one starts.
  if (delivering_) return;  // the outer delivery picks up what was queued
  delivering_ = true;
  while (!queue_.empty()) {
    // Taken off the queue before any callback runs, so callbacks can push behind it; the local
    // entry keeps its objects alive until both sides are told.
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    traceEvent(trace, entry.event, *entry.colliders[0], *entry.colliders[1]);
    for (int i = 0; i < 2; ++i)
      for (const auto& receiver : entry.receivers[i])
        if (!receiver->destroyed()) notify(entry.event, *receiver, *entry.colliders[1 - i]);
  }
  delivering_ = false;
}

}  // namespace cradle
