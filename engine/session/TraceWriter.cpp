/*
 * Turns trace events into JSON text and writes them to a stream that is either borrowed from the
 * caller or owned by the writer. A line is built whole in memory, stamp first and fields in the
 * order given, then sent out in one call. Standard output is flushed after each line; a file is
 * left to its buffer until flush() or the destructor.
 */
#include "engine/session/TraceWriter.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

namespace cradle {

namespace {

using nlohmann::json;

// Invalid UTF-8 (a corrupt object name) becomes U+FFFD rather than an exception.
void appendJson(std::string& line, const json& value) {
  line += value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Rounds to six decimals: 0.2000004 becomes 200000.4, then 200000, and prints as 0.2.
void appendTime(std::string& line, double seconds) {
  // Adding 0.0 turns a rounded -0 into 0.
  appendJson(line, std::round(seconds * 1e6) / 1e6 + 0.0);
}

void appendValue(std::string& line, const TraceValue& value) {
  std::visit(
      [&line](const auto& v) {
        // decay_t strips the const reference from v's type, without which the comparison could not
        // match nullptr_t.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::nullptr_t>) {
          line += "null";
        } else {
          appendJson(line, v);
        }
      },
      value);
}

}  // namespace

std::string formatTraceLine(const TraceStamp& stamp, std::string_view ev,
                            std::initializer_list<TraceField> fields) {
  std::string line = "{\"frame\":" + std::to_string(stamp.frame) + ",\"t\":";
  appendTime(line, stamp.gameTime);
  line += ",\"rt\":";
  appendTime(line, stamp.realTime);
  line += ",\"ev\":";
  appendJson(line, ev);
  for (const TraceField& field : fields) {
    line += ',';
    appendJson(line, field.key);
    line += ':';
    appendValue(line, field.value);
  }
  line += '}';
  return line;
}

std::unique_ptr<TraceWriter> TraceWriter::open(const std::string& path, std::string& error) {
  if (path == "-") return std::make_unique<TraceWriter>(std::cout, true);
  // Binary mode keeps the line end a single byte on every platform, and trunc discards an earlier
  // trace at the same path.
  auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*file) {
    error = "cannot open trace file '" + path + "': " + std::strerror(errno);
    return nullptr;
  }
  // make_unique cannot reach the private constructor, hence the plain new.
  return std::unique_ptr<TraceWriter>(new TraceWriter(std::move(file)));
}

TraceWriter::TraceWriter(std::ostream& out, bool flushEachLine)
    : out_(out), flushEachLine_(flushEachLine) {}

// file_ is declared before out_ and so is initialized first; with the members swapped, out_ would
// be bound through an empty pointer.
TraceWriter::TraceWriter(std::unique_ptr<std::ofstream> file)
    : file_(std::move(file)), out_(*file_), flushEachLine_(false) {}

TraceWriter::~TraceWriter() {
  flush();
}

void TraceWriter::write(const TraceStamp& stamp, std::string_view ev,
                        std::initializer_list<TraceField> fields) {
  std::string line = formatTraceLine(stamp, ev, fields);
  line += '\n';
  // One write per line so the line never splits around other output.
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  if (flushEachLine_) out_.flush();
}

bool TraceWriter::flush() {
  out_.flush();
  // A stream keeps its error state until it is cleared, so an earlier failed write still shows
  // here.
  return static_cast<bool>(out_);
}

}  // namespace cradle
