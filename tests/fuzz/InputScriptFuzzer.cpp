// libFuzzer target for the headless input-script reader (JSON Lines of timed commands). Any
// crash, sanitizer report, exception or broken invariant is a finding.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/session/InputScript.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const cradle::InputScript script = cradle::parseInputScript(text);
  for (const auto& command : script.commands)
    check(command.line >= 1 && command.at >= 0);
  for (const auto& diagnostic : script.diagnostics)
    check(diagnostic.line >= 1 && !diagnostic.message.empty());
  const auto ordered = cradle::orderByTime(script.commands);
  check(ordered.size() == script.commands.size());
  for (std::size_t i = 1; i < ordered.size(); ++i)
    check(ordered[i - 1].at <= ordered[i].at);
  return 0;
}
