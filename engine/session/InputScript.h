#pragma once
// Scripted input for headless runs: a JSON Lines file, one timed command a line, e.g.
//   {"at": 1.5, "do": "press", "op": "UIManage.TextOK"}
// A line that cannot be understood is reported and skipped so one typo does not hide
// the rest of the script.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace cradle {

enum class InputKind { Press, Click, Axis, Key, Button, Touch, Host, Quit };
enum class KeyState { Down, Up };

// Only the fields of its kind are meaningful.
struct InputCommand {
  double at = 0;  // real seconds since start
  InputKind kind = InputKind::Quit;
  int line = 0;      // 1-based, in the script file
  std::string op;    // Press: operation bound to the button; Host: message
  std::string path;  // Click: object path of the button
  std::string name;  // Axis, Button
  double value = 0;  // Axis
  std::string key;   // Key
  KeyState keyState = KeyState::Down;
  int touchId = 0;
  TouchPhase phase = TouchPhase::Began;
  double x = 0;
  double y = 0;
  std::string object;  // Host: receiving object
  std::string arg;     // Host

  bool operator==(const InputCommand&) const = default;
};

struct InputDiagnostic {
  int line = 0;
  std::string message;

  bool operator==(const InputDiagnostic&) const = default;
};

struct InputScript {
  std::vector<InputCommand> commands;  // in file order
  std::vector<InputDiagnostic> diagnostics;
};

InputScript parseInputScript(std::string_view text);

struct InputScriptFile {
  InputScript script;
  std::string error;  // the file could not be read; names the file

  bool ok() const { return error.empty(); }
};

InputScriptFile loadInputScript(const std::filesystem::path& path);

// Stable: commands due at the same time keep their file order.
std::vector<InputCommand> orderByTime(std::vector<InputCommand> commands);

// Hands each command out once, when real time reaches its "at".
class InputQueue {
 public:
  explicit InputQueue(std::vector<InputCommand> commands);

  std::vector<InputCommand> takeDue(double realTimeNow);
  bool finished() const { return next_ == commands_.size(); }

 private:
  std::vector<InputCommand> commands_;
  std::size_t next_ = 0;
};

}  // namespace cradle
