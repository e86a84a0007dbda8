#pragma once
// The animator controllers of the asset folder, by name: animators/NAME.json, read once per
// process context and shared by every animator that uses them.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace cradle {

class Context;

class ControllerLibrary {
 public:
  // The library of this context.
  static ControllerLibrary& of(Context& context);

  // The controller, or nullptr after logging why (bad name, missing or malformed file).
  // A failed read is retried on the next request, so a fixed file is picked up.
  std::shared_ptr<const AnimatorController> get(Context& context, std::string_view name);

 private:
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded_;
};

}  // namespace cradle
