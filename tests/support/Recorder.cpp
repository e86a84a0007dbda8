/*
 * Writes what each Recorder receives into its context's log as one line per call, then runs the
 * hook filed under exactly that line. Operations registered in staticType() and life-cycle calls
 * both end in record(), the per-frame ones by way of recordFrame().
 */
#include "tests/support/Recorder.h"

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"

namespace cradle::test {

std::vector<std::string> RecorderLog::take() {
  // A moved-from vector has unspecified contents, so the clear() below is what guarantees an empty
  // log.
  std::vector<std::string> out = std::move(lines);
  lines.clear();
  return out;
}

RecorderLog& recorderLog(Context& context) {
  return context.global<RecorderLog>();
}

const ComponentType& Recorder::staticType() {
  static const ComponentType type = describe<Recorder>("Recorder")
                                        .op("Ping", &Recorder::ping)
                                        .op("Say", &Recorder::say)
                                        .op("Count", &Recorder::count)
                                        .op("Blink", &Recorder::blink)
                                        .build();
  return type;
}

Routine Recorder::blink() {
  record("Blink:on");
  co_await nextFrame();
  record("Blink:off");
}

void Recorder::record(std::string_view event) {
  RecorderLog& log = recorderLog(context());
  std::string line = object().name() + ":" + std::string(event);
  // Written before the hook runs, so lines the hook itself causes come after this one.
  log.lines.push_back(line);
  // Copied: a hook may replace itself.
  if (auto it = log.hooks.find(line); it != log.hooks.end()) {
    auto hook = it->second;
    hook(*this);
  }
}

void Recorder::recordFrame(std::string_view event) {
  if (recorderLog(context()).perFrame) record(event);
}

}  // namespace cradle::test
