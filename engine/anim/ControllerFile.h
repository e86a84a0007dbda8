#pragma once
// Reading animator controllers from JSON text (the format is described in Animator.h).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace cradle {

// The controller, or nullptr with every problem found appended to `errors`, each naming
// `where` (the file) and the place in it ("states[1].next: no state 'Idel'").
std::shared_ptr<const AnimatorController> parseController(std::string name, std::string_view text,
                                                          const std::string& where,
                                                          std::vector<std::string>& errors);

std::shared_ptr<const AnimatorController> readControllerFile(std::string name,
                                                             const std::filesystem::path& file,
                                                             std::vector<std::string>& errors);

}  // namespace cradle
