#include "engine/scene/SceneManager.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/context/Context.h"
#include "engine/core/FileNames.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace cradle {

namespace {

bool isFile(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

// A name as it may appear in a message: control characters (a NUL) escaped, long ones cut.
std::string shown(const std::string& name) {
  std::string out = nlohmann::json(name.substr(0, 80))
                        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  out = out.substr(1, out.size() - 2);
  return name.size() > 80 ? out + "... (" + std::to_string(name.size()) + " bytes)" : out;
}

}  // namespace

bool isValidSceneName(const std::string& name) {
  return isPlainAssetName(name);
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

namespace {
// The parsed file and the unloaded scene leave many small freed blocks behind. glibc merges
// them on the next large allocation, which would make the new scene's first frame a
// several-millisecond one; merging (and returning what is free) here keeps that in the load.
void releaseFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}
}  // namespace

std::vector<LoadError> SceneManager::loadNow(const std::string& name) {
  if (!isValidSceneName(name) || !isFile(fileOf(name))) {
    const std::string file =
        isValidSceneName(name) ? fileOf(name).string() : (context_.assetDir() / "scenes").string();
    std::vector<LoadError> errors{{file, "", "", "no scene named '" + shown(name) + "'"}};
    context_.log().error(errors.front().text());
    return errors;  // the current scene stays
  }
  // What the leaving scene wrote is on disk before the next one starts.
  context_.prefs().saveIfDirty();
  context_.prefs().flush();
  // A file that cannot be parsed as a scene keeps the current scene, like an unknown name.
  bool replaced = false;
  auto errors = SceneLoader(context_).load(fileOf(name), [&] {
    context_.world().unloadScene();
    current_ = name;
    replaced = true;
  });
  for (const auto& e : errors)
    context_.log().error(e.text());
  if (replaced) context_.audio().preloadClipsOf(context_.world());
  releaseFreedMemory();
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
    } else if (!isFile(fileOf(n))) {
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
  for (std::filesystem::directory_iterator it(context_.assetDir() / "scenes", ec), end;
       !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace cradle
