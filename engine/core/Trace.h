#pragma once
// The event trace: a structured record of what the game did, frame by frame.
// The engine emits events; a sink (the headless runner's JSON Lines writer, a test
// recorder) decides where they go. With no sink attached, emitting costs one branch.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cradle {

// One value of a trace field. Lists appear only as string arrays (host call arguments).
using TraceValue =
    std::variant<std::nullptr_t, bool, long long, double, std::string, std::vector<std::string>>;

struct TraceField {
  std::string_view key;
  TraceValue value;
};

// Frame number, game time and real time, stamped on every event.
struct TraceStamp {
  long long frame = 0;
  double gameTime = 0;
  double realTime = 0;
};

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void write(const TraceStamp& stamp, std::string_view ev,
                     std::initializer_list<TraceField> fields) = 0;
};

class Clock;

class Trace {
 public:
  explicit Trace(const Clock& clock) : clock_(clock) {}

  void setSink(TraceSink* sink) { sink_ = sink; }
  // Callers test this before building costly fields (object paths).
  bool on() const { return sink_ != nullptr; }
  void emit(std::string_view ev, std::initializer_list<TraceField> fields);

 private:
  const Clock& clock_;
  TraceSink* sink_ = nullptr;
};

}  // namespace cradle
