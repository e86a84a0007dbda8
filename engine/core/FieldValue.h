#pragma once
// A value for a script field as read from a scene file, in the engine's own terms.

#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vec3.h"

namespace cradle {

class GameObject;

enum class FieldKind { Int, Float, Bool, String, Vec3, Object, Component, List };

const char* fieldKindName(FieldKind kind);

struct FieldValue {
  using List = std::vector<FieldValue>;
  // Object and component references arrive as the resolved object (nullptr = none).
  std::variant<long long, double, bool, std::string, Vec3, GameObject*, List> v;
};

}  // namespace cradle
