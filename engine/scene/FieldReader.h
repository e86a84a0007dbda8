#pragma once
// Turns a JSON value from a scene file into a field value of the declared kind, resolving
// object references by path. Internal to the scene loader.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldValue.h"

namespace cradle {

class GameObject;

// Finds the object a reference names; sets `error` when there is none.
using ReferenceResolver = std::function<GameObject*(const std::string& path, std::string& error)>;

// Returns an error message, empty on success.
std::string readField(const nlohmann::json& value, FieldKind kind, FieldKind element,
                      const ReferenceResolver& resolve, FieldValue& out);

// Resolves "A/B/C" from a scene root, "." to `self`, "./B" below it and "../B" from its
// parent ("../" once more per level; the level above a root is the scene).
GameObject* resolveReference(GameObject& self, const std::string& path, std::string& error);

}  // namespace cradle
