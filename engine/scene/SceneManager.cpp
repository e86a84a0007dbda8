#include "engine/scene/SceneManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Context.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace cradle {

bool isValidSceneName(const std::string& name) {
  return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

void SceneManager::load(std::string name) {
  pending_ = std::move(name);
}

void SceneManager::applyPending() {
  if (!pending_) return;
  std::string name = std::move(*pending_);
  pending_.reset();
  loadNow(name);
}

std::filesystem::path SceneManager::fileOf(const std::string& name) const {
  return context_.assetDir() / "scenes" / (name + ".json");
}

std::vector<LoadError> SceneManager::loadNow(const std::string& name) {
  if (!isValidSceneName(name) || !std::filesystem::exists(fileOf(name))) {
    std::vector<LoadError> errors{{fileOf(name).string(), "", "", "no scene named '" + name + "'"}};
    context_.log().error(errors.front().text());
    return errors;  // the current scene stays
  }
  // A file that cannot be parsed as a scene keeps the current scene, like an unknown name.
  bool replaced = false;
  auto errors = SceneLoader(context_).load(fileOf(name), [&] {
    context_.world().unloadScene();
    current_ = name;
    replaced = true;
  });
  for (const auto& e : errors)
    context_.log().error(e.text());
  if (replaced && context_.trace().on()) context_.trace().emit("scene", {{"name", name}});
  return errors;
}

std::vector<std::string> SceneManager::buildOrder(std::vector<LoadError>& errors) const {
  const auto file = context_.assetDir() / "build.json";
  std::vector<std::string> names;
  nlohmann::json doc;
  if (std::string problem = readJsonFile(file, doc); !problem.empty()) {
    errors.push_back({file.string(), "", "", problem});
    return names;
  }
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    errors.push_back({file.string(), "", "scenes", "expected {\"scenes\": [names...]}"});
    return names;
  }
  // Only scenes that can be loaded are listed, so the first name is always one to open.
  for (const auto& n : doc["scenes"]) {
    if (!n.is_string() || !isValidSceneName(n.get<std::string>())) {
      errors.push_back({file.string(), "", "scenes", "not a scene name: " + n.dump()});
    } else if (!std::filesystem::exists(fileOf(n))) {
      errors.push_back(
          {file.string(), "", "scenes",
           "no scene file for '" + n.get<std::string>() + "' (" + fileOf(n).string() + ")"});
    } else {
      names.push_back(n);
    }
  }
  if (names.empty() && errors.empty())
    errors.push_back({file.string(), "", "scenes", "the build lists no scene"});
  return names;
}

std::vector<std::string> SceneManager::sceneFiles() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(context_.assetDir() / "scenes", ec))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace cradle
