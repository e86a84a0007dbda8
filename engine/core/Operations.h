#pragma once
// Running a component's registered operations by name: the shared path of delayed calls,
// buttons, animation events and host messages.

#include <string_view>

namespace cradle {

class Component;
struct OpInfo;

// The registered operation, or nullptr after logging an error naming script and operation.
const OpInfo* findOperation(const Component& component, std::string_view op);

// Runs the operation; `via` ("delay", "repeat", "button", "host", "event") is traced as a
// "call" event, an empty `via` is not traced. A failing call (bad argument) is logged and
// returns false; nothing throws.
bool callOperation(Component& component, const OpInfo& op, std::string_view arg,
                   std::string_view via);

}  // namespace cradle
