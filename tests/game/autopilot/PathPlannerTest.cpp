// The walk planner on a small graph: a square 0-1-2-3 with a long way round (0-4-3) and an
// island node 5.
//
//   3 ---- 2        5
//   |      |
//   4      |
//   |      |
//   0 ---- 1

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/autopilot/PathPlanner.h"
#include "game/autopilot/Waypoint.h"
#include "tests/game/autopilot/TempSceneFolder.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Checks route finding on small graphs built by hand, and the building of such a graph from a
// scene. A graph is two parallel lists, positions and links, where a link is the index of another
// node; square() is the one shared by the planPath and walkLength tests. The planner goes by the
// length of the links, not their number, and walkLength adds the stretches from the two places to
// their nearest nodes. The last test loads waypoints from a scene file and expects the same form
// of graph.
WaypointGraph square() {
  WaypointGraph g;
  g.positions = {{0, 0, 0}, {4, 0, 0}, {4, 0, 6}, {0, 0, 6}, {-3, 0, 3}, {20, 0, 20}};
  g.links = {{1, 4}, {0, 2}, {1, 3}, {2, 4}, {0, 3}, {}};
  return g;
}

// `path` holds both ends, so a walk from a node to itself is that one node. An empty path means
// there is no way or an index is outside the graph.
struct PathCase {
  const char* what;
  int start, goal;
  std::vector<int> path;
};

class PlanPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(PlanPath, FindsTheShortestWalk) {
  const PathCase& c = GetParam();
  EXPECT_EQ(planPath(square(), c.start, c.goal), c.path) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Square, PlanPath,
                         ::testing::Values(PathCase{"start is goal", 2, 2, {2}},
                                           PathCase{"one link", 0, 1, {0, 1}},
                                           // 0-4-3 is 8.5 m against 0-1-2-3 at 14 m.
                                           PathCase{"shorter of two ways", 0, 3, {0, 4, 3}},
                                           PathCase{"back the same way", 3, 0, {3, 4, 0}},
                                           PathCase{"across the square", 4, 2, {4, 3, 2}},
                                           PathCase{"island", 0, 5, {}},
                                           PathCase{"start out of range", -1, 2, {}},
                                           PathCase{"goal out of range", 0, 6, {}}));

TEST(PlanPathTies, TakesTheLowerNodeIndex) {
  // Two equal ways from 0 to 3: through 1 and through 2.
  WaypointGraph g;
  g.positions = {{0, 0, 0}, {1, 0, 1}, {1, 0, -1}, {2, 0, 0}};
  // Node 0 lists 2 before 1, so a planner that kept the first link it met would go through 2. Both
  // ways are equally long, and the lower index has to decide.
  g.links = {{2, 1}, {0, 3}, {0, 3}, {2, 1}};
  EXPECT_EQ(planPath(g, 0, 3), (std::vector<int>{0, 1, 3}));
}

TEST(WalkLength, GoesByTheGraphNotTheStraightLine) {
  const WaypointGraph g = square();
  // From beside node 1 to beside node 2 along their link, and from 1 to 3 round the square.
  EXPECT_NEAR(walkLength(g, {4.5f, 0, 0}, {4.5f, 0, 6}), 0.5f + 6 + 0.5f, 1e-4f);
  // 1-2-3 is 6 + 4 = 10 m. The other way, 1-0-4-3, is about 12.5 m, and the straight line about
  // 7.2 m.
  EXPECT_NEAR(walkLength(g, {4, 0, 0}, {0, 0, 6}), 10, 1e-4f);
  // The goal's nearest node is the island, so there is no path and the length is infinite.
  EXPECT_TRUE(std::isinf(walkLength(g, {0, 0, 0}, {20, 0, 21})));
  // Both places have node 0 as their nearest. Going through it would be about 1.8 m, so the direct
  // distance of 1.5 m is used.
  EXPECT_NEAR(walkLength(g, {0.5f, 0, 0.5f}, {0.5f, 0, -1}), 1.5f, 1e-4f) << "straight";
}

TEST(NearestNode, MeasuresOnTheFloorPlane) {
  WaypointGraph g;
  // Node 0 is 5 m up. With height counted it would be about 5 m from the first query and node 1,
  // at 1.5 m, would win.
  g.positions = {{0, 5, 0}, {2, 0, 0}};
  g.links = {{}, {}};
  EXPECT_EQ(nearestNode(g, {0.5f, 0, 0}), 0);
  EXPECT_EQ(nearestNode(g, {1.5f, 0, 0}), 1);
  EXPECT_EQ(nearestNode(WaypointGraph{}, {0, 0, 0}), -1);
}

TEST(WaypointGraphOf, KeepsActiveWaypointsAndTheirLinksAmongThem) {
  TempSceneFolder assets;
  assets.writeScene("Graph", R"({"objects": [{"name": "Waypoints", "children": [
      {"name": "A", "position": [0, 0, 0],
       "components": [{"type": "Waypoint", "links": ["../B", "../Off"]}]},
      {"name": "B", "position": [3, 0, 0],
       "components": [{"type": "Waypoint", "links": ["../A"]}]},
      {"name": "Off", "active": false, "position": [9, 0, 0],
       "components": [{"type": "Waypoint", "links": ["../A"]}]}]}]})");
  TestContext ctx(assets.dir());
  // The type has to be known before the scene is loaded, or its Waypoint components could not be
  // created.
  ctx->types().add(Waypoint::staticType());
  ASSERT_TRUE(ctx->scenes().loadNow("Graph").empty());
  WaypointGraph g = waypointGraphOf(ctx.world());
  ASSERT_EQ(g.size(), 2);
  EXPECT_FLOAT_EQ(g.positions[1].x, 3);
  // A also links to Off, which is inactive and gets no node, so that link is dropped. B is node 1,
  // as the nodes follow the scene's order.
  EXPECT_EQ(g.links[0], (std::vector<int>{1}));
  EXPECT_EQ(g.links[1], (std::vector<int>{0}));
}

}  // namespace
}  // namespace cradle::test
