/*
 * Checks the checkpoint chains of a built scene that is not running yet and gathers the problems
 * in one list instead of stopping at the first. checkLevelContent finds the GameManager, builds
 * one waypoint graph for the scene and hands both to a LevelCheck per level that has a root and a
 * chain. LevelCheck walks the chain in child order, because a child's index is also its step
 * number in the level's task table. As levels may be switched off in a built scene, visibility is
 * worked out from the objects' own flags.
 */
#include "game/autopilot/LevelContentCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/autopilot/PathPlanner.h"
#include "game/core/LevelNumber.h"
#include "game/core/Tags.h"
#include "game/guidance/ArrowRotator.h"
#include "game/runtime/GameManager.h"
#include "game/tasks/PickPointScript.h"
#include "game/tasks/TaskTable.h"

namespace cradle {

namespace {

// How far a point may lie from its nearest waypoint: the last stretch is walked straight.
constexpr float kWaypointReach = 3;
// A final point this far below the spawn is parked under the floor: the level ends by
// another route (the basket, the pipe, the painting).
constexpr float kParkedBelow = 1;

// Height is dropped, so a point at y 2 directly above a waypoint at y 0 is at distance 0.
float floorDistance(Vec3 a, Vec3 b) {
  return Vec3{a.x - b.x, 0, a.z - b.z}.length();
}

// A level past the end of the list gives null: level 3 of a three-entry list, for instance. The
// level must not be negative, as the lower end is not tested.
GameObject* entry(const std::vector<ObjectRef>& list, int level) {
  return level < static_cast<int>(list.size()) ? list[level].get() : nullptr;
}

// Looks at direct children and not deeper; with duplicate names the first one wins.
GameObject* childNamed(const GameObject& parent, std::string_view name) {
  for (const auto& child : parent.children())
    if (child->name() == name) return child.get();
  return nullptr;
}

// Whether `object` is shown once level `root` is: its own flags and its parents' are set
// up to `root`, and it lies under no other level's root.
bool seenByLevel(const GameObject& object, const GameObject* root,
                 const std::vector<ObjectRef>& roots) {
  // The climb starts at the object itself. The test against `root` has to come first: `root` is
  // itself in `roots`, so the next test would reject its whole level, and its own flag may be off
  // until the level is shown.
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (o == root) return true;
    // `o` is not null here, so empty entries in `roots` match nothing.
    if (std::any_of(roots.begin(), roots.end(),
                    [o](const ObjectRef& other) { return other.get() == o; }))
      return false;
    if (!o->activeSelf()) return false;
  }
  // The top was reached without meeting a level root, so the object is shared by the scene and
  // shows in this level too.
  return true;
}

// Depth first, ending at the first match. A hidden parent does not cut the search short;
// seenByLevel turns its children down when it climbs from them.
bool carriesTag(const GameObject& object, std::string_view tag, const GameObject* root,
                const std::vector<ObjectRef>& roots) {
  if (object.compareTag(tag) && seenByLevel(object, root, roots)) return true;
  for (const auto& child : object.children())
    if (carriesTag(*child, tag, root, roots)) return true;
  return false;
}

// Counts the object itself and ignores active flags, so a component in a level that is still
// hidden is found.
template <class T>
bool holdsBelow(const GameObject& object) {
  if (object.getComponent<T>()) return true;
  return std::any_of(object.children().begin(), object.children().end(),
                     [](const auto& child) { return holdsBelow<T>(*child); });
}

template <class T>
bool holdsAnywhere(const World& world) {
  return std::any_of(world.roots().begin(), world.roots().end(),
                     [](const auto& root) { return holdsBelow<T>(*root); });
}

// A level without a task table, or a step that does not resolve, counts as not doing the act.
bool stepDoes(const TaskScript* script, int step, Act act) {
  if (!script) return false;
  auto resolved = resolveStep(*script, step);
  if (!resolved) return false;
  return std::any_of(resolved->actions->begin(), resolved->actions->end(),
                     [act](const TaskAction& a) { return a.act == act; });
}

// Holds references to the caller's objects, so it must not outlive the call that made it. The
// error list is shared by the levels, which is why their problems come out in level order.
class LevelCheck {
 public:
  LevelCheck(Context& context, const std::string& file, const GameManager& manager, int level,
             const WaypointGraph& graph, std::vector<LoadError>& errors)
      : context_(context),
        file_(file),
        manager_(manager),
        level_(level),
        graph_(graph),
        errors_(errors) {}

  // Untagged children count in the numbering too: with one at index 1, the point after it is step
  // 2. Inserting or reordering children therefore shifts the steps they are checked against.
  void run(GameObject& root, GameObject& chain) {
    const auto& points = chain.children();
    const GameObject* spawn = entry(manager_.momSpawner, level_);
    for (size_t i = 0; i < points.size(); ++i) {
      GameObject& point = *points[i];
      const bool last = i + 1 == points.size();
      if (last && !point.compareTag(tag::kFinalPoint))
        report(point, "the chain's last point is not tagged \"finalPoint\"");
      if (point.compareTag(tag::kCheckPoint)) {
        const auto* script = point.getComponent<PickPointScript>();
        if (!script)
          report(point, "chain point " + std::to_string(i) + " has no PickPointScript");
        else
          respawnLists(point, *script, static_cast<int>(i));
      }
      // Without a spawn there is nowhere to plan from, so this check is skipped while the others
      // still run.
      if (spawn) reachable(point, *spawn);
    }
    arrowTags(root);
  }

