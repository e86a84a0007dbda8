#pragma once
// Plays the running level as a player would, through the input facade and button clicks
// only: dismisses the level text, walks the waypoint graph to the lit task point (or the
// appliance that takes the carried item, or a refill when a needs meter runs low, or the
// pampers while the vacuum is in hand), throws the diaper at the basket when the throw
// button shows, waits while the game holds the mother (hopping off an edge she stays caught
// on), and reports one result line when the completion or failure panel shows.
//
// It runs between frames, so what it writes is the input of the next frame; it finds the
// game's objects afresh whenever the scene tree changed, so scene loads need nothing from it.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "engine/core/CachedLookup.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "engine/session/ScriptedInput.h"
#include "game/autopilot/AutopilotResult.h"
#include "game/autopilot/PathPlanner.h"

namespace cradle {

class Context;
class GameObject;
class PlayerController;
class UIManage;
class World;
struct RunOptions;

class Autopilot {
 public:
  // The appliances that take a carried item (the tap, the milk dispenser).
  static constexpr size_t kApplianceCount = 2;
  // What she holds: which appliances take one of her items, and whether the vacuum pipe is
  // among them.
  struct Held {
    std::array<bool, kApplianceCount> forAppliance{};
    bool pipe = false;
  };

  // `quitWhenDone`: end the run a second after the result line is written. The result's
  // game seconds count from `gameTimeOrigin` (a level entered later in the run).
  Autopilot(std::ostream& out, bool quitWhenDone, double gameTimeOrigin = 0)
      : out_(out), quitWhenDone_(quitWhenDone), gameTimeOrigin_(gameTimeOrigin) {}

  void afterFrame(Context& context);
  bool finished() const { return finished_; }
  // What the result line said; meaningful once finished().
  const AutopilotResult& result() const { return result_; }

 private:
  struct Goal {
    ObjectRef object;
    Vec3 position;
    const char* clickOp = nullptr;  // a button to press on arrival (eating, drinking)
    bool straight = false;          // walked in a straight line, not along the graph
  };

  std::optional<Goal> chooseGoal(Context& context, PlayerController& player);
  const Held& heldBy(const World& world, const GameObject& mother);
  std::optional<Goal> refillGoal(Context& context, Vec3 mother);
  // The station of the meter being refilled: kept while it has something left, else the
  // one with the shortest walk.
  GameObject* refillStation(Context& context, Vec3 mother);
  // With the vacuum in her hands: the nearest pamper still lying about.
  std::optional<Goal> pamperGoal(Context& context, GameObject& mother);
  // At the throw line with the diaper in hand: turns to the basket and throws; true while a
  // throw is being aimed or is in flight.
  bool throwAtBasket(Context& context, PlayerController& player);
  void walkTo(Context& context, GameObject& mother, const Goal& goal);
  bool held(Context& context, Vec3 mother, bool pushing);
  // Without an interface or a mother the result is a failure with what is known.
  void finish(Context& context, const UIManage* ui, const PlayerController* player, bool complete);

  std::ostream& out_;
  BoundButtons buttons_;
  // What she holds and where the appliances are change only with the scene tree, so they are
  // looked up again only when it changes.
  Held held_;
  std::uint64_t heldVersion_ = 0;  // never a tree's version
  std::array<CachedLookup<GameObject>, kApplianceCount> appliances_;
  bool quitWhenDone_;
  double gameTimeOrigin_;
  bool finished_ = false;
  double startedAt_ = -1;  // real time of the first look at the scene
  double finishedAt_ = 0;  // real time of the result
  AutopilotResult result_;

  ObjectRef plannedFor_;
  Vec3 plannedGoal_;
  WaypointGraph graph_;
  std::vector<int> path_;
  size_t nextNode_ = 0;

  int refilling_ = -1;  // the meter row being refilled, -1 when none
  ObjectRef refillStation_;
  ObjectRef pamper_;  // the pamper being swept, kept until it is gone
  std::optional<Vec3> pamperAim_;

  Vec3 lastSample_;
  double sampledAt_ = -1;
  double waitUntil_ = -1;
  double promptClosedAt_ = -1e9;  // real time of the last prompt closed
  int stillTries_ = 0;            // held checks in a row that found her still
};

// The between-frames hook of a run: `hook` first, then the autopilot when the options ask
// for one; its result line goes to `out`.
std::function<void(Context&)> withAutopilot(const RunOptions& options,
                                            std::function<void(Context&)> hook, std::ostream& out);

}  // namespace cradle
