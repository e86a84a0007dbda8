// libFuzzer target for scene files as the loader reads them: the JSON reader with its limits,
// then prefab expansion against the shipped prefabs. Any crash, sanitizer report, exception
// or broken invariant is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/scene/Prefabs.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// After expansion no entry still names a prefab, and nothing is nested past the limits.
void checkExpanded(const nlohmann::json& entry, int depth) {
  if (!entry.is_object()) return;
  check(depth <= cradle::kMaxObjectDepth);
  check(!entry.contains("prefab"));
  if (auto children = entry.find("children"); children != entry.end() && children->is_array())
    for (const auto& child : *children)
      checkExpanded(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json doc;
  const std::string problem = cradle::parseJson(text, doc);
  if (!problem.empty()) {
    check(problem.find("line ") != std::string::npos);
    return 0;
  }
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) return 0;
  std::vector<cradle::LoadError> errors;
  cradle::PrefabExpander prefabs(CRADLE_PREFAB_DIR, "fuzz.json", errors);
  nlohmann::json& objects = doc["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i)
    prefabs.expand(objects[i], "", "objects[" + std::to_string(i) + "]");
  for (const auto& entry : objects)
    if (!entry.is_discarded()) checkExpanded(entry, 1);
  for (const auto& error : errors)
    check(error.file == "fuzz.json" && !error.message.empty());
  return 0;
}
