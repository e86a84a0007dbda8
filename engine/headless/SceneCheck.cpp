#include "engine/headless/SceneCheck.h"

#include <ostream>

#include "engine/EngineTypes.h"
#include "engine/core/Context.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace cradle {

namespace {

// A context of its own for each file, so no scene leans on objects another one left.
std::unique_ptr<Context> checkingContext(const RunOptions& options, const GameSetup& setup,
                                         std::ostream& err) {
  ContextOptions contextOptions;
  // No script runs, so nothing is written; an empty folder keeps the player's file untouched,
  // and read-only access lets checks run side by side.
  contextOptions.dataDir = std::filesystem::temp_directory_path() / "cradle-check-scenes";
  contextOptions.prefAccess = PrefAccess::ReadOnly;
  contextOptions.assetDir = assetDirOf(options, setup);
  auto context = std::make_unique<Context>(contextOptions);
  context->log().setListener([&err](LogLevel, std::string_view msg) { err << msg << '\n'; });
  registerEngineTypes(context->types());
  if (setup.registerTypes) setup.registerTypes(context->types());
  return context;
}

}  // namespace

int checkScenes(const RunOptions& options, const GameSetup& setup, std::ostream& out,
                std::ostream& err) {
  std::vector<LoadError> errors;
  auto catalog = checkingContext(options, setup, err);
  catalog->scenes().buildOrder(errors);
  const auto scenes = catalog->scenes().sceneFiles();
  for (const auto& name : scenes) {
    auto context = checkingContext(options, setup, err);
    auto found = SceneLoader(*context).check(context->scenes().fileOf(name));
    errors.insert(errors.end(), found.begin(), found.end());
  }
  for (const auto& e : errors)
    err << e.text() << '\n';
  out << "checked " << scenes.size() << " scene" << (scenes.size() == 1 ? "" : "s") << ": "
      << (errors.empty() ? "ok" : std::to_string(errors.size()) + " problem(s)") << '\n';
  return errors.empty() ? 0 : 1;
}

}  // namespace cradle
