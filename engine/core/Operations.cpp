/*
 * Finds an operation in a component's type and runs it on that component, turning a missing
 * operation or a failed call into a log error. The two steps are separate, so an operation found
 * once can be run many times, as the scheduler does for repeating calls.
 */
#include "engine/core/Operations.h"

#include <string>

#include "engine/context/Context.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace cradle {

const OpInfo* findOperation(const Component& component, std::string_view op) {
  const OpInfo* info = component.type().op(op);
  if (!info)
    component.context().log().error(component.type().name() + " has no operation '" +
                                    std::string(op) + "' (on '" + component.object().path() + "')");
  return info;
}

bool callOperation(Component& component, const OpInfo& op, std::string_view arg,
                   std::string_view via) {
  Context& context = component.context();
  // Emitted before the call, so events traced by the operation itself come after it.
  if (!via.empty() && context.trace().on())
    context.trace().emit("call", {{"path", component.object().path()},
                                  {"op", component.type().name() + "." + op.name},
                                  {"via", std::string(via)}});
  // The operation reports failure as a non-empty text.
  std::string err = op.call(component, arg);
  if (err.empty()) return true;
  context.log().error(component.type().name() + "." + op.name + " on '" +
                      component.object().path() + "': " + err);
  return false;
}

}  // namespace cradle
