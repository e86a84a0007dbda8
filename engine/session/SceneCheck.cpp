/*
 * Checks a game's scenes and animator controllers without playing them and turns the result into a
 * status. One context supplies the build order and the list of scene files; each scene is then
 * checked in a fresh context, first by the loader and then by the game's own content check.
 * Controllers are read from disk last. Problems are gathered first and printed at the end, while
 * log messages reach err as they occur.
 */
#include "engine/session/SceneCheck.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/ControllerFile.h"
#include "engine/context/Context.h"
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
  // The listener holds err by reference, so err must outlive the context. The level is dropped and
  // only the message is printed.
  context->log().setListener([&err](LogLevel, std::string_view msg) { err << msg << '\n'; });
  registerEngineTypes(context->types());
  if (setup.registerTypes) setup.registerTypes(context->types());
  return context;
}

// Every animators/NAME.json, read as the animator would read it; errors in `errors`.
std::size_t checkControllers(const std::filesystem::path& assetDir,
                             std::vector<std::string>& errors) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing: the loop ends and the
  // files found so far are used, possibly none.
  for (std::filesystem::directory_iterator it(assetDir / "animators", ec), end; !ec && it != end;
       it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  // Directory order is unspecified; sorting makes the errors come out in the same order on each
  // run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    readControllerFile(file.stem().string(), file, errors);
  // Counts the files tried, including those that gave errors.
  return files.size();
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
    const auto file = context->scenes().fileOf(name);
    auto found = SceneLoader(*context).check(file);
    if (setup.checkContent) {
      // The content check gets the context the loader has just used, so it has to run after
      // check().
      auto content = setup.checkContent(*context, file.string());
      found.insert(found.end(), content.begin(), content.end());
    }
    errors.insert(errors.end(), found.begin(), found.end());
  }
  std::vector<std::string> controllerErrors;
  const std::size_t controllers = checkControllers(assetDirOf(options, setup), controllerErrors);
  for (const auto& e : errors)
    err << e.text() << '\n';
  for (const auto& e : controllerErrors)
    err << e << '\n';
  // Only gathered errors count, not lines the log listener printed. Two scene errors and one
  // controller error give "3 problem(s)" and status 1.
  const std::size_t problems = errors.size() + controllerErrors.size();
  out << "checked " << scenes.size() << " scene" << (scenes.size() == 1 ? "" : "s") << " and "
      << controllers << " animator controller" << (controllers == 1 ? "" : "s") << ": "
      << (problems == 0 ? "ok" : std::to_string(problems) + " problem(s)") << '\n';
  return problems == 0 ? 0 : 1;
}

}  // namespace cradle
