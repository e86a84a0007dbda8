#pragma once
// The preference file on disk: its format, a guarded read and a durable replace.
// Format: {"i":{key:int},"f":{key:number|"NaN"|"Infinity"|"-Infinity"},"s":{key:string}}

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace cradle {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// A preference file is a few kilobytes; anything far larger is not one.
inline constexpr std::size_t kMaxPrefFileBytes = 1u << 20;

// Returns an empty string on success, else what is wrong with the text (and where).
std::string decodePrefs(std::string_view text, PrefValues& out);
// Invalid UTF-8 in a string becomes U+FFFD.
std::string encodePrefs(const PrefValues& values);

enum class PrefRead { Read, Missing, Failed };

// Opens without blocking and reads only a regular file of at most kMaxPrefFileBytes; on
// Failed, `error` says why (a FIFO, a device, too large, unreadable).
PrefRead readPrefFile(const std::filesystem::path& file, std::string& text, std::string& error);

// Replaces `file` so that a crash at any moment leaves either the old or the new content: a
// uniquely named temporary in the same folder, fsync, rename over the file, fsync of the
// folder. Returns false with `error` set when the file was not replaced.
bool replaceFileDurably(const std::filesystem::path& file, std::string_view text,
                        std::string& error);

// Removes temporaries that replaceFileDurably left behind when its process was killed. Only
// safe while no other process writes in the folder.
void removeStaleTemporaries(const std::filesystem::path& file);

}  // namespace cradle
