// libFuzzer target for the self-promotion ad's inputs from outside: the host's answer and the
// picture addresses in it. Any crash, sanitizer report or broken invariant is a finding.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/ads/AdPictureSource.h"
#include "game/ads/SelfAdAnswer.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// Schemes are case-insensitive: "hTtp://" is an http address.
bool startsWithHttp(const std::string& text) {
  std::string head = text.substr(0, 4);
  for (char& c : head)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head == "http";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const cradle::SelfAdAnswer answer = cradle::parseSelfAdAnswer(text);
  check(answer.ok() == answer.faultText().empty());
  const std::filesystem::path streaming = "/nonexistent/cradle-fuzz/streaming";
  for (const auto& [key, value] : answer.values) {
    check(!key.empty() && key.find_first_of(",;") == std::string::npos);
    check(value.find_first_of(",;") == std::string::npos);
    const cradle::AdPictureSource source = cradle::adPictureFromAddress(value, streaming);
    check(source.ok() == source.error.empty());
    if (source.ok() && !startsWithHttp(source.source))
      check(source.source.starts_with(streaming.string() + "/"));
  }
  return 0;
}