 private:
  void report(const GameObject& object, const std::string& what) {
    errors_.push_back({file_, object.path(), "", "level " + std::to_string(level_) + ": " + what});
  }

  void respawnLists(const GameObject& point, const PickPointScript& script, int step) {
    const TaskScript* table = taskScriptOf(level_);
    auto need = [&](const char* what, PickPointScript::RespawnNeed needs, bool oddChildren) {
      const int cups = static_cast<int>(script.coffeeprefab().size());
      const int items = static_cast<int>(script.foodprefab().size());
      // Either list being short gives one message with both counts, so the two can be corrected
      // together.
      if (cups < needs.cups || items < needs.items)
        report(point, std::string(what) + " at step " + std::to_string(step) + " needs " +
                          std::to_string(needs.cups) + " coffeeprefab and " +
                          std::to_string(needs.items) + " foodprefab entries, has " +
                          std::to_string(cups) + " and " + std::to_string(items));
      if (!oddChildren) return;
      // Stops at the shorter of the two sizes, so a list already reported as short is not read
      // past its end: with 4 entries and 6 needed, k takes 1 and 3.
      for (int k = 1; k < std::min(items, needs.items); k += 2) {
        const GameObject* food = script.foodprefab()[k].get();
        if (!food || food->childCount() == 0)
          report(point, std::string(what) + " at step " + std::to_string(step) +
                            ": foodprefab entry " + std::to_string(k) + " has no child to show");
      }
    };
    if (stepDoes(table, step, Act::kRespawnFood))
      need("RespawnFood", PickPointScript::kFoodRespawn, false);
    if (stepDoes(table, step, Act::kRespawnEnergy))
      need("RespawnEnergy", PickPointScript::kEnergyRespawn, true);
  }

  void reachable(const GameObject& point, const GameObject& spawn) {
    const Vec3 at = point.transform().position();
    const Vec3 from = spawn.transform().position();
    // With the spawn at y 0, a final point at y -1.5 is left out, while one at exactly -1 is still
    // checked.
    if (point.compareTag(tag::kFinalPoint) && at.y < from.y - kParkedBelow) return;
    const int node = nearestNode(graph_, at);
    if (node < 0) return report(point, "no waypoint graph leads to this point");
    // Does not return, so a point can be reported both as too far from its waypoint and as cut off
    // from the spawn.
    if (floorDistance(graph_.positions[node], at) > kWaypointReach)
      return report(
          point, "no waypoint within " + std::to_string(int(kWaypointReach)) + " m of this point");
    // A path includes both ends, so a spawn and a point sharing one waypoint give a single-node
    // path, and empty can only mean that no way exists.
    if (planPath(graph_, nearestNode(graph_, from), node).empty())
      report(point, "the waypoint graph does not lead here from the spawn '" + spawn.path() + "'");
  }

  void arrowTags(const GameObject& root) {
    if (!holdsAnywhere<ArrowRotator>(context_.world())) return;  // nothing follows the tags
    const int length = ArrowRotator::pointListLength(level_);
    for (int k = 0; k < length; ++k) {
      const std::string_view tag = ArrowRotator::pointTag(k);
      bool found = false;
      // Searches the whole scene, since a tagged object may stand outside the level's root; once
      // `found` is set, the remaining trees are skipped.
      for (const auto& top : context_.world().roots())
        found = found || carriesTag(*top, tag, &root, manager_.levels);
      if (!found)
        report(root, "the arrow follows " + std::to_string(length) +
                         " tagged points, but no object it can see carries \"" + std::string(tag) +
                         "\"");
    }
  }

  Context& context_;
  const std::string& file_;
  const GameManager& manager_;
  int level_;
  const WaypointGraph& graph_;
  std::vector<LoadError>& errors_;
};

}  // namespace

std::vector<LoadError> checkLevelContent(Context& context, const std::string& file) {
  std::vector<LoadError> errors;
  GameManager* manager = nullptr;
  // Looks at root objects and not below them; the first manager found is used.
  for (const auto& root : context.world().roots())
    if (!manager) manager = root->getComponent<GameManager>();
  if (!manager) return errors;  // not a level scene
  // Built once, as the graph is the same for all levels.
  const WaypointGraph graph = waypointGraphAsBuilt(context.world());
  for (int level = kFirstLevel; level < kLevelCount; ++level) {
    GameObject* root = entry(manager->levels, level);
    GameObject* chain = root ? childNamed(*root, objname::kCheckPointParent) : nullptr;
    if (chain) LevelCheck(context, file, *manager, level, graph, errors).run(*root, *chain);
  }
  return errors;
}

}  // namespace cradle
