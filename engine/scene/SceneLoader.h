#pragma once
// Builds the objects of a scene file into the world. The file format is described in
// docs/scene-format.md. Loading never stops at the first problem: every error is collected
// with file, object path and field, and whatever could be built is kept.

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/scene/LoadError.h"

namespace cradle {

class Context;

class SceneLoader {
 public:
  explicit SceneLoader(Context& context) : context_(context) {}

  // `beforeBuild` runs once the file has been read and parsed as a scene, just before its
  // objects are built; a file that cannot be read or parsed leaves the world untouched.
  std::vector<LoadError> load(const std::filesystem::path& file,
                              const std::function<void()>& beforeBuild = {});
  // Builds and reports like load() but leaves the objects unborn: no life-cycle call runs.
  std::vector<LoadError> check(const std::filesystem::path& file);

 private:
  std::vector<LoadError> build(const std::filesystem::path& file, bool activate,
                               const std::function<void()>& beforeBuild);

  Context& context_;
};

}  // namespace cradle
