/*
 * Reads a scene file and builds its objects in the world, collecting problems in a list as it
 * goes. Prefabs are expanded first, then Build creates objects and components and queues their
 * field values, which are assigned at the end. load and check share this path and differ in how it
 * finishes: load calls endBuild, check calls abandonBuild. The parsed JSON must stay unchanged
 * from the first queued field to the last assignment, because the queue points into it.
 */
#include "engine/scene/SceneLoader.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/context/Context.h"
#include "engine/core/ComponentType.h"
#include "engine/core/JsonText.h"
#include "engine/core/World.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Prefabs.h"

namespace cradle {

using nlohmann::json;

namespace {

// The keys allowed once prefabs are expanded. "prefab" and "overrides" are used up by that step,
// so "overrides" on an entry without a prefab is reported as unknown.
const std::set<std::string> kObjectKeys = {"name",       "tag",        "active",
                                           "persistent", "position",   "rotation",
                                           "scale",      "components", "children"};

// One build of one file: objects first, then every field once all objects exist, so
// references may point forwards.
class Build {
 public:
  Build(Context& context, std::string file, std::vector<LoadError>& errors)
      : context_(context), file_(std::move(file)), errors_(errors) {}

  void object(const json& entry, GameObject* parent, const std::string& where);
  void assignFields();

 private:
  // Holds pointers, not copies: the component, its field description and the JSON value must all
  // last until assignFields has run.
  struct PendingField {
    Component* component;
    const FieldInfo* field;
    const json* value;
  };

  void error(const std::string& object, const std::string& field, const std::string& message) {
    errors_.push_back({file_, object, field, message});
  }
  bool readVec3(const json& entry, const char* key, const std::string& path, Vec3& out);
  void components(const json& list, GameObject& object);
  // The members of a settings object: {"advancedSettings": {"shellOffset": 0.1}} sets the
  // fields named "advancedSettings.shellOffset".
  void settingsObject(Component& component, const std::string& key, const json& members);

  Context& context_;
  std::string file_;
  std::vector<LoadError>& errors_;
  std::vector<PendingField> pending_;
};

// False means either a missing key, which is no error, or a bad value, which is reported; out is
// untouched in both cases. The empty resolver is enough because a Vec3 is read without calling it.
bool Build::readVec3(const json& entry, const char* key, const std::string& path, Vec3& out) {
  auto it = entry.find(key);
  if (it == entry.end()) return false;
  FieldValue value;
  std::string err = readField(*it, FieldKind::Vec3, FieldKind::Vec3, {}, value);
  if (!err.empty()) {
    error(path, key, err);
    return false;
  }
  out = std::get<Vec3>(value.v);
  return true;
}

// Creates one object and then, by recursion, its children, so a parent exists before they do. An
// entry without a usable name is reported and dropped with everything below it, while a bad value
// under another key is reported and the object stays.
void Build::object(const json& entry, GameObject* parent, const std::string& where) {
  if (entry.is_discarded()) return;  // its prefab could not be expanded; already reported
  if (!entry.is_object()) {
    error(where, "", "an object entry must be a JSON object");
    return;
  }
  auto name = entry.find("name");
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
    error(where, "name", "every object needs a non-empty name");
    return;
  }
  auto active = entry.find("active");
  // A bad "active" counts as true and is reported after creation, when the object's path is known.
  const bool activeValid = active == entry.end() || active->is_boolean();
  GameObject* object = context_.world().createObject(
      *name, parent, active == entry.end() || !activeValid || active->get<bool>());
  const std::string path = object->path();
  if (!activeValid) error(path, "active", "expected a boolean");

  for (auto& [key, value] : entry.items())
    if (!kObjectKeys.contains(key)) error(path, key, "unknown key");
  if (auto tag = entry.find("tag"); tag != entry.end()) {
    if (tag->is_string())
      object->setTag(*tag);
    else
      error(path, "tag", "expected a string");
  }
  if (auto p = entry.find("persistent"); p != entry.end()) {
    if (!p->is_boolean())
      error(path, "persistent", "expected a boolean");
    else if (*p && parent)
      error(path, "persistent", "only a root object can be persistent");
    else if (*p)
      context_.world().markPersistent(*object);
  }
  Vec3 v;
  if (readVec3(entry, "position", path, v)) object->transform().setLocalPosition(v);
  if (readVec3(entry, "rotation", path, v)) object->transform().setLocalEulerAngles(v);
  if (readVec3(entry, "scale", path, v)) object->transform().setLocalScale(v);

