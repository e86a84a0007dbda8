#pragma once

#include <filesystem>
#include <functional>

#include "engine/headless/RunOptions.h"

namespace cradle {

class TypeRegistry;

// What an executable brings to the engine: its script types and its asset folder.
struct GameSetup {
  std::function<void(TypeRegistry&)> registerTypes;
  std::filesystem::path assetDir;
};

// The asset folder a run uses: --assets when given, else the executable's own.
inline std::filesystem::path assetDirOf(const RunOptions& options, const GameSetup& setup) {
  return options.assetDir.empty() ? setup.assetDir : std::filesystem::path(options.assetDir);
}

}  // namespace cradle
