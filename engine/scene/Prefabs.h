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

  // Returns the entry with every prefab (also nested ones) expanded. `where` names the
  // entry's position for error messages.
  nlohmann::json expand(const nlohmann::json& entry, const std::string& where);

 private:
  const nlohmann::json* prefab(const std::string& name, const std::string& where);
  void overlay(nlohmann::json& base, const nlohmann::json& patch, const std::string& where);

  std::filesystem::path folder_;
  std::string sceneFile_;
  std::vector<LoadError>& errors_;
  std::map<std::string, nlohmann::json> cache_;
  std::vector<std::string> expanding_;  // guards against a prefab that contains itself
};

}  // namespace cradle
