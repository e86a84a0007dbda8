/*
 * Turns preference values into JSON text and back, and moves such text to and from disk. Decoding
 * runs from decodePrefs through decodeDocument, which picks a decoder by section name and stops at
 * the first problem; problems travel up as strings, where empty means success. Encoding sorts each
 * value into the section of its type. On disk, reading is bounded in size, and replacing goes
 * through a temporary file whose name pattern removeStaleTemporaries recognises later.
 */
#include "engine/prefs/PrefFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/core/JsonText.h"
#include "engine/prefs/DataFolder.h"

namespace cradle {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// mkstemp's template; the six X's become a unique suffix.
constexpr std::string_view kTemporaryTag = ".tmp-";
constexpr std::string_view kTemporarySuffix = "XXXXXX";

// Reads the global errno, so it has to run before another system call can overwrite it.
std::string errnoText() {
  return std::error_code(errno, std::system_category()).message();
}

// Dumping the text as a JSON string escapes quotes and control characters; the replace handler
// keeps invalid UTF-8 from throwing.
std::string jsonQuoted(std::string_view text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// "an array", "a string": for messages about what was found instead.
std::string described(const json& value) {
  if (value.is_null()) return "null";
  std::string name = value.type_name();
  return (name[0] == 'a' || name[0] == 'o' ? "an " : "a ") + name;
}

// JSON has no NaN or infinities, so those floats are written as strings.
json encodeFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Every float fits a double exactly, so narrowing the number again in decodeFloat gives back the
  // same float.
  return static_cast<double>(value);
}

// Each decoder returns an empty string on success, else what is wrong with the value.
std::string decodeInt(const json& value, PrefValue& out) {
  // This test comes first because is_number_integer is also true for unsigned numbers. The range
  // is checked in 64 bits before narrowing: 2147483647 passes, 2147483648 is refused.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(INT_MAX)) return value.dump() + " is outside int range";
    out = static_cast<int>(number);
    return "";
  }
  if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (number < INT_MIN || number > INT_MAX) return value.dump() + " is outside int range";
    out = static_cast<int>(number);
    return "";
  }
  return described(value) + ", expected an integer";
}

std::string decodeFloat(const json& value, PrefValue& out) {
  if (value.is_number()) {
    double number = value.get<double>();
    // Checked before the cast, since converting a double beyond float's range is undefined; 1e39
    // is refused here.
    if (std::fabs(number) > FLT_MAX) return value.dump() + " is outside float range";
    out = static_cast<float>(number);
    return "";
  }
  // A value that is not a string compares unequal to all three names and ends in the error branch.
  if (value == "NaN") {
    out = std::numeric_limits<float>::quiet_NaN();
  } else if (value == "Infinity") {
    out = std::numeric_limits<float>::infinity();
  } else if (value == "-Infinity") {
    out = -std::numeric_limits<float>::infinity();
  } else {
    return described(value) + ", expected a number";
  }
  return "";
}

std::string decodeString(const json& value, PrefValue& out) {
  if (!value.is_string()) return described(value) + ", expected a string";
  out = value.get<std::string>();
  return "";
}

using Decoder = std::string (*)(const json&, PrefValue&);

Decoder decoderFor(std::string_view section) {
  if (section == "i") return decodeInt;
  if (section == "f") return decodeFloat;
  if (section == "s") return decodeString;
  return nullptr;
}

// Fills `out` entry by entry, so after a problem it holds whatever came before; decodePrefs passes
// a scratch map for that reason.
std::string decodeDocument(const json& doc, PrefValues& out) {
  if (!doc.is_object()) return "top level is " + described(doc) + ", expected an object";
  for (const auto& [section, entries] : doc.items()) {
    Decoder decoder = decoderFor(section);
    if (decoder == nullptr) return "unknown section " + jsonQuoted(section);
    if (!entries.is_object()) {
      return "section " + jsonQuoted(section) + " is " + described(entries) +
             ", expected an object";
    }
    for (const auto& [key, value] : entries.items()) {
      PrefValue decoded;
      std::string problem = decoder(value, decoded);
      if (!problem.empty())
        return "value " + jsonQuoted(section) + "." + jsonQuoted(key) + " is " + problem;
      // emplace does not overwrite, so a key listed under both "i" and "s" is an error instead of
      // one silently winning: the store holds one type per key.
      if (!out.emplace(key, std::move(decoded)).second) {
        return "key " + jsonQuoted(key) + " appears in more than one section";
      }
    }
  }
  return "";
}

