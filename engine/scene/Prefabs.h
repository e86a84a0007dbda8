#pragma once
// Object templates: an object entry with "prefab": NAME starts from prefabs/NAME.json and
// lays the entry's own keys over it. Internal to the scene loader.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/LoadError.h"

namespace cradle {

class PrefabExpander {
 public:
  PrefabExpander(std::filesystem::path folder, std::string sceneFile,
                 std::vector<LoadError>& errors)
      : folder_(std::move(folder)), sceneFile_(std::move(sceneFile)), errors_(errors) {}

  // Returns the entry with every prefab (also nested ones) expanded. `parent` is the path of
  // the parent object ("" for a root) and `slot` names the entry when it has no name
  // ("objects[2]"), both for error messages. An entry whose prefab cannot be expanded is
  // reported here and comes back discarded: the builder skips it.
  nlohmann::json expand(const nlohmann::json& entry, const std::string& parent,
                        const std::string& slot);

 private:
  const nlohmann::json* prefab(const std::string& name, const std::string& where);
  void overlay(nlohmann::json& base, const nlohmann::json& patch, const std::string& where);
  void mergeComponents(nlohmann::json& have, const nlohmann::json& patch);
  void applyOverrides(nlohmann::json& base, const nlohmann::json& overrides,
                      const std::string& where);
  nlohmann::json expandChildren(const nlohmann::json& children, const std::string& where);

  std::filesystem::path folder_;
  std::string sceneFile_;
  std::vector<LoadError>& errors_;
  std::map<std::string, nlohmann::json> cache_;
  std::vector<std::string> expanding_;  // guards against a prefab that contains itself
};

}  // namespace cradle
