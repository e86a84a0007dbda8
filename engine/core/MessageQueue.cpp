/*
 * Holds host messages as plain strings and turns each into operation calls on the components of
 * the object it names. The name is resolved at delivery, so a message may be posted before its
 * target exists.
 */
#include "engine/core/MessageQueue.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"

namespace cradle {

void MessageQueue::post(std::string object, std::string op, std::string arg) {
  queue_.push_back({std::move(object), std::move(op), std::move(arg)});
}

void MessageQueue::deliver(World& world, Log& log) {
  // The batch is taken out first, so an operation that posts again cannot disturb this loop.
  auto batch = std::move(queue_);
  queue_.clear();
  for (const Message& m : batch) {
    GameObject* target = world.find(m.object);
    if (!target) {
      log.error("message " + m.op + " for '" + m.object + "': no active object of that name");
      continue;
    }
    bool handled = false;
    auto components = target->components();
    for (const auto& c : components) {
      const OpInfo* op = c->type().op(m.op);
      // A call that fails still counts as handled: callOperation logs its error itself.
      if (!op || c->destroyed()) continue;
      handled = true;
      callOperation(*c, *op, m.arg, "host");
    }
    if (!handled)
      log.error("message " + m.op + " for '" + m.object + "': no script there has that operation");
  }
}

}  // namespace cradle
