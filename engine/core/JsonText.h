#pragma once
// Reading JSON from text and from asset files without letting any malformed input escape as
// an exception: every failure (syntax, a number beyond double range, nesting deeper than
// the limit, a path that is not a readable regular file) comes back as a message that says
// where ("line 3, column 14: ...").

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace cradle {

// Deeper documents are refused before they are built: copying, printing and destroying a
// JSON value recurse once per level.
inline constexpr int kMaxJsonDepth = 64;
// Asset files larger than this are refused rather than read into memory.
inline constexpr std::size_t kMaxAssetFileBytes = 64u << 20;

// Parses `text` into `out`; returns an empty string on success, else what is wrong and where.
std::string parseJson(std::string_view text, nlohmann::json& out, int maxDepth = kMaxJsonDepth);

// Reads a whole regular file of at most `maxBytes` (opening without blocking, so a FIFO in
// its place cannot stall the caller); returns an empty string on success, else why not, as
// a phrase ("No such file or directory", "a folder, not a file").
std::string readTextFile(const std::filesystem::path& file, std::string& out,
                         std::size_t maxBytes = kMaxAssetFileBytes);

// readTextFile, then parseJson: "cannot read the file (...)" or "malformed JSON: ...".
std::string readJsonFile(const std::filesystem::path& file, nlohmann::json& out,
                         int maxDepth = kMaxJsonDepth);

}  // namespace cradle
