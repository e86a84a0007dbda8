// libFuzzer target for the preference file reader: whatever it accepts must survive a write
// and a read back unchanged. Any crash, sanitizer report, exception or broken invariant is a
// finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/PrefFile.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  cradle::PrefValues values;
  const std::string problem = cradle::decodePrefs(text, values);
  if (!problem.empty()) {
    check(values.empty());
    return 0;
  }
  const std::string written = cradle::encodePrefs(values);
  cradle::PrefValues reread;
  check(cradle::decodePrefs(written, reread).empty());
  check(cradle::encodePrefs(reread) == written);
  return 0;
}
