#include "engine/headless/HeadlessRunner.h"

#include <chrono>
#include <iostream>

#include "engine/EngineTypes.h"
#include "engine/core/Context.h"
#include "engine/headless/FrameStats.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/headless/TraceWriter.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"

namespace cradle {

namespace {

ContextOptions contextOptions(const RunOptions& options, const GameSetup& setup) {
  ContextOptions out;
  out.dataDir = options.dataDir;
  out.assetDir = assetDirOf(options, setup);
  out.seed = options.seed;
  return out;
}

void applyPrefs(const RunOptions& options, PrefStore& prefs) {
  for (const auto& p : options.prefs) {
    if (auto* i = std::get_if<int>(&p.value))
      prefs.setInt(p.key, *i);
    else
      prefs.setString(p.key, std::get<std::string>(p.value));
  }
}

// Why the run should end after this frame, or nullptr to go on.
const char* endReason(const RunOptions& options, Context& context, long long frames) {
  if (context.quitRequested()) return "quit";
  if (options.frames && frames >= *options.frames) return "frames";
  if (options.seconds && context.clock().realTime() + 1e-9 >= *options.seconds) return "seconds";
  return nullptr;
}

}  // namespace

int runHeadless(const RunOptions& options, const GameSetup& setup) {
  std::unique_ptr<TraceWriter> trace;
  if (!options.tracePath.empty()) {
    std::string error;
    trace = TraceWriter::open(options.tracePath, error);
    if (!trace) {
      std::cerr << "cradle: " << error << '\n';
      return 2;
    }
  }
  InputScript script;
  if (!options.inputPath.empty()) {
    InputScriptFile file = loadInputScript(options.inputPath);
    if (!file.ok()) {
      std::cerr << "cradle: " << file.error << '\n';
      return 2;
    }
    script = std::move(file.script);
  }

  Context context(contextOptions(options, setup));
  context.trace().setSink(trace.get());
  context.log().setVerbose(options.verbose);
  registerEngineTypes(context.types());
  if (setup.registerTypes) setup.registerTypes(context.types());
  for (const auto& d : script.diagnostics)
    context.log().error(options.inputPath + ":" + std::to_string(d.line) + ": " + d.message);
  applyPrefs(options, context.prefs());
  if (setup.prepare) {
    std::string error = setup.prepare(context, options);
    if (!error.empty()) {
      std::cerr << "cradle: " << error << '\n';
      return 2;
    }
  }

  std::string scene = options.scene;
  if (scene.empty()) {
    std::vector<LoadError> errors;
    auto order = context.scenes().buildOrder(errors);
    for (const auto& e : errors)
      context.log().error(e.text());
    if (order.empty()) return 1;
    scene = order.front();
  }
  if (!context.scenes().loadNow(scene).empty()) return 1;

  FrameLoop loop(context);
  ScriptedInput input(context, std::move(script.commands));
  loop.setInputSource(&input);
  FrameStats stats;
  using WallClock = std::chrono::steady_clock;
  const auto started = WallClock::now();
  long long frames = 0;
  const char* reason = nullptr;
  while (!reason) {
    const auto before = WallClock::now();
    loop.runFrame(options.dt);
    if (setup.afterFrame) setup.afterFrame(context);
    stats.addFrame(std::chrono::duration<double>(WallClock::now() - before).count());
    reason = endReason(options, context, ++frames);
  }
  if (context.trace().on()) context.trace().emit("end", {{"reason", std::string(reason)}});
  context.prefs().saveIfDirty();
  if (options.stats) {
    double wall = std::chrono::duration<double>(WallClock::now() - started).count();
    std::cout << stats.report(context.clock().gameTime(), wall);
  }
  return 0;
}

}  // namespace cradle
