#pragma once
// Plays the running level as a player would, through the input facade and button clicks
// only: dismisses the level text, walks the waypoint graph to the lit task point (or the
// appliance that takes the carried item, or a refill when a needs meter runs low), waits
// while the game holds the mother (hopping off an edge she stays caught on), and reports one
// result line when the completion or failure panel shows.
//
// It runs between frames, so what it writes is the input of the next frame; it finds the
// game's objects afresh each time, so scene loads need nothing from it.

#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "game/autopilot/PathPlanner.h"

namespace cradle {

class Context;
class GameObject;
class PlayerController;
class UIManage;
struct RunOptions;

class Autopilot {
 public:
  // `quitWhenDone`: end the run a second after the result line is written.
  Autopilot(std::ostream& out, bool quitWhenDone) : out_(out), quitWhenDone_(quitWhenDone) {}

  void afterFrame(Context& context);
  bool finished() const { return finished_; }

 private:
  struct Goal {
    ObjectRef object;
    Vec3 position;
    const char* clickOp = nullptr;  // a button to press on arrival (eating, drinking)
  };

  std::optional<Goal> chooseGoal(Context& context, PlayerController& player);
  std::optional<Goal> refillGoal(Context& context, Vec3 mother);
  void walkTo(Context& context, GameObject& mother, const Goal& goal);
  bool held(Context& context, Vec3 mother, bool pushing);
  // Without an interface or a mother the result is a failure with what is known.
  void finish(Context& context, const UIManage* ui, const PlayerController* player, bool complete);

  std::ostream& out_;
  bool quitWhenDone_;
  bool finished_ = false;
  double finishedAt_ = 0;  // real time of the result

  ObjectRef plannedFor_;
  Vec3 plannedGoal_;
  WaypointGraph graph_;
  std::vector<int> path_;
  size_t nextNode_ = 0;

  int refilling_ = -1;  // the meter row being refilled, -1 when none

  Vec3 lastSample_;
  double sampledAt_ = -1;
  double waitUntil_ = -1;
  int stillTries_ = 0;  // held checks in a row that found her still
};

// The between-frames hook of a run: `hook` first, then the autopilot when the options ask
// for one; its result line goes to `out`.
std::function<void(Context&)> withAutopilot(const RunOptions& options,
                                            std::function<void(Context&)> hook, std::ostream& out);

}  // namespace cradle
