#pragma once
// Opens the window client module that lies beside the running executable (found through
// /proc/self/exe, so neither the working folder nor the environment can put another in its
// place) and takes its window runner.

#include <string>

#include "engine/window/WindowModule.h"

namespace cradle {

struct LoadedWindowRunner {
  WindowRunnerFn run = nullptr;  // null when the module could not be used
  std::string error;             // then: which file, and the loader's reason
};

// The module stays loaded until the process ends.
LoadedWindowRunner loadWindowRunner(const std::string& moduleFileName);

}  // namespace cradle
