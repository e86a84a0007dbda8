#include "engine/scene/Prefabs.h"

#include <algorithm>
#include <fstream>

namespace cradle {

using nlohmann::json;

const json* PrefabExpander::prefab(const std::string& name, const std::string& where) {
  if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
  auto file = folder_ / (name + ".json");
  std::ifstream in(file);
  if (!in) {
    errors_.push_back({sceneFile_, where, "prefab",
                       "no prefab '" + name + "' (" + file.string() + " cannot be read)"});
    return nullptr;
  }
  json parsed = json::parse(in, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    errors_.push_back({file.string(), "", "", "not a JSON object (malformed prefab)"});
    return nullptr;
  }
  return &cache_.emplace(name, std::move(parsed)).first->second;
}

json PrefabExpander::expand(const json& entry, const std::string& where) {
  if (!entry.is_object()) return entry;  // reported by the builder
  json out;
  if (entry.contains("prefab")) {
    const json& nameValue = entry["prefab"];
    if (!nameValue.is_string()) {
      errors_.push_back({sceneFile_, where, "prefab", "expected a prefab name (string)"});
      return json::object();
    }
    std::string name = nameValue;
    if (std::find(expanding_.begin(), expanding_.end(), name) != expanding_.end()) {
      errors_.push_back({sceneFile_, where, "prefab", "prefab '" + name + "' contains itself"});
      return json::object();
    }
    const json* base = prefab(name, where);
    if (!base) return json::object();
    expanding_.push_back(name);
    out = expand(*base, where);
    expanding_.pop_back();
    json patch = entry;
    patch.erase("prefab");
    overlay(out, patch, where);
  } else {
    out = entry;
  }
  if (out.contains("children") && out["children"].is_array())
    for (auto& child : out["children"])
      child = expand(child, where + "/" + child.value("name", std::string("?")));
  return out;
}

void PrefabExpander::overlay(json& base, const json& patch, const std::string& where) {
  for (auto& [key, value] : patch.items()) {
    if (key == "components" && value.is_array() && base.contains("components")) {
      // A component entry changes the first not-yet-changed component of its type, or adds one.
      json& have = base["components"];
      std::vector<bool> touched(have.size(), false);
      for (const auto& c : value) {
        std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
        size_t match = have.size();
        for (size_t i = 0; i < have.size() && match == have.size(); ++i)
          if (!touched[i] && have[i].is_object() && have[i].value("type", std::string()) == type)
            match = i;
        if (match == have.size()) {
          have.push_back(c);
          touched.push_back(true);
          continue;
        }
        touched[match] = true;
        for (auto& [field, v] : c.items())
          have[match][field] = v;
      }
    } else if (key == "children" && value.is_array() && base.contains("children")) {
      for (const auto& c : value)
        base["children"].push_back(c);
    } else if (key == "overrides" && value.is_object()) {
      for (auto& [path, change] : value.items()) {
        json* at = &base;
        std::string rest = path;
        while (at && !rest.empty()) {
          size_t slash = rest.find('/');
          std::string name = rest.substr(0, slash);
          rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
          json* next = nullptr;
          if (at->contains("children"))
            for (auto& child : (*at)["children"])
              if (child.is_object() && child.value("name", std::string()) == name) {
                next = &child;
                break;
              }
          at = next;
        }
        if (!at) {
          errors_.push_back({sceneFile_, where, "overrides", "no child '" + path + "' to change"});
          continue;
        }
        overlay(*at, change, where + "/" + path);
      }
    } else {
      base[key] = value;
    }
  }
}

}  // namespace cradle
