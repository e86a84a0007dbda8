/*
 * Replaces prefab instances in a scene's JSON with the full objects they stand for. expandAt walks
 * the tree: it copies the prefab, expands that copy, then lays the instance's own keys over it
 * with overlay, which in turn expands added children and applies overrides. Entries that fail are
 * marked as discarded in place, so list positions stay the same. The object count, the chain of
 * open prefabs and the file cache are shared by all calls on one expander.
 */
#include "engine/scene/Prefabs.h"

#include <algorithm>
#include <utility>

#include "engine/core/FileNames.h"
#include "engine/core/JsonText.h"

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
  // The pointers handed out stay good while nested prefabs are added, because std::map does not
  // move its elements. Failures are not cached, so each instance of a broken prefab reports its
  // own place.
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

void PrefabExpander::expand(json& entry, const std::string& parent, const std::string& slot) {
  expandAt(entry, parent, slot, 1);
}

void PrefabExpander::expandAt(json& entry, const std::string& parent, const std::string& slot,
                              int depth) {
  if (!entry.is_object()) return;  // reported by the builder
  std::string own = stringAt(entry, "name");
  std::string where = join(parent, own.empty() ? slot : own);
  if (depth > kMaxObjectDepth) {
    errors_.push_back(
        {sceneFile_, where, "children",
         "objects nested deeper than the limit of " + std::to_string(kMaxObjectDepth) + " levels"});
    entry = discarded();
    return;
  }
  if (++objects_ > kMaxSceneObjects) {
    if (!std::exchange(tooManyReported_, true))
      errors_.push_back({sceneFile_, where, "",
                         "more objects than the limit of " + std::to_string(kMaxSceneObjects) +
                             " per scene; the rest are not built"});
    entry = discarded();
    return;
  }
  if (!entry.contains("prefab")) {
    if (auto children = entry.find("children"); children != entry.end())
      expandChildren(*children, where, depth);
    return;
  }
  if (!entry["prefab"].is_string()) {
    errors_.push_back({sceneFile_, where, "prefab", "expected a prefab name (string)"});
    entry = discarded();
    return;
  }
  const std::string name = entry["prefab"];
  // Tested before the name becomes part of a file path. The message dumps the value with
  // replacement characters, as a plain dump throws on invalid UTF-8.
  if (!isPlainAssetName(name)) {
    errors_.push_back({sceneFile_, where, "prefab",
                       "not a prefab name: " +
                           entry["prefab"].dump(-1, ' ', false, json::error_handler_t::replace)});
    entry = discarded();
    return;
  }
  if (std::find(expanding_.begin(), expanding_.end(), name) != expanding_.end()) {
    errors_.push_back({sceneFile_, where, "prefab", "prefab '" + name + "' contains itself"});
    entry = discarded();
    return;
  }
  if (expanding_.size() >= static_cast<std::size_t>(kMaxPrefabChain)) {
    errors_.push_back({sceneFile_, where, "prefab",
                       "prefab '" + name +
                           "' lies deeper in a chain of prefabs than the limit of " +
                           std::to_string(kMaxPrefabChain)});
    entry = discarded();
    return;
  }
  const json* base = prefab(name, where);
  if (!base) {
    entry = discarded();
    return;
  }
  // The instance's own name is the one its descendants' error paths go under.
  json out = *base;
  if (!own.empty())
    out["name"] = own;
  else if (!stringAt(*base, "name").empty())
    where = join(parent, stringAt(*base, "name"));

  // Held while the copy is expanded, so the prefab cannot lead back to itself. It is released
  // before overlay, so a child that the instance adds may use the same prefab again.
  expanding_.push_back(name);
  // The instance was counted above and the recursive call counts it again: for a first object, 1
  // goes to 0 and back to 1.
  --objects_;  // the prefab's root is this same object
  expandAt(out, parent, slot, depth);
  expanding_.pop_back();
  // Only a failure at the prefab's root discards the instance; a child that fails is discarded
  // alone.
  if (out.is_discarded()) {
    entry = std::move(out);
    return;
  }
  // Removed so that overlay does not copy the key into the finished object, where the builder
  // would report it as unknown.
  entry.erase("prefab");
  overlay(out, std::move(entry), where, depth);
  entry = std::move(out);
}

