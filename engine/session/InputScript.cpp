/*
 * Turns a script with one JSON object per line into commands and hands them out as time passes.
 * loadInputScript() reads the file and passes its text to parseInputScript(), which cuts it into
 * lines and has parseCommand() read each one that is not blank through a FieldReader. A LineError
 * thrown on the way costs only that line and becomes a diagnostic, while a file that cannot be
 * read sets the error of the result instead. InputQueue sorts the commands by time, and takeDue()
 * releases each of them once.
 */
#include "engine/session/InputScript.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/ErrorLimit.h"

namespace cradle {

namespace {

using nlohmann::json;

// A line is rejected by throwing this; parseInputScript turns it into a diagnostic.
struct LineError {
  // Carries no line number; parseInputScript() adds it, since the code below it sees a single line
  // only.
  std::string message;
};

// N must equal the number of rows. A spare row would hold an empty name, which an empty string in
// the script would then match.
template <typename Enum, std::size_t N>
using NameTable = std::array<std::pair<std::string_view, Enum>, N>;

constexpr NameTable<InputKind, 8> kKinds = {{{"press", InputKind::Press},
                                             {"click", InputKind::Click},
                                             {"axis", InputKind::Axis},
                                             {"key", InputKind::Key},
                                             {"button", InputKind::Button},
                                             {"touch", InputKind::Touch},
                                             {"host", InputKind::Host},
                                             {"quit", InputKind::Quit}}};

constexpr NameTable<KeyState, 2> kKeyStates = {{{"down", KeyState::Down}, {"up", KeyState::Up}}};

constexpr NameTable<TouchPhase, 5> kPhases = {{{"began", TouchPhase::Began},
                                               {"moved", TouchPhase::Moved},
                                               {"stationary", TouchPhase::Stationary},
                                               {"ended", TouchPhase::Ended},
                                               {"cancelled", TouchPhase::Cancelled}}};

template <typename Enum, std::size_t N>
std::string listNames(const NameTable<Enum, N>& table) {
  std::string names;
  for (const auto& [name, value] : table) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

// Reads the fields of one command object, remembering which were used so that a
// misspelt field ("agr" for "arg") is reported instead of silently ignored.
class FieldReader {
 public:
  explicit FieldReader(const json& object) : object_(object) {}

  // The other getters all come through here when they read a field, so this is the one place that
  // marks it as used for rejectUnused().
  const json& require(const char* field) {
    used_.push_back(field);
    auto it = object_.find(field);
    if (it == object_.end()) throw LineError{std::string("missing \"") + field + "\""};
    return *it;
  }

  std::string string(const char* field) {
    const json& value = require(field);
    if (!value.is_string()) throw LineError{std::string("\"") + field + "\" must be a string"};
    return value.get<std::string>();
  }

  // Only an absent field gives the empty string; one that is present but not a string, null
  // included, is still an error.
  std::string optionalString(const char* field) {
    return object_.contains(field) ? string(field) : std::string();
  }

  double number(const char* field) {
    const json& value = require(field);
    if (!value.is_number()) throw LineError{std::string("\"") + field + "\" must be a number"};
    return value.get<double>();
  }

  int nonNegativeInt(const char* field) {
    const json& value = require(field);
    // nlohmann parses 7 as unsigned and -7 as signed. The bound on the unsigned side rejects
    // 3000000000, which would not fit an int, and 7.0 fails both tests because it is a
    // floating-point number.
    bool fits = value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                    : value.is_number_integer() && value.get<std::int64_t>() >= 0;
    if (!fits) {
      throw LineError{std::string("\"") + field + "\" must be a non-negative integer"};
    }
    return value.get<int>();
  }

  template <typename Enum, std::size_t N>
  Enum oneOf(const char* field, const NameTable<Enum, N>& table) {
    std::string text = string(field);
    for (const auto& [name, value] : table) {
      if (name == text) return value;
    }
    throw LineError{std::string("unknown \"") + field + "\" value \"" + text + "\" (expected " +
                    listNames(table) + ")"};
  }

  // Call it after the last getter, or valid fields would be reported. A field that belongs to
  // another kind counts as unknown too, such as "x" on a "key" command.
  void rejectUnused() const {
    for (const auto& [field, value] : object_.items()) {
      if (std::find(used_.begin(), used_.end(), field) == used_.end()) {
        throw LineError{"unknown field \"" + field + "\""};
      }
    }
  }

 private:
  const json& object_;
  // Views of the names passed to require(), so those must outlive the reader; string literals do.
  std::vector<std::string_view> used_;
};

// nlohmann's messages start "[json.exception.parse_error.101] parse error at line 1, ";
// the line number is ours to report, so keep only what follows.
std::string describeJsonError(const json::exception& error) {
  // Both prefixes are optional, so a message of another shape passes through whole. One that goes
  // on with "column 5: ..." after them becomes "invalid JSON: column 5: ...".
  std::string_view text = error.what();
  auto close = text.find("] ");
  if (text.starts_with('[') && close != std::string_view::npos) text.remove_prefix(close + 2);
  constexpr std::string_view kLinePrefix = "parse error at line 1, ";
  if (text.starts_with(kLinePrefix)) text.remove_prefix(kLinePrefix.size());
  return "invalid JSON: " + std::string(text);
}

InputCommand parseCommand(std::string_view line) {
  json object;
  try {
    // The whole line must be one JSON value, so two objects on a line are a syntax error.
    object = json::parse(line);
  } catch (const json::exception& error) {  // syntax errors, and numbers out of range
    throw LineError{describeJsonError(error)};
  }
  if (!object.is_object()) throw LineError{"expected a JSON object"};

  FieldReader fields(object);
  InputCommand command;
  command.at = fields.number("at");
  if (command.at < 0) throw LineError{"\"at\" must be >= 0"};
  command.kind = fields.oneOf("do", kKinds);
  // The kind decides which further fields are required. Names, paths and operations are checked
  // only for being strings here, not for whether they exist.
  switch (command.kind) {
    case InputKind::Press:
      command.op = fields.string("op");
      break;
    case InputKind::Click:
      command.path = fields.string("path");
      break;
    case InputKind::Axis:
      command.name = fields.string("name");
      command.value = fields.number("value");
      break;
    case InputKind::Key:
      command.key = fields.string("key");
      command.keyState = fields.oneOf("state", kKeyStates);
      break;
    case InputKind::Button:
      command.name = fields.string("name");
      break;
    case InputKind::Touch:
      command.touchId = fields.nonNegativeInt("id");
      command.phase = fields.oneOf("phase", kPhases);
      command.x = fields.number("x");
      command.y = fields.number("y");
      break;
    case InputKind::Host:
      command.object = fields.string("object");
      command.op = fields.string("op");
      command.arg = fields.optionalString("arg");
      break;
    case InputKind::Quit:
      break;
  }
  fields.rejectUnused();
  return command;
}

// Counting '\r' as blank lets empty lines of a file with Windows line ends pass.
bool isBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

InputScript parseInputScript(std::string_view text) {
  // Left in place, the mark would keep an otherwise blank first line from being skipped.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  InputScript script;
  int lineNumber = 0;
  std::size_t hidden = 0;
  while (!text.empty()) {
    // Counted before the blank check, so the numbers match those an editor shows.
    ++lineNumber;
    auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // A last line without '\n' takes all the remaining text, which ends the loop.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (isBlank(line)) continue;
    try {
      InputCommand command = parseCommand(line);
      command.line = lineNumber;
      script.commands.push_back(std::move(command));
    } catch (const LineError& error) {
      // Past the limit, bad lines are only counted, but good ones are still added to the commands.
      if (script.diagnostics.size() < kMaxErrorsPerFile)
        script.diagnostics.push_back({lineNumber, error.message});
      else
        ++hidden;
    }
  }
  if (hidden > 0) script.diagnostics.push_back({lineNumber, problemsNotListed(hidden)});
  return script;
}

InputScriptFile loadInputScript(const std::filesystem::path& path) {
  InputScriptFile result;
  auto fail = [&](const std::string& why) {
    result.error = "cannot read input script '" + path.string() + "': " + why;
    return result;
  };
  std::error_code ec;
  // Opening a folder as a stream can succeed on some platforms and fail only on reading. With ec a
  // missing path does not throw here and is left for the open below to report.
  if (std::filesystem::is_directory(path, ec)) return fail("it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(std::strerror(errno));
  std::ostringstream text;
  // An empty file sets the fail bit on text, not on in, so it gives an empty script rather than an
  // error.
  text << in.rdbuf();
  if (in.bad()) return fail("read error");
  result.script = parseInputScript(text.view());
  return result;
}

std::vector<InputCommand> orderByTime(std::vector<InputCommand> commands) {
  // The sort must be stable so that commands with the same time keep their order in the file, such
  // as a key's "down" and "up" both at 1.0.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const InputCommand& a, const InputCommand& b) { return a.at < b.at; });
  return commands;
}

InputQueue::InputQueue(std::vector<InputCommand> commands)
    : commands_(orderByTime(std::move(commands))) {}

// Relies on the sorted order to stop at the first command still ahead. With commands at 0, 0.5,
// 0.5 and 2, a first call at 1.0 returns three and leaves next_ at 3, so a later call cannot
// return them again.
std::vector<InputCommand> InputQueue::takeDue(double realTimeNow) {
  // Real time is a running sum of frame times: ten frames of 0.1 add up to just under
  // 1.0, and a command at 1.0 belongs to that frame, not the next.
  constexpr double kTolerance = 1e-9;
  std::vector<InputCommand> due;
  while (next_ < commands_.size() && commands_[next_].at <= realTimeNow + kTolerance) {
    due.push_back(commands_[next_++]);
  }
  return due;
}

}  // namespace cradle