  if (auto list = entry.find("components"); list != entry.end()) {
    if (list->is_array())
      components(*list, *object);
    else
      error(path, "components", "expected a list of components");
  }
  if (auto children = entry.find("children"); children != entry.end()) {
    if (!children->is_array()) {
      error(path, "children", "expected a list of objects");
    } else {
      for (size_t i = 0; i < children->size(); ++i)
        this->object((*children)[i], object, path + "/children[" + std::to_string(i) + "]");
    }
  }
}

// Adds components in list order. "enabled" is applied at once, and other fields go to the queue.
// An entry that fails is reported and skipped, and the rest of the list is still read.
void Build::components(const json& list, GameObject& object) {
  const std::string path = object.path();
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string slot = "components[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      error(path, slot, "a component needs a \"type\" name");
      continue;
    }
    const std::string typeName = entry["type"];
    const ComponentType* type = context_.types().find(typeName);
    if (!type) {
      error(path, slot, "unknown component type '" + typeName + "'");
      continue;
    }
    Component* component = object.addComponent(*type);
    if (!component) {
      error(path, slot, "component type '" + typeName + "' cannot be created from a scene");
      continue;
    }
    for (auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      if (key == "enabled") {
        if (value.is_boolean())
          component->setEnabled(value);
        else
          error(path, typeName + ".enabled", "expected a boolean");
        continue;
      }
      const FieldInfo* field = type->field(key);
      // A declared field comes first: an object value is taken apart only when no field has the
      // key as its name.
      if (!field && value.is_object()) {
        settingsObject(*component, key, value);
        continue;
      }
      if (!field) {
        error(path, typeName + "." + key, "no such field");
        continue;
      }
      pending_.push_back({component, field, &value});
    }
  }
}

// Goes one level deep: a member that is itself an object is queued whole for the field with the
// joined name, not taken apart further.
void Build::settingsObject(Component& component, const std::string& key, const json& members) {
  const ComponentType& type = component.type();
  for (auto& [member, value] : members.items()) {
    const std::string name = key + "." + member;
    if (const FieldInfo* field = type.field(name))
      pending_.push_back({&component, field, &value});
    else
      error(component.object().path(), type.name() + "." + name, "no such field");
  }
}

// Works through the queue in the order it was filled. A value that cannot be read is reported and
// not assigned, and the next one is still tried. assign can refuse a value too, and its message is
// reported the same way.
void Build::assignFields() {
  for (const PendingField& p : pending_) {
    GameObject& owner = p.component->object();
    const std::string field = p.component->type().name() + "." + p.field->name;
    // References are resolved from the object that holds the component, so "." and ".." are
    // relative to it.
    ReferenceResolver resolve = [&owner](const std::string& ref, std::string& err) {
      return resolveReference(owner, ref, err);
    };
    FieldValue value;
    std::string err = readField(*p.value, p.field->kind, p.field->element, resolve, value);
    if (err.empty()) err = p.field->assign(*p.component, value);
    if (!err.empty()) error(owner.path(), field, err);
  }
}

// With 3 errors more than kMaxErrorsPerFile, the last 3 are cut and one entry made from that count
// is added, so the list can end one longer than the limit.
void limitErrors(std::vector<LoadError>& errors, const std::string& file) {
  if (errors.size() <= kMaxErrorsPerFile) return;
  const std::size_t hidden = errors.size() - kMaxErrorsPerFile;
  errors.resize(kMaxErrorsPerFile);
  errors.push_back({file, "", "", problemsNotListed(hidden)});
}

}  // namespace

std::vector<LoadError> SceneLoader::load(const std::filesystem::path& file,
                                         const std::function<void()>& beforeBuild) {
  return build(file, true, beforeBuild);
}

std::vector<LoadError> SceneLoader::check(const std::filesystem::path& file) {
  return build(file, false, {});
}

std::vector<LoadError> SceneLoader::build(const std::filesystem::path& file, bool activate,
                                          const std::function<void()>& beforeBuild) {
  std::vector<LoadError> errors;
  const std::string name = file.string();
  json doc;
  // Both early returns come before beforeBuild and beginBuild, so an unusable file does not start
  // a build or run the callback.
  if (std::string problem = readJsonFile(file, doc); !problem.empty()) {
    errors.push_back({name, "", "", problem});
    return errors;
  }
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    errors.push_back({name, "", "objects", "a scene is a JSON object with an \"objects\" list"});
    return errors;
  }
  // "generated" names the tool that writes the file; it is a note for people, not data.
  for (auto& [key, value] : doc.items())
    if (key != "objects" && key != "generated") errors.push_back({name, "", key, "unknown key"});

  PrefabExpander prefabs(context_.assetDir() / "prefabs", name, errors);
  json& objects = doc["objects"];
  // Done for the whole document before Build starts, because expansion moves values about and
  // Build keeps pointers to them.
  for (size_t i = 0; i < objects.size(); ++i)
    prefabs.expand(objects[i], "", "objects[" + std::to_string(i) + "]");

  if (beforeBuild) beforeBuild();
  World& world = context_.world();
  Build build(context_, name, errors);
  world.beginBuild();
  for (size_t i = 0; i < objects.size(); ++i)
    build.object(objects[i], nullptr, "objects[" + std::to_string(i) + "]");
  build.assignFields();
  // Errors do not change this choice: load still finishes a scene with faulty entries, using what
  // could be built.
  if (activate)
    world.endBuild();
  else
    world.abandonBuild();
  limitErrors(errors, name);
  return errors;
}

}  // namespace cradle
