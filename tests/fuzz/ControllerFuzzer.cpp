// libFuzzer target for animator-controller files. A controller the reader accepts must be
// one the animator can run: every index it holds points at something that exists. Any crash,
// sanitizer report, exception or broken invariant is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ControllerFile.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

bool within(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const auto controller = cradle::parseController("Fuzz", text, "animators/Fuzz.json", errors);
  check((controller == nullptr) == !errors.empty());
  if (!controller) return 0;
  const auto& c = *controller;
  check(!c.states.empty());
  check(within(c.start, c.states.size()));
  for (const auto& state : c.states) {
    check(state.length >= 0 && (!state.loop || state.length > 0));
    check(state.next == -1 || within(state.next, c.states.size()));
    for (const auto& event : state.events)
      check(event.time >= 0 && event.time <= state.length);
  }
  for (const auto& t : c.transitions) {
    check(t.from == -1 || within(t.from, c.states.size()));
    check(within(t.to, c.states.size()));
    check(t.trigger == -1 || within(t.trigger, c.triggers.size()));
    check(t.integer == -1 || within(t.integer, c.integers.size()));
  }
  return 0;
}
