#pragma once
// The registration table of a component type: its name, a factory, its fields (with kind)
// and its named operations. The scene loader, delayed calls, buttons, animation events and
// host messages all resolve names through it. Build one with describe<T>() (Describe.h).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldValue.h"

namespace cradle {

class Component;

struct FieldInfo {
  std::string name;
  FieldKind kind;
  FieldKind element;  // for lists: the kind of each element
  // Assigns a value of the declared kind; returns an error message, empty on success.
  std::function<std::string(Component&, const FieldValue&)> assign;
};

enum class ArgKind { None, String, Int, Float };

// The per-frame passes a type takes part in. A type that declares none of the calls (a
// collider, a renderer, a holder of settings) is never called per frame: in a house of a
// few thousand components the empty calls would cost more than the scripts.
struct FramePasses {
  bool fixedUpdate = true;
  bool update = true;
  bool lateUpdate = true;
};

struct OpInfo {
  std::string name;
  ArgKind arg;
  // Runs the operation with its argument given as text; returns an error, empty on success.
  std::function<std::string(Component&, std::string_view arg)> call;
};

class ComponentType {
 public:
  ComponentType(std::string name, std::function<std::unique_ptr<Component>()> factory,
                std::vector<FieldInfo> fields, std::vector<OpInfo> ops, FramePasses passes = {});

  const std::string& name() const { return name_; }
  bool creatable() const { return static_cast<bool>(factory_); }
  std::unique_ptr<Component> create() const;
  const FieldInfo* field(std::string_view name) const;
  const OpInfo* op(std::string_view name) const;
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const std::vector<OpInfo>& ops() const { return ops_; }
  const FramePasses& framePasses() const { return passes_; }

 private:
  std::string name_;
  std::function<std::unique_ptr<Component>()> factory_;
  std::vector<FieldInfo> fields_;
  std::vector<OpInfo> ops_;
  FramePasses passes_;
};

// Component types by name, for scene files.
class TypeRegistry {
 public:
  void add(const ComponentType& type);
  const ComponentType* find(std::string_view name) const;

 private:
  std::map<std::string, const ComponentType*, std::less<>> types_;
};

}  // namespace cradle
