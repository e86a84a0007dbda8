/*
 * Steps a session until it gives a reason to end, passing the same dt to every frame and timing
 * both the frames and the whole loop by the wall clock.
 */
#include "engine/headless/HeadlessRunner.h"

#include <chrono>

#include "engine/session/FrameStats.h"
#include "engine/session/GameSession.h"

namespace cradle {

int runHeadless(const RunOptions& options, const GameSetup& setup) {
  GameSession::Start start = GameSession::start(options, setup);
  // Without a session there is nothing to run or finish, and start has already settled the exit
  // status.
  if (!start.session) return start.status;
  GameSession& session = *start.session;
  FrameStats stats;
  using WallClock = std::chrono::steady_clock;
  const auto started = WallClock::now();
  const char* reason = nullptr;
  // The reason is read after a frame, so at least one frame runs.
  while (!reason) {
    const auto before = WallClock::now();
    session.runFrame(options.dt);
    stats.addFrame(std::chrono::duration<double>(WallClock::now() - before).count());
    reason = session.endReason();
  }
  return session.finish(reason, stats,
                        std::chrono::duration<double>(WallClock::now() - started).count());
}

}  // namespace cradle
