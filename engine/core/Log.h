#pragma once
// The game's log. Every line goes to the trace as a "log" event; warnings and errors
// also go to standard error (or to a test's capture), info and diagnostic lines only with
// --verbose. Logging never throws and never changes game state.

#include <functional>
#include <string>
#include <string_view>

namespace cradle {

class Trace;

// Diagnostic: the marker lines scripts write on purpose to show that a branch ran; they are
// not faults, so they never count as errors.
enum class LogLevel { Info, Diagnostic, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit Log(Trace& trace) : trace_(trace) {}

  void info(std::string_view msg) { write(LogLevel::Info, msg); }
  void diagnostic(std::string_view msg) { write(LogLevel::Diagnostic, msg); }
  void warning(std::string_view msg) { write(LogLevel::Warning, msg); }
  void error(std::string_view msg) { write(LogLevel::Error, msg); }
  void write(LogLevel level, std::string_view msg);

  // Replaces the standard-error echo (tests capture lines here). Empty restores it.
  void setListener(Listener listener) { listener_ = std::move(listener); }
  // Info and diagnostic lines reach standard error only when verbose.
  void setVerbose(bool verbose) { verbose_ = verbose; }

 private:
  Trace& trace_;
  Listener listener_;
  bool verbose_ = false;
};

}  // namespace cradle
