#pragma once
// Writes the event trace as JSON Lines, one event a line:
//   {"frame":12,"t":0.2,"rt":0.2,"ev":"click","path":"Canvas/Panel/OK"}
// The stamp comes first in a fixed order so traces diff and grep well.

#include <fstream>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/Trace.h"

namespace cradle {

// One event as a JSON object, without the line end. Times are rounded to microseconds
// so that traces of the same run compare equal and stay short.
std::string formatTraceLine(const TraceStamp& stamp, std::string_view ev,
                            std::initializer_list<TraceField> fields);

class TraceWriter final : public TraceSink {
 public:
  // path "-" is standard output. On failure returns nullptr and says why in error.
  static std::unique_ptr<TraceWriter> open(const std::string& path, std::string& error);

  // Writes to a stream the caller keeps alive. Flushing every line keeps the trace in
  // step with other output on the same stream.
  TraceWriter(std::ostream& out, bool flushEachLine);
  ~TraceWriter() override;

  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  void write(const TraceStamp& stamp, std::string_view ev,
             std::initializer_list<TraceField> fields) override;
  // False once any line has failed to reach the stream (disk full, closed pipe).
  bool flush();

 private:
  explicit TraceWriter(std::unique_ptr<std::ofstream> file);

  std::unique_ptr<std::ofstream> file_;
  std::ostream& out_;
  bool flushEachLine_;
};

}  // namespace cradle
