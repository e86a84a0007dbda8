#include "engine/headless/SceneCheck.h"

#include <ostream>

#include "engine/EngineTypes.h"
#include "engine/core/Context.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace cradle {

int checkScenes(const RunOptions& options, const GameSetup& setup, std::ostream& out,
                std::ostream& err) {
  ContextOptions contextOptions;
  // No script runs, so nothing is written; an empty folder keeps the player's file untouched.
  contextOptions.dataDir = std::filesystem::temp_directory_path() / "cradle-check-scenes";
  contextOptions.assetDir = assetDirOf(options, setup);
  Context context(contextOptions);
  context.log().setListener([&err](LogLevel, std::string_view msg) { err << msg << '\n'; });
  registerEngineTypes(context.types());
  if (setup.registerTypes) setup.registerTypes(context.types());

  std::vector<LoadError> errors;
  context.scenes().buildOrder(errors);
  auto names = context.scenes().sceneFiles();
  for (const auto& name : names) {
    auto found = SceneLoader(context).check(context.scenes().fileOf(name));
    errors.insert(errors.end(), found.begin(), found.end());
    context.world().unloadScene();
  }
  for (const auto& e : errors)
    err << e.text() << '\n';
  out << "checked " << names.size() << " scene" << (names.size() == 1 ? "" : "s") << ": "
      << (errors.empty() ? "ok" : std::to_string(errors.size()) + " problem(s)") << '\n';
  return errors.empty() ? 0 : 1;
}

}  // namespace cradle
