#pragma once

#include <string>

#include "engine/core/ErrorLimit.h"

namespace cradle {

// A problem found while loading a scene: which file, which object, which field, and what.
struct LoadError {
  std::string file;
  std::string object;  // path of the object in the scene, empty for file-level problems
  std::string field;   // "Type.field", a key of the object, or empty
  std::string message;

  std::string text() const {
    std::string out = file;
    if (!object.empty()) out += ": object '" + object + "'";
    if (!field.empty()) out += ": field '" + field + "'";
    return out + ": " + message;
  }
};

}  // namespace cradle
