#include "engine/prefs/PrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"

namespace cradle {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Values = std::map<std::string, PrefValue, std::less<>>;

std::string errnoText() {
  return std::error_code(errno, std::system_category()).message();
}

std::string jsonQuoted(std::string_view text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// "an array", "a string": for messages about what was found instead.
std::string described(const json& value) {
  if (value.is_null()) return "null";
  std::string name = value.type_name();
  return (name[0] == 'a' || name[0] == 'o' ? "an " : "a ") + name;
}

// Floats compare by bits so that -0 replaces 0 and NaN does not count as a change.
bool sameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// JSON has no NaN or infinities, so those floats are written as strings.
json encodeFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(value);
}

// Each decoder returns an empty string on success, else what is wrong with the value.
std::string decodeInt(const json& value, PrefValue& out) {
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
    if (std::fabs(number) > FLT_MAX) return value.dump() + " is outside float range";
    out = static_cast<float>(number);
    return "";
  }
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

// Returns an empty string on success, else what is wrong with the document.
std::string decode(const json& doc, Values& out) {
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
      if (!out.emplace(key, std::move(decoded)).second) {
        return "key " + jsonQuoted(key) + " appears in more than one section";
      }
    }
  }
  return "";
}

json encode(const Values& values) {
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
  return doc;
}

enum class ReadResult { Read, Missing, Failed };

ReadResult readFile(const fs::path& file, std::string& text, std::string& error) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR: a path component is a file, so no store file can exist there either.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
    error = "cannot open it: " + errnoText();
    return ReadResult::Failed;
  }
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = "cannot read it: " + errnoText();
      ::close(fd);
      return ReadResult::Failed;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return ReadResult::Read;
}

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
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
  load();
}

template <class T>
const T* PrefStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PrefStore::getInt(std::string_view key, int fallback) const {
  const int* value = find<int>(key);
  return value ? *value : fallback;
}

float PrefStore::getFloat(std::string_view key, float fallback) const {
  const float* value = find<float>(key);
  return value ? *value : fallback;
}

std::string PrefStore::getString(std::string_view key, std::string fallback) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : fallback;
}

bool PrefStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefStore::set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
    changed();
  } else if (!sameValue(it->second, value)) {
    it->second = std::move(value);
    changed();
  }
  report(key, &it->second);
}

void PrefStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    report(key, nullptr);
    return;
  }
  // The extracted node keeps the key alive in case the caller's view points into it.
  auto node = values_.extract(it);
  changed();
  report(node.key(), nullptr);
}

void PrefStore::deleteAll() {
  Values old = std::exchange(values_, {});
  if (!old.empty()) changed();
  for (const auto& entry : old)
    report(entry.first, nullptr);
}

void PrefStore::report(std::string_view key, const PrefValue* value) const {
  if (observer_) observer_(key, value);
}

void PrefStore::save() {
  std::string error;
  if (fileProtected_) {
    error = "the unreadable file there could not be moved aside";
  } else if (writeFile(error)) {
    savedAt_ = changeCount_;
    return;
  }
  failedAt_ = changeCount_;
  log_.error("prefs: could not save " + file_.string() + ": " + error +
             "; keeping the values in memory");
}

void PrefStore::saveIfDirty() {
  if (dirty() && failedAt_ != changeCount_) save();
}

bool PrefStore::writeFile(std::string& error) const {
  const fs::path folder = file_.parent_path();
  if (std::error_code ec = createDataFolder(folder)) {
    error = "cannot create folder " + folder.string() + ": " + ec.message();
    return false;
  }
  // Invalid UTF-8 in a string becomes U+FFFD rather than making the whole save fail.
  const std::string text =
      encode(values_).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  fs::path temp = file_;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temp.string() + ": " + errnoText();
    return false;
  }
  bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  if (!written) error = "cannot write " + temp.string() + ": " + errnoText();
  if (::close(fd) != 0 && written) {
    written = false;
    error = "cannot write " + temp.string() + ": " + errnoText();
  }
  if (written && ::rename(temp.c_str(), file_.c_str()) != 0) {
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

void PrefStore::load() {
  std::string text;
  std::string problem;
  switch (readFile(file_, text, problem)) {
    case ReadResult::Missing:
      return;
    case ReadResult::Failed:
      moveAside(problem);
      return;
    case ReadResult::Read:
      break;
  }
  json doc;
  if (std::string detail = parseJson(text, doc); !detail.empty()) {
    moveAside("not valid JSON: " + detail);
    return;
  }
  Values loaded;
  problem = decode(doc, loaded);
  if (!problem.empty()) {
    moveAside(problem);
    return;
  }
  values_ = std::move(loaded);
}

void PrefStore::moveAside(std::string_view problem) {
  const std::string head = "prefs: cannot use " + file_.string() + ": " + std::string(problem);
  fs::path aside;
  std::error_code ec;
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(aside, ec))) break;
  }
  fs::rename(file_, aside, ec);
  if (ec) {
    fileProtected_ = true;
    log_.error(head + "; could not move it aside to " + aside.string() + " (" + ec.message() +
               "), so it will not be saved over; starting with no preferences");
    return;
  }
  log_.error(head + "; moved it to " + aside.string() + "; starting with no preferences");
}

}  // namespace cradle
