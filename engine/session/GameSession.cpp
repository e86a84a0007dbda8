/*
 * Sets a run up, drives its frames and closes it. start() opens the trace file and reads the input
 * script before it creates the context, so a bad path ends with status 2 before a scene is loaded;
 * types, preferences, the game's preparation and the scene then follow in that order. During
 * frames the loop takes its input through Inputs, while trace events pass through TraceTee to the
 * file and the listeners. finish() belongs after the last frame, with the reason endReason() gave.
 */
#include "engine/session/GameSession.h"

#include <iostream>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/context/Context.h"
#include "engine/scene/SceneManager.h"
#include "engine/session/FrameStats.h"
#include "engine/session/InputScript.h"
#include "engine/session/ScriptedInput.h"
#include "engine/session/TraceWriter.h"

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

}  // namespace

// The platform's events first, so scripted commands of the same frame have the last word.
class GameSession::Inputs final : public InputSource {
 public:
  explicit Inputs(GameSession& session) : session_(session) {}
  void poll() override {
    if (session_.platform_) session_.platform_->poll();
    session_.scripted_->poll();
  }

 private:
  // Holds the session rather than its sources, because platform_ may be set or removed after this
  // object is made.
  GameSession& session_;
};

// Passes each event to the file first, then to the listeners in the order they were added. The
// file is owned; the listeners are borrowed and must stay valid while events are written.
class GameSession::TraceTee final : public TraceSink {
 public:
  void write(const TraceStamp& stamp, std::string_view ev,
             std::initializer_list<TraceField> fields) override {
    if (file) file->write(stamp, ev, fields);
    for (TraceSink* sink : listeners)
      sink->write(stamp, ev, fields);
  }
  bool empty() const { return !file && listeners.empty(); }

  std::unique_ptr<TraceWriter> file;
  std::vector<TraceSink*> listeners;
};

GameSession::GameSession(const RunOptions& options, const GameSetup& setup)
    : options_(options), setup_(setup), tee_(std::make_unique<TraceTee>()) {}

// Members go in reverse order of declaration, so the context is destroyed before the tee it may
// hold as its sink.
GameSession::~GameSession() = default;

GameSession::Start GameSession::start(const RunOptions& options, const GameSetup& setup) {
  std::unique_ptr<GameSession> s(new GameSession(options, setup));
  if (!options.tracePath.empty()) {
    std::string error;
    s->tee_->file = TraceWriter::open(options.tracePath, error);
    if (!s->tee_->file) {
      std::cerr << "cradle: " << error << '\n';
      return {nullptr, 2};
    }
  }
  InputScript script;
  if (!options.inputPath.empty()) {
    InputScriptFile file = loadInputScript(options.inputPath);
    if (!file.ok()) {
      std::cerr << "cradle: " << file.error << '\n';
      return {nullptr, 2};
    }
    script = std::move(file.script);
  }

  s->context_ = std::make_unique<Context>(contextOptions(options, setup));
  Context& context = *s->context_;
  // Must come before the scene loads, or its "scene" event would miss the file.
  if (!s->tee_->empty()) context.trace().setSink(s->tee_.get());
  context.log().setVerbose(options.verbose);
  context.prefs().setSaveReports(options.verbose);
  registerEngineTypes(context.types());
  if (setup.registerTypes) setup.registerTypes(context.types());
  // Bad script lines are logged but do not stop the run. They wait until here because the log
  // belongs to the context.
  for (const auto& d : script.diagnostics)
    context.log().error(options.inputPath + ":" + std::to_string(d.line) + ": " + d.message);
  applyPrefs(options, context.prefs());
  if (setup.prepare) {
    std::string error = setup.prepare(context, options);
    if (!error.empty()) {
      std::cerr << "cradle: " << error << '\n';
      return {nullptr, 2};
    }
  }

  std::string scene = options.scene;
  if (scene.empty()) {
    std::vector<LoadError> errors;
    auto order = context.scenes().buildOrder(errors);
    for (const auto& e : errors)
      context.log().error(e.text());
    // Bad entries alone do not end the start: if the first listed scene has no file, the second
    // one opens.
    if (order.empty()) return {nullptr, 1};
    scene = order.front();
  }
  // Stricter than the build list: one error in the scene ends the start, even if its other objects
  // were built.
  if (!context.scenes().loadNow(scene).empty()) return {nullptr, 1};

  s->scripted_ = std::make_unique<ScriptedInput>(context, std::move(script.commands));
  // The reference to *s survives the move below, since only the pointer moves.
  s->inputs_ = std::make_unique<Inputs>(*s);
  s->loop_ = std::make_unique<FrameLoop>(context);
  s->loop_->setInputSource(s->inputs_.get());
  return {std::move(s), 0};
}

// Sets the sink again because start() skips it without a trace file. Earlier events are not
// replayed.
void GameSession::addTraceListener(TraceSink* sink) {
  tee_->listeners.push_back(sink);
  context_->trace().setSink(tee_.get());
}

void GameSession::runFrame(double realDt) {
  loop_->runFrame(realDt);
  if (setup_.afterFrame) setup_.afterFrame(*context_);
  ++frames_;
}

// A quit wins over a limit reached in the same frame. With a limit of 600 frames, this gives
// nullptr after 599 and "frames" after 600.
const char* GameSession::endReason() const {
  if (context_->quitRequested()) return "quit";
  if (options_.frames && frames_ >= *options_.frames) return "frames";
  if (options_.seconds && context_->clock().realTime() + 1e-9 >= *options_.seconds)
    return "seconds";
  return nullptr;
}

int GameSession::finish(const char* reason, const FrameStats& stats, double wallSeconds) {
  Context& context = *context_;
  if (context.trace().on()) context.trace().emit("end", {{"reason", std::string(reason)}});
  context.prefs().saveIfDirty();
  context.prefs().flush();
  if (options_.stats) std::cout << stats.report(context.clock().gameTime(), wallSeconds);
  return 0;
}

}  // namespace cradle