void PrefabExpander::expandChildren(json& children, const std::string& where, int depth) {
  if (!children.is_array()) return;  // reported by the builder
  for (size_t i = 0; i < children.size(); ++i)
    expandAt(children[i], where, "children[" + std::to_string(i) + "]", depth + 1);
}

// Lays an entry that is not yet expanded over a base that is, moving the entry's values out.
// Components merge by type, children are appended and other keys replace the base's value whole;
// so do components and children when either side has no list.
void PrefabExpander::overlay(json& base, json&& patch, const std::string& where, int depth) {
  json overrides;
  for (auto& [key, value] : patch.items()) {
    if (key == "components" && value.is_array() && base.contains("components") &&
        base["components"].is_array()) {
      mergeComponents(base["components"], std::move(value));
    } else if (key == "children") {
      expandChildren(value, where, depth);
      if (value.is_array() && base.contains("children") && base["children"].is_array())
        for (auto& child : value)
          base["children"].push_back(std::move(child));
      else
        base["children"] = std::move(value);
    } else if (key == "overrides") {
      overrides = std::move(value);
    } else {
      base[key] = std::move(value);
    }
  }
  // Last, so that an override may change a child this same entry appended.
  if (!overrides.is_null()) applyOverrides(base, std::move(overrides), where, depth);
}

// A component entry changes the first not-yet-changed component of its type, or is added.
void PrefabExpander::mergeComponents(json& have, json&& patch) {
  // Runs parallel to `have` and keeps two entries of one type from changing the same component.
  // With two Light components in the prefab, a first and a second Light entry change them in turn
  // and a third is added.
  std::vector<bool> touched(have.size(), false);
  for (auto& c : patch) {
    const std::string type = stringAt(c, "type");
    size_t match = have.size();
    for (size_t i = 0; i < have.size() && match == have.size(); ++i)
      if (!touched[i] && !type.empty() && stringAt(have[i], "type") == type) match = i;
    if (match == have.size()) {
      have.push_back(std::move(c));
      touched.push_back(true);
      continue;
    }
    touched[match] = true;
    // c is an object here, since it has a type. Fields are replaced whole, so a nested settings
    // object loses the members the patch leaves out.
    for (auto& [field, v] : c.items())
      have[match][field] = std::move(v);
  }
}

void PrefabExpander::applyOverrides(json& base, json&& overrides, const std::string& where,
                                    int depth) {
  if (!overrides.is_object()) {
    errors_.push_back(
        {sceneFile_, where, "overrides", "expected an object of \"Child/Path\": {changes}"});
    return;
  }
  // nlohmann::json keeps object keys sorted, so "Lid" is applied before "Lid/Knob" and the longer
  // path may name a child that the shorter one added.
  for (auto& [path, change] : overrides.items()) {
    json* at = &base;
    int atDepth = depth;
    std::string rest = path;
    // Goes down one name per round, taking the first child so named: for "Lid/Knob" and a base at
    // depth 2, atDepth ends at 4. overlay needs that depth to hold children added there to the
    // nesting limit.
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
      ++atDepth;
    }
    // An empty path would mean base itself, and is refused.
    if (!at || path.empty()) {
      errors_.push_back({sceneFile_, where, "overrides", "no child '" + path + "' to change"});
      continue;
    }
    if (!change.is_object()) {
      errors_.push_back(
          {sceneFile_, join(where, path), "overrides", "expected an object entry of changes"});
      continue;
    }
    overlay(*at, std::move(change), join(where, path), atDepth);
  }
}

}  // namespace cradle
