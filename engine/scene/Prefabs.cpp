#include "engine/scene/Prefabs.h"

#include "engine/core/FileNames.h"
#include "engine/core/JsonText.h"

#include <algorithm>

namespace cradle {

using nlohmann::json;

namespace {

// A string member of an entry, or "" when the entry or the member is something else.
std::string stringAt(const json& entry, const char* key) {
  if (!entry.is_object()) return {};
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string join(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

json discarded() {
  return json(json::value_t::discarded);
}

}  // namespace

const json* PrefabExpander::prefab(const std::string& name, const std::string& where) {
  if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
  auto file = folder_ / (name + ".json");
  std::string text;
  if (std::string problem = readTextFile(file, text); !problem.empty()) {
    errors_.push_back({sceneFile_, where, "prefab",
                       "no prefab '" + name + "' (" + file.string() + ": " + problem + ")"});
    return nullptr;
  }
  json parsed;
  if (std::string problem = parseJson(text, parsed); !problem.empty()) {
    errors_.push_back({sceneFile_, where, "prefab",
                       "prefab file " + file.string() + " is malformed JSON: " + problem});
    return nullptr;
  }
  if (!parsed.is_object()) {
    errors_.push_back(
        {sceneFile_, where, "prefab", "prefab file " + file.string() + " is not a JSON object"});
    return nullptr;
  }
  return &cache_.emplace(name, std::move(parsed)).first->second;
}

json PrefabExpander::expand(const json& entry, const std::string& parent, const std::string& slot) {
  if (!entry.is_object()) return entry;  // reported by the builder
  std::string own = stringAt(entry, "name");
  std::string where = join(parent, own.empty() ? slot : own);
  if (!entry.contains("prefab")) {
    json out = entry;
    if (out.contains("children")) out["children"] = expandChildren(out["children"], where);
    return out;
  }
  if (!entry["prefab"].is_string()) {
    errors_.push_back({sceneFile_, where, "prefab", "expected a prefab name (string)"});
    return discarded();
  }
  const std::string name = entry["prefab"];
  if (!isPlainAssetName(name)) {
    errors_.push_back({sceneFile_, where, "prefab",
                       "not a prefab name: " +
                           entry["prefab"].dump(-1, ' ', false, json::error_handler_t::replace)});
    return discarded();
  }
  if (std::find(expanding_.begin(), expanding_.end(), name) != expanding_.end()) {
    errors_.push_back({sceneFile_, where, "prefab", "prefab '" + name + "' contains itself"});
    return discarded();
  }
  const json* base = prefab(name, where);
  if (!base) return discarded();
  // The instance's own name is the one its descendants' error paths go under.
  json named = *base;
  if (!own.empty())
    named["name"] = own;
  else if (!stringAt(*base, "name").empty())
    where = join(parent, stringAt(*base, "name"));

  expanding_.push_back(name);
  json out = expand(named, parent, slot);
  expanding_.pop_back();
  if (out.is_discarded()) return out;
  json patch = entry;
  patch.erase("prefab");
  overlay(out, patch, where);
  return out;
}

json PrefabExpander::expandChildren(const json& children, const std::string& where) {
  if (!children.is_array()) return children;  // reported by the builder
  json out = json::array();
  for (size_t i = 0; i < children.size(); ++i)
    out.push_back(expand(children[i], where, "children[" + std::to_string(i) + "]"));
  return out;
}

void PrefabExpander::overlay(json& base, const json& patch, const std::string& where) {
  for (auto& [key, value] : patch.items()) {
    if (key == "components" && value.is_array() && base.contains("components") &&
        base["components"].is_array()) {
      mergeComponents(base["components"], value);
    } else if (key == "children") {
      json added = expandChildren(value, where);
      if (added.is_array() && base.contains("children") && base["children"].is_array())
        for (auto& child : added)
          base["children"].push_back(std::move(child));
      else
        base["children"] = std::move(added);
    } else if (key != "overrides") {
      base[key] = value;
    }
  }
  // Last, so that an override may change a child this same entry appended.
  if (patch.contains("overrides")) applyOverrides(base, patch["overrides"], where);
}

// A component entry changes the first not-yet-changed component of its type, or is added.
void PrefabExpander::mergeComponents(json& have, const json& patch) {
  std::vector<bool> touched(have.size(), false);
  for (const auto& c : patch) {
    const std::string type = stringAt(c, "type");
    size_t match = have.size();
    for (size_t i = 0; i < have.size() && match == have.size(); ++i)
      if (!touched[i] && !type.empty() && stringAt(have[i], "type") == type) match = i;
    if (match == have.size()) {
      have.push_back(c);
      touched.push_back(true);
      continue;
    }
    touched[match] = true;
    for (auto& [field, v] : c.items())
      have[match][field] = v;
  }
}

void PrefabExpander::applyOverrides(json& base, const json& overrides, const std::string& where) {
  if (!overrides.is_object()) {
    errors_.push_back(
        {sceneFile_, where, "overrides", "expected an object of \"Child/Path\": {changes}"});
    return;
  }
  for (auto& [path, change] : overrides.items()) {
    json* at = &base;
    std::string rest = path;
    while (at && !rest.empty()) {
      size_t slash = rest.find('/');
      std::string name = rest.substr(0, slash);
      rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
      json* next = nullptr;
      if (at->contains("children") && (*at)["children"].is_array())
        for (auto& child : (*at)["children"])
          if (stringAt(child, "name") == name) {
            next = &child;
            break;
          }
      at = next;
    }
    if (!at || path.empty()) {
      errors_.push_back({sceneFile_, where, "overrides", "no child '" + path + "' to change"});
      continue;
    }
    if (!change.is_object()) {
      errors_.push_back(
          {sceneFile_, join(where, path), "overrides", "expected an object entry of changes"});
      continue;
    }
    overlay(*at, change, join(where, path));
  }
}

}  // namespace cradle
