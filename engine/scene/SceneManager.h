#pragma once
// Scenes by name: files scenes/NAME.json under the asset folder. A load requested during a
// frame takes effect after that frame: every object that is not persistent is destroyed,
// then the new scene is built and its objects created and enabled.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/LoadError.h"

namespace cradle {

class Context;

class SceneManager {
 public:
  explicit SceneManager(Context& context) : context_(context) {}

  // Requests a load at the end of the current frame; the latest request wins.
  void load(std::string name);
  bool hasPending() const { return pending_.has_value(); }
  void applyPending();
  // Unloads the current scene and loads this one now. Errors are logged and returned. A
  // name without a scene file, or a file that is not a scene, keeps the current scene.
  std::vector<LoadError> loadNow(const std::string& name);
  const std::string& current() const { return current_; }

  std::filesystem::path fileOf(const std::string& name) const;
  // The scenes of the build (build.json), the first being the one the game opens with.
  // Entries that are not a scene name or have no scene file are reported and left out.
  std::vector<std::string> buildOrder(std::vector<LoadError>& errors) const;
  // Every scene file in the scenes folder, by name.
  std::vector<std::string> sceneFiles() const;

 private:
  Context& context_;
  std::optional<std::string> pending_;
  std::string current_;
};

// A scene name is a plain file stem: no folders, nothing hidden (isPlainAssetName).
bool isValidSceneName(const std::string& name);

}  // namespace cradle
