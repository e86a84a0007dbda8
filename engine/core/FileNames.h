#pragma once
// Names that become one file in an asset folder (scenes, prefabs, animator controllers):
// never a path, so a name from a scene file or the command line cannot reach outside the
// folder, and never so long that the file system refuses the name.

#include <cstddef>
#include <string_view>

namespace cradle {

// Leaves room for an extension within the usual 255-byte limit of one file name.
inline constexpr std::size_t kMaxAssetNameBytes = 200;

// Not empty, not starting with '.', no '/', '\\' or NUL, at most kMaxAssetNameBytes.
inline bool isPlainAssetName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxAssetNameBytes && name.front() != '.' &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace cradle
