/*
 * Hands out animator controllers by name, parsing each from JSON on first request and sharing the
 * result afterwards. A name goes through the cache, then the spelling check, then the file read; a
 * failure in the last two is logged and gives nullptr.
 */
#include "engine/anim/ControllerLibrary.h"

#include <vector>

#include "engine/anim/ControllerFile.h"
#include "engine/context/Context.h"
#include "engine/core/FileNames.h"
#include "engine/core/Log.h"

namespace cradle {

ControllerLibrary& ControllerLibrary::of(Context& context) {
  return context.global<ControllerLibrary>();
}

std::shared_ptr<const AnimatorController> ControllerLibrary::get(Context& context,
                                                                 std::string_view name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  // Checked before the name is joined to the path, so a rejected name never reaches the file
  // system.
  if (!isPlainAssetName(name)) {
    context.log().error("animator controller name '" + std::string(name) +
                        "' is not a plain file name");
    return nullptr;
  }
  std::vector<std::string> errors;
  const auto file = context.assetDir() / "animators" / (std::string(name) + ".json");
  auto controller = readControllerFile(std::string(name), file, errors);
  for (const auto& e : errors)
    context.log().error(e);
  // A null is never cached, which is what lets a failed name be read again.
  if (controller) loaded_.emplace(std::string(name), controller);
  return controller;
}

}  // namespace cradle
