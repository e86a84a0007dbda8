/*
 * Converts JSON values to typed field values and finds the objects that reference paths name. In
 * readField a list is read element by element and anything else goes straight to readScalar, which
 * calls the given resolver for object and component references. Failures come back as text, an
 * empty string means success, and the output value is written only when the whole input is good.
 */
#include "engine/scene/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace cradle {

using nlohmann::json;

namespace {

std::string describe(const json& v) {
  std::string text = v.dump();
  // Keeps messages short: a dump of 41 characters is cut to 37 plus three dots, 40 in all.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return std::string(v.type_name()) + " " + text;
}

std::string expected(FieldKind kind, const json& v) {
  return std::string("expected ") + fieldKindName(kind) + ", got " + describe(v);
}

std::string readScalar(const json& v, FieldKind kind, const ReferenceResolver& resolve,
                       FieldValue& out) {
  switch (kind) {
    case FieldKind::Int: {
      // Read through double so that 4.0 and 3e2 count as whole numbers and a value too large
      // for any integer type is still reported as out of range rather than wrapped.
      if (!v.is_number()) return expected(kind, v);
      const double n = v.get<double>();
      if (std::floor(n) != n) return expected(kind, v);
      // Both int limits are exact as doubles, so nothing is rounded here: 2147483647 passes and
      // 2147483648 is refused.
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return "integer " + v.dump() + " is out of range (" +
               std::to_string(std::numeric_limits<int>::min()) + ".." +
               std::to_string(std::numeric_limits<int>::max()) + ")";
      out.v = static_cast<long long>(n);
      return {};
    }
    case FieldKind::Float:
      if (!v.is_number()) return expected(kind, v);
      out.v = v.get<double>();
      return {};
    case FieldKind::Bool:
      if (!v.is_boolean()) return expected(kind, v);
      out.v = v.get<bool>();
      return {};
    case FieldKind::String:
      if (!v.is_string()) return expected(kind, v);
      out.v = v.get<std::string>();
      return {};
    case FieldKind::Vec3:
      if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
          !v[2].is_number())
        return expected(kind, v);
      out.v = Vec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
      return {};
    case FieldKind::Object:
    case FieldKind::Component: {
      // Null gives an empty reference without calling the resolver. A component reference also
      // yields a GameObject here, not the component itself.
      if (v.is_null()) {
        out.v = static_cast<GameObject*>(nullptr);
        return {};
      }
      if (!v.is_string()) return expected(kind, v);
      std::string error;
      GameObject* target = resolve(v.get<std::string>(), error);
      if (!target) return error;
      out.v = target;
      return {};
    }
    case FieldKind::List:
      break;
  }
  return "lists of lists are not supported";
}

// One level up per "..". Above a root object is the scene, whose children are the roots.
GameObject* fromAncestor(GameObject& self, std::string_view path) {
  // A null `at` stands for the scene. From Room/Chair, "../../Lamp" goes to Room, then to the
  // scene, and "Lamp" is looked up from the roots; one more ".." would go above the scene and
  // fail.
  GameObject* at = &self;
  while (path == ".." || path.starts_with("../")) {
    if (!at) return nullptr;  // above the scene
    at = at->parent();
    path.remove_prefix(std::min<size_t>(3, path.size()));
  }
  if (at) return path.empty() ? at : at->find(path);
  // The scene itself is no object, so a path that stops there finds nothing.
  return path.empty() ? nullptr : self.world().findPath(path);
}

}  // namespace

std::string readField(const json& value, FieldKind kind, FieldKind element,
                      const ReferenceResolver& resolve, FieldValue& out) {
  if (kind != FieldKind::List) return readScalar(value, kind, resolve, out);
  if (!value.is_array()) return std::string("expected a list, got ") + describe(value);
  // Filled aside and moved into out at the end, so a bad element leaves out as it was. The message
  // starts with that element's index, as in "[2]: ", and later elements are not read.
  FieldValue::List list(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    std::string err = readScalar(value[i], element, resolve, list[i]);
    if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
  }
  out.v = std::move(list);
  return {};
}

GameObject* resolveReference(GameObject& self, const std::string& path, std::string& error) {
  GameObject* found = nullptr;
  if (path == ".")
    found = &self;
  else if (path.starts_with("./"))
    found = self.find(path.substr(2));
  else if (path == ".." || path.starts_with("../"))
    found = fromAncestor(self, path);
  else
    found = self.world().findPath(path);
  if (!found) error = "no object at '" + path + "'";
  return found;
}

}  // namespace cradle
