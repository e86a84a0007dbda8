#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/headless/RunOptions.h"
#include "engine/scene/LoadError.h"

namespace cradle {

class Context;
class TypeRegistry;

// What an executable brings to the engine: its script types, its asset folder and hooks
// for process-wide services of its own (the host of the ad layer).
struct GameSetup {
  std::function<void(TypeRegistry&)> registerTypes;
  std::filesystem::path assetDir;
  // After the context is made, before the first scene loads; a non-empty result is an
  // error line that ends the run.
  std::function<std::string(Context&, const RunOptions&)> prepare;
  // Between two frames.
  std::function<void(Context&)> afterFrame;
  // `check-scenes`: the game's own checks of a scene built (not run) from `file`.
  std::function<std::vector<LoadError>(Context&, const std::string& file)> checkContent = {};
};

// The asset folder a run uses: --assets when given, else the executable's own.
inline std::filesystem::path assetDirOf(const RunOptions& options, const GameSetup& setup) {
  return options.assetDir.empty() ? setup.assetDir : std::filesystem::path(options.assetDir);
}

}  // namespace cradle
