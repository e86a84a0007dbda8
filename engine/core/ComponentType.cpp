/*
 * Holds the tables that describe component types and resolves names in them. Fields and operations
 * are found by scanning a type's lists in registration order, while whole types come from the
 * registry's map. A failed lookup gives nullptr rather than an error, so reporting an unknown name
 * is up to the caller.
 */
#include "engine/core/ComponentType.h"

#include <cassert>

#include "engine/core/Component.h"

namespace cradle {

const char* fieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int:
      return "integer";
    case FieldKind::Float:
      return "number";
    case FieldKind::Bool:
      return "boolean";
    case FieldKind::String:
      return "string";
    case FieldKind::Vec3:
      return "vector [x, y, z]";
    case FieldKind::Object:
      return "object reference";
    case FieldKind::Component:
      return "component reference";
    case FieldKind::List:
      return "list";
  }
  return "?";
}

ComponentType::ComponentType(std::string name, std::function<std::unique_ptr<Component>()> factory,
                             std::vector<FieldInfo> fields, std::vector<OpInfo> ops,
                             FramePasses passes)
    : name_(std::move(name)),
      factory_(std::move(factory)),
      fields_(std::move(fields)),
      ops_(std::move(ops)),
      passes_(passes) {}

// A type built without a factory yields null here, and GameObject::addComponent hands that null on
// to its caller.
std::unique_ptr<Component> ComponentType::create() const {
  return factory_ ? factory_() : nullptr;
}

const FieldInfo* ComponentType::field(std::string_view name) const {
  for (const auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

// With two operations of one name, the earlier registration wins, as it does for fields.
const OpInfo* ComponentType::op(std::string_view name) const {
  for (const auto& o : ops_)
    if (o.name == name) return &o;
  return nullptr;
}

// The registry stores the address, not a copy, so the type must outlive it. Adding the same object
// again changes nothing; a different type under a taken name does not replace the first.
void TypeRegistry::add(const ComponentType& type) {
  auto [it, inserted] = types_.emplace(type.name(), &type);
  assert((inserted || it->second == &type) && "two component types share one name");
  (void)it;
  (void)inserted;
}

const ComponentType* TypeRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

}  // namespace cradle