// write may accept only part of the text, so the loop drops what was taken and goes on: of 10000
// bytes with 4096 accepted, 5904 remain. On false, errno still describes the failed write.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t put = ::write(fd, text.data(), text.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// Makes the rename itself survive a crash. The new content is already in place when this
// fails, so there is nothing to report.
void syncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string decodePrefs(std::string_view text, PrefValues& out) {
  json doc;
  if (std::string problem = parseJson(text, doc); !problem.empty())
    return "not valid JSON: " + problem;
  // Decoded into a local map first, so `out` keeps its old content unless the whole text is good.
  PrefValues decoded;
  if (std::string problem = decodeDocument(doc, decoded); !problem.empty()) return problem;
  out = std::move(decoded);
  return "";
}

std::string encodePrefs(const PrefValues& values) {
  // The three sections are created up front, so an empty store still encodes as an object with
  // "i", "f" and "s".
  json doc = {{"i", json::object()}, {"f", json::object()}, {"s", json::object()}};
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      doc["i"][key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      doc["f"][key] = encodeFloat(*f);
    } else {
      doc["s"][key] = std::get<std::string>(value);
    }
  }
  return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

PrefRead readPrefFile(const fs::path& file, std::string& text, std::string& error) {
  // Non-blocking: a FIFO in the file's place would otherwise stall the start.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // ENOTDIR: a path component is a file, so no store file can exist there either.
    if (errno == ENOENT || errno == ENOTDIR) return PrefRead::Missing;
    error = "cannot open it: " + errnoText();
    return PrefRead::Failed;
  }
  struct stat info {};
  // Asks about the open descriptor, not the path, so the answer holds for the very file that is
  // read below.
  if (::fstat(fd, &info) != 0) {
    error = "cannot read it: " + errnoText();
  } else if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
  } else if (static_cast<std::size_t>(info.st_size) > kMaxPrefFileBytes) {
    error = "it is larger than the limit of " + std::to_string(kMaxPrefFileBytes) + " bytes";
  }
  char buffer[16384];
  // Does not run at all when a check above has set `error`; either way control reaches the close
  // below.
  while (error.empty()) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = "cannot read it: " + errnoText();
    } else if (text.size() + static_cast<std::size_t>(got) > kMaxPrefFileBytes) {
      // The file can grow after fstat, so the limit is applied again to the bytes that really
      // arrive. `text` is appended to, and what the caller left in it counts too.
      error = "it is larger than the limit of " + std::to_string(kMaxPrefFileBytes) + " bytes";
    } else {
      text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  return error.empty() ? PrefRead::Read : PrefRead::Failed;
}

bool replaceFileDurably(const fs::path& file, std::string_view text, std::string& error) {
  const fs::path folder = file.parent_path();
  if (std::error_code ec = createDataFolder(folder)) {
    error = "cannot create folder " + folder.string() + ": " + ec.message();
    return false;
  }
  std::string temp = file.string();
  temp += kTemporaryTag;
  temp += kTemporarySuffix;
  // mkostemp writes the chosen suffix into `temp`, so from here on it names the real file, such as
  // prefs.json.tmp- plus six characters.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create a temporary file beside it: " + errnoText();
    return false;
  }
  // The content has to reach the disk before the rename; otherwise a crash could leave the new
  // name on incomplete data.
  bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  if (!written) error = "cannot write " + temp + ": " + errnoText();
  // close can report a late write error too. An earlier failure keeps its own message, but the
  // descriptor is closed in both cases.
  if (::close(fd) != 0 && written) {
    written = false;
    error = "cannot write " + temp + ": " + errnoText();
  }
  if (written && ::rename(temp.c_str(), file.c_str()) != 0) {
    written = false;
    error = "cannot replace it: " + errnoText();
  }
  if (!written) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

void removeStaleTemporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + std::string(kTemporaryTag);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Both length and prefix must match: for prefs.json that is 15 characters of prefix plus 6 of
    // suffix, 21 in all, so a longer name with the same start is kept.
    if (name.size() == prefix.size() + kTemporarySuffix.size() && name.starts_with(prefix))
      ::unlink(it->path().c_str());
  }
}

}  // namespace cradle
