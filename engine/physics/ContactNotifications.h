#pragma once
// Trigger and collision notifications, collected first and delivered afterwards.
//
// A notification names its receivers when it is queued: every component on the first
// collider's object (told about the second collider), then every component on the second
// collider's object (told about the first). They all get it even if a callback delivered
// before deactivated or disabled them; only destroyed components are skipped. Objects and
// colliders stay valid in memory until the notification is delivered.

#include <deque>
#include <memory>
#include <vector>

#include "engine/physics/PairTracker.h"

namespace cradle {

class Collider;
class Component;
class GameObject;
class Trace;

enum class ContactEvent { TriggerEnter, TriggerExit, CollisionEnter };

class ContactNotifications {
 public:
  void push(ContactEvent event, const ColliderPair& pair);
  // Delivers in queue order until the queue is empty, including notifications queued by the
  // callbacks themselves (a trigger volume deactivated in an entry callback adds its exits).
  void deliver(Trace& trace);
  bool empty() const { return queue_.empty(); }

 private:
  struct Entry {
    ContactEvent event;
    std::shared_ptr<Collider> colliders[2];
    std::vector<std::shared_ptr<Component>> receivers[2];  // on each collider's object
    // The objects of both colliders and their ancestors, so paths and parents stay readable.
    std::vector<std::shared_ptr<GameObject>> pinned;
  };

  std::deque<Entry> queue_;
  bool delivering_ = false;
};

}  // namespace cradle
