#pragma once
// Object templates: an object entry with "prefab": NAME starts from prefabs/NAME.json and
// lays the entry's own keys over it. Internal to the scene loader.
// Expansion works in place on the scene's document, so its cost grows with the size of the
// result; limits on object nesting, prefab chains and object count keep a hostile file
// from exhausting the stack, memory or time, each reported naming the limit.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/LoadError.h"

namespace cradle {

inline constexpr int kMaxObjectDepth = 24;  // object inside object inside ...
inline constexpr int kMaxPrefabChain = 16;  // prefab whose root is a prefab ...
inline constexpr std::size_t kMaxSceneObjects = 50000;

class PrefabExpander {
 public:
  PrefabExpander(std::filesystem::path folder, std::string sceneFile,
                 std::vector<LoadError>& errors)
      : folder_(std::move(folder)), sceneFile_(std::move(sceneFile)), errors_(errors) {}

  // Expands every prefab of `entry` (also nested ones) in place. `parent` is the path of the
  // parent object ("" for a root) and `slot` names the entry when it has no name
  // ("objects[2]"), both for error messages. An entry that cannot be expanded (its prefab
  // is missing or broken, or a limit is reached) is reported here and becomes discarded:
  // the builder skips it.
  void expand(nlohmann::json& entry, const std::string& parent, const std::string& slot);

 private:
  void expandAt(nlohmann::json& entry, const std::string& parent, const std::string& slot,
                int depth);
  const nlohmann::json* prefab(const std::string& name, const std::string& where);
  void overlay(nlohmann::json& base, nlohmann::json&& patch, const std::string& where, int depth);
  void mergeComponents(nlohmann::json& have, nlohmann::json&& patch);
  void applyOverrides(nlohmann::json& base, nlohmann::json&& overrides, const std::string& where,
                      int depth);
  void expandChildren(nlohmann::json& children, const std::string& where, int depth);

  std::filesystem::path folder_;
  std::string sceneFile_;
  std::vector<LoadError>& errors_;
  std::map<std::string, nlohmann::json> cache_;
  std::vector<std::string> expanding_;  // the prefab chain in hand, also against cycles
  std::size_t objects_ = 0;
  bool tooManyReported_ = false;
};

}  // namespace cradle
