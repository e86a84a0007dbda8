#pragma once
// Shortest walks on the house's waypoint graph (A* by straight-line distance).

#include <vector>

#include "engine/math/Vec3.h"

namespace cradle {

class World;

struct WaypointGraph {
  std::vector<Vec3> positions;
  std::vector<std::vector<int>> links;  // per node, the nodes it can walk to

  int size() const { return static_cast<int>(positions.size()); }
};

// Every active Waypoint of the world; links to missing or inactive waypoints are dropped.
WaypointGraph waypointGraphOf(const World& world);
// The same from the objects' own flags, for a scene that is built but not running.
WaypointGraph waypointGraphAsBuilt(const World& world);

// The node closest to `point` on the floor plane, or -1 for an empty graph.
int nearestNode(const WaypointGraph& graph, Vec3 point);

// The nodes from start to goal, both included; empty when goal cannot be reached or either
// index is out of range. Equal costs resolve to the lower node index, so a walk repeats.
std::vector<int> planPath(const WaypointGraph& graph, int start, int goal);

// How far a walk from `from` to `to` goes: to the nearest node, along the graph, and on to
// the point (straight when one node is nearest to both); infinity when the graph cannot lead
// from one to the other.
float walkLength(const WaypointGraph& graph, Vec3 from, Vec3 to);

}  // namespace cradle
