/*
 * Turns the Waypoint scripts of a world into a numbered graph and finds shortest walks on it. The
 * two public builders share graphOf and differ in the flag that decides whether an object is
 * shown. Node numbers are positions in one graph's arrays, so they must not be carried over to
 * another graph. The graph is a snapshot: waypoints that move or are switched off later do not
 * change it.
 */
#include "game/autopilot/PathPlanner.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/autopilot/Waypoint.h"

namespace cradle {

namespace {

// Serves as both link cost and A* estimate. A straight line is never longer than the walk along
// links, so planPath may close a node for good when it is first taken out.
float floorDistance(Vec3 a, Vec3 b) {
  return Vec3{a.x - b.x, 0, a.z - b.z}.length();
}

// An object that is not shown takes its whole subtree with it, so testing activeSelf on the way
// down also respects the parents' flags.
template <class Shown>
void collectWaypoints(GameObject& object, const Shown& shown, std::vector<GameObject*>& out) {
  if (!shown(object)) return;
  if (auto* waypoint = object.getComponent<Waypoint>(); waypoint && waypoint->enabled())
    out.push_back(&object);
  for (const auto& child : object.children())
    collectWaypoints(*child, shown, out);
}

template <class Shown>
WaypointGraph graphOf(const World& world, const Shown& shown) {
  std::vector<GameObject*> nodes;
  for (const auto& root : world.roots())
    collectWaypoints(*root, shown, nodes);
  // Node numbers by object, sorted for a binary search: a few dozen nodes, built at each replan.
  std::vector<std::pair<const GameObject*, int>> index;
  index.reserve(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i)
    index.emplace_back(nodes[i], static_cast<int>(i));
  // std::less orders unrelated pointers consistently, which a plain < does not promise.
  auto byObject = [](const auto& a, const auto& b) { return std::less<>{}(a.first, b.first); };
  std::sort(index.begin(), index.end(), byObject);
  // Gives -1 for null and for objects that were not collected. The 0 in the search key is a
  // filler, as byObject compares pointers alone.
  auto numberOf = [&](const GameObject* object) {
    auto found = std::lower_bound(index.begin(), index.end(), std::pair{object, 0}, byObject);
    return found != index.end() && found->first == object ? found->second : -1;
  };

  WaypointGraph graph;
  graph.positions.reserve(nodes.size());
  graph.links.reserve(nodes.size());
  for (GameObject* node : nodes) {
    graph.positions.push_back(node->transform().position());
    std::vector<int>& links = graph.links.emplace_back();
    // Links are one-way: a node that lists another is not listed back by it.
    for (const ObjectRef& link : node->getComponent<Waypoint>()->links())
      if (const int number = numberOf(link.get()); number >= 0) links.push_back(number);
  }
  return graph;
}

}  // namespace

WaypointGraph waypointGraphOf(const World& world) {
  return graphOf(world, [](const GameObject& o) { return o.activeInHierarchy(); });
}

WaypointGraph waypointGraphAsBuilt(const World& world) {
  return graphOf(world, [](const GameObject& o) { return o.activeSelf(); });
}

// On a tie the strict comparison keeps the lower index.
int nearestNode(const WaypointGraph& graph, Vec3 point) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < graph.size(); ++i) {
    const float d = floorDistance(graph.positions[i], point);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// Example on the floor: nodes at (0,0), (3,0) and (3,4), linked in that order. Node 0 enters with
// estimate 5, node 1 with 3 + 4 = 7, node 2 with 7 + 0, and the path is 0, 1, 2.
std::vector<int> planPath(const WaypointGraph& graph, int start, int goal) {
  const int n = graph.size();
  if (start < 0 || goal < 0 || start >= n || goal >= n) return {};
  constexpr float kUnreached = std::numeric_limits<float>::max();
  std::vector<float> cost(n, kUnreached);
  std::vector<int> from(n, -1);
  std::vector<bool> closed(n, false);
  using Entry = std::pair<float, int>;  // estimated total, node
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const Vec3 target = graph.positions[goal];
  cost[start] = 0;
  open.emplace(floorDistance(graph.positions[start], target), start);
  while (!open.empty()) {
    const int node = open.top().second;
    open.pop();
    // A node is queued again when a cheaper way to it turns up; its older entries surface later
    // and are dropped here.
    if (closed[node]) continue;
    closed[node] = true;
    if (node == goal) break;
    for (int next : graph.links[node]) {
      const float through =
          cost[node] + floorDistance(graph.positions[node], graph.positions[next]);
      if (closed[next] || through >= cost[next]) continue;
      cost[next] = through;
      from[next] = node;
      open.emplace(through + floorDistance(graph.positions[next], target), next);
    }
  }
  if (!closed[goal]) return {};
  std::vector<int> path;
  // Follows `from` back to the start, whose entry stays -1 because it is closed first.
  for (int node = goal; node != -1; node = from[node])
    path.insert(path.begin(), node);
  return path;
}

float walkLength(const WaypointGraph& graph, Vec3 from, Vec3 to) {
  const int start = nearestNode(graph, from), goal = nearestNode(graph, to);
  // Both ends by one waypoint: she walks straight, as the autopilot does.
  if (start >= 0 && start == goal) return floorDistance(from, to);
  // In an empty graph both ends are -1, which planPath answers with an empty path.
  const std::vector<int> path = planPath(graph, start, goal);
  if (path.empty()) return std::numeric_limits<float>::infinity();
  float length = floorDistance(from, graph.positions[start]);
  for (size_t i = 1; i < path.size(); ++i)
    length += floorDistance(graph.positions[path[i - 1]], graph.positions[path[i]]);
  return length + floorDistance(graph.positions[goal], to);
}

}  // namespace cradle
