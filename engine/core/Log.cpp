/*
 * Sends each log line to the trace when tracing is on, then to the listener if one is set,
 * otherwise to standard error. The listener gets every level, unprefixed, whatever the verbose
 * flag says.
 */
#include "engine/core/Log.h"

#include <iostream>

#include "engine/core/Trace.h"

namespace cradle {

namespace {
const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Diagnostic:
      return "diagnostic: ";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

void Log::write(LogLevel level, std::string_view msg) {
  if (trace_.on()) trace_.emit("log", {{"msg", std::string(prefix(level)) + std::string(msg)}});
  if (listener_) {
    listener_(level, msg);
  } else if (level >= LogLevel::Warning || verbose_) {
    std::cerr << prefix(level) << msg << '\n';
  }
}

}  // namespace cradle
