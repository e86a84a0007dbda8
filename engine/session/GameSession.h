#pragma once
// One run of the game as both runners drive it: the trace file, the scripted input, the
// context with the engine's and the game's types, the preferences from the command line,
// the game's own preparation and the start scene; then frames of the shared FrameLoop and
// the game's between-frames hook, and the end of the run. The headless runner steps it with
// a fixed frame time, the window with the wall clock and draws between frames.

#include <memory>
#include <string>

#include "engine/loop/FrameLoop.h"
#include "engine/session/GameSetup.h"
#include "engine/session/RunOptions.h"

namespace cradle {

class Context;
class FrameStats;
class ScriptedInput;
class TraceSink;
class TraceWriter;

class GameSession {
 public:
  // Ready to run, or the exit status of a failed start (2: usage, 1: start scene) with
  // the reason already reported.
  struct Start {
    std::unique_ptr<GameSession> session;
    int status = 0;
  };
  static Start start(const RunOptions& options, const GameSetup& setup);

  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Context& context() { return *context_; }
  const RunOptions& options() const { return options_; }

  // Another input source, polled before the scripted input in every frame (the window's
  // events); nullptr removes it. It must outlive its use.
  void setPlatformInput(InputSource* source) { platform_ = source; }
  // Also hands every trace event to `sink` (after the trace file, if any).
  void addTraceListener(TraceSink* sink);

  // One frame of the FrameLoop, then the game's between-frames hook.
  void runFrame(double realDt);
  // Why the run ends after the frames run so far ("quit", "frames", "seconds"), or nullptr.
  const char* endReason() const;
  // Traces the end, saves the preferences and prints the statistics when asked; returns
  // the exit status.
  int finish(const char* reason, const FrameStats& stats, double wallSeconds);

 private:
  class Inputs;
  class TraceTee;

  GameSession(const RunOptions& options, const GameSetup& setup);

  RunOptions options_;
  GameSetup setup_;
  std::unique_ptr<TraceTee> tee_;
  std::unique_ptr<Context> context_;
  std::unique_ptr<ScriptedInput> scripted_;
  std::unique_ptr<Inputs> inputs_;
  InputSource* platform_ = nullptr;
  std::unique_ptr<FrameLoop> loop_;
  long long frames_ = 0;
};

}  // namespace cradle
