// check-scenes on level content: small level scenes, each broken in one way, report the
// level, the object and what is missing; a sound one passes.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/GameSetup.h"
#include "engine/headless/RunOptions.h"
#include "engine/headless/SceneCheck.h"
#include "game/GameTypes.h"
#include "game/autopilot/LevelContentCheck.h"
#include "game/tasks/TaskTable.h"
#include "tests/game/autopilot/TempSceneFolder.h"

namespace cradle::test {
namespace {

// The first (level, step) whose step runs `act`.
std::pair<int, int> firstStepDoing(Act act) {
  // Levels are searched in order, and steps in order within each, so the lowest match is returned.
  // Levels without a script and steps that do not resolve are passed over. Taking the place from
  // the task table keeps the respawn cases right when a step moves to another position.
  for (int level = 0; level <= 25; ++level)
    if (const TaskScript* script = taskScriptOf(level))
      for (int step = 0; step < 200; ++step)
        if (auto resolved = resolveStep(*script, step))
          for (const TaskAction& a : *resolved->actions)
            if (a.act == act) return {level, step};
  return {-1, -1};
}

// Gives the JSON of one chain point, named P and its index, which is the name the reports are
// matched against. `extra` is pasted in after the position, so it has to begin with a comma or be
// empty; an empty one leaves the point without a PickPointScript.
std::string point(int index, const std::string& tag, double x, double z,
                  const std::string& extra = R"(, "components": [{"type": "PickPointScript"}])") {
  return R"({"name": "P)" + std::to_string(index) + R"(", "tag": ")" + tag + R"(", "position": [)" +
         std::to_string(x) + ", 0, " + std::to_string(z) + "]" + extra + "}";
}

// A chain of `count` task points along x (2 m apart) and a final point.
std::string chain(int count) {
  // chain(2) gives P0 at x 0, P1 at x 2 and the final P2 at x 4, all at z 1. That is 1 m beside
  // the waypoint line of levelScene, close enough for the walk check.
  std::string points;
  for (int i = 0; i < count; ++i)
    points += point(i, "checkPoint", 2.0 * i, 1) + ",";
  // The final point carries no script, and the passing levels show that it needs none.
  return points + point(count, "finalPoint", 2.0 * count, 1, "");
}

// A level's content for levelScene. `number` must be from 0 to 25 to appear in the scene, and
// `more` has to begin with a comma because it follows the checkPointParent object directly.
struct Level {
  int number;
  std::string points;     // the children of its checkPointParent
  std::string more = "";  // further children of the level root
};

// A level scene: the manager with `levels` and spawns for levels 0..25, the levels given,
// a line of waypoints along x from 0 to 20 (and one apart at x 40), and more roots.
std::string levelScene(const std::vector<Level>& levels, const std::string& roots = "") {
  std::string names, spawns, spawnObjects;
  // The position in both lists is the level number, so all 26 entries are written even when a test
  // fills only one level. Each spawn is above the origin, beside waypoint W0, where the walks
  // begin.
  for (int n = 0; n <= 25; ++n) {
    names += std::string(n ? ", " : "") + "\"Levels/Level" + std::to_string(n) + "\"";
    spawns += std::string(n ? ", " : "") + "\"Spawns/Mom" + std::to_string(n) + "\"";
    spawnObjects += std::string(n ? ", " : "") + "{\"name\": \"Mom" + std::to_string(n) +
                    "\", \"position\": [0, 0.8, 0]}";
  }
  std::string levelRoots;
  // Every level root exists but is inactive. A level that was not given gets a root without
  // children, which the check accepts; so a report comes from the level a test has broken.
  for (int n = 0; n <= 25; ++n) {
    std::string children;
    for (const Level& level : levels)
      if (level.number == n)
        children =
            R"({"name": "checkPointParent", "children": [)" + level.points + "]}" + level.more;
    levelRoots += std::string(n ? ", " : "") + "{\"name\": \"Level" + std::to_string(n) +
                  "\", \"active\": false, \"children\": [" + children + "]}";
  }
  std::string waypoints;
  for (int i = 0; i <= 10; ++i) {
    // Links are paths relative to the waypoint itself and are written in both directions: W3 lists
    // "../W2" and "../W4". The ends have one each, W0 only "../W1" and W10 only "../W9", hence the
    // care with the comma.
    std::string links = i > 0 ? "\"../W" + std::to_string(i - 1) + "\"" : "";
    if (i < 10)
      links += std::string(links.empty() ? "" : ", ") + "\"../W" + std::to_string(i + 1) + "\"";
    waypoints += "{\"name\": \"W" + std::to_string(i) + "\", \"position\": [" +
                 std::to_string(2 * i) + ", 0, 0], \"components\": [{\"type\": \"Waypoint\", " +
                 "\"links\": [" + links + "]}]},";
  }
  // Has no links and is named by no other waypoint, so a point beside it is near the graph but
  // cannot be reached from a spawn.
  waypoints += R"({"name": "Apart", "position": [40, 0, 0], "components": [{"type": "Waypoint"}]})";
  // `roots` is pasted in after the Waypoints object, so it too has to begin with a comma.
  return R"({"objects": [
    {"name": "GameManager", "components": [{"type": "GameManager", "levels": [)" +
         names + R"(], "momSpawner": [)" + spawns + R"(]}]},
    {"name": "Mother", "children": [{"name": "Arrow", "components": [{"type": "ArrowRotator"}]}]},
    {"name": "Spawns", "children": [)" +
         spawnObjects + R"(]},
    {"name": "Levels", "children": [)" +
         levelRoots + R"(]},
    {"name": "Waypoints", "children": [)" +
         waypoints + "]}" + roots + "]}";
}

struct Checked {
  int status;
  std::string err;
};

// Writes the scene and a build list naming it, then runs checkScenes in CheckScenes mode with
// checkLevelContent as the game's own check. The folder is gone on return, so the result holds
// just the status and a copy of the error text.
Checked check(const std::string& scene) {
  TempSceneFolder assets;
  assets.writeScene("Level", scene);
  // The unnamed stream closes at the end of the statement, so the file is complete before
  // checkScenes reads it.
  std::ofstream(assets.dir() / "build.json") << R"({"scenes": ["Level"]})";
  RunOptions options;
  options.mode = RunMode::CheckScenes;
  options.assetDir = assets.dir().string();
  GameSetup setup{registerGameTypes, assets.dir(), nullptr, nullptr, checkLevelContent};
  std::ostringstream out, err;
  const int status = checkScenes(options, setup, out, err);
  return {status, err.str()};
}

TEST(LevelContentCheck, ASoundLevelPasses) {
  const Checked checked = check(levelScene({{0, chain(3)}, {5, chain(2)}}));
  EXPECT_EQ(checked.status, 0) << checked.err;
  // Passing also means saying nothing on the error stream.
  EXPECT_EQ(checked.err, "");
}

// `scene` is a function, so the scene text is built when its test runs and not when the cases are
// registered.
struct BrokenCase {
  const char* name;
  std::function<std::string()> scene;
  std::string object;  // the path the report names
  std::string what;    // part of the report
};

// Builds a level in which the point for the first step doing `act` has a PickPointScript with the
// given lists. The chain index equals the step, so filler points come first: for step 4, P0 to P3
// are filler, P4 has the lists and P5 is the final point. `lists` continues the component's JSON
// and has to begin with a comma. F0 and F1 are there to be referred to and have no children
// themselves.
std::string respawnScene(Act act, const std::string& lists) {
  const auto [level, step] = firstStepDoing(act);
  std::string points;
  for (int i = 0; i < step; ++i)
    points += point(i, "checkPoint", 1, 1) + ",";
  points += point(step, "checkPoint", 1, 1,
                  R"(, "components": [{"type": "PickPointScript")" + lists + "}]") +
            "," + point(step + 1, "finalPoint", 2, 1, "");
  return levelScene({{level, points}},
                    R"(, {"name": "Food", "children": [{"name": "F0"}, {"name": "F1"}]})");
}

// The path of the point that respawnScene gives the lists to. Both ask firstStepDoing, so they
// agree on level and step.
std::string level(Act act) {
  return "Levels/Level" + std::to_string(firstStepDoing(act).first) + "/checkPointParent/P" +
         std::to_string(firstStepDoing(act).second);
}

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

// The path and the message are looked for separately, so the wording between them and any further
// reports do not matter.
TEST_P(BrokenContent, IsReportedWithLevelObjectAndWhatIsMissing) {
  const BrokenCase& c = GetParam();
  const Checked checked = check(c.scene());
  EXPECT_EQ(checked.status, 1);
  EXPECT_NE(checked.err.find("object '" + c.object + "'"), std::string::npos) << checked.err;
  EXPECT_NE(checked.err.find(c.what), std::string::npos) << checked.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContent,
    ::testing::Values(
        BrokenCase{
            "PointWithoutScript",
            [] {
              return levelScene(
                  {{3, point(0, "checkPoint", 2, 1) + "," + point(1, "checkPoint", 4, 1, "") + "," +
                           point(2, "finalPoint", 6, 1, "")}});
            },
            "Levels/Level3/checkPointParent/P1", "level 3: chain point 1 has no PickPointScript"},
        BrokenCase{"ChainWithoutFinalPoint",
                   [] {
                     // The chain's last point is the one reported, here its only one, P0.
                     return levelScene({{2, point(0, "checkPoint", 2, 1)}});
                   },
                   "Levels/Level2/checkPointParent/P0", "not tagged \"finalPoint\""},
        BrokenCase{"ArrowTagMissing",
                   [] {
                     // Point2 only under another level's root: level 17 cannot see it.
                     return levelScene(
                         {{17, chain(1),
                           R"(, {"name": "A", "tag": "Point"}, {"name": "B", "tag": "Point1"})"},
                          {16, chain(1), R"(, {"name": "C", "tag": "Point2"})"}});
                   },
                   "Levels/Level17",
                   "level 17: the arrow follows 3 tagged points, but no object "
                   "it can see carries \"Point2\""},
        BrokenCase{"RespawnFoodListsShort",
                   [] {
                     return respawnScene(Act::kRespawnFood,
                                         R"(, "coffeeprefab": ["Food/F0"], "foodprefab": [])");
                   },
                   level(Act::kRespawnFood), "RespawnFood at step"},
        BrokenCase{"RespawnEnergyOddEntryWithoutChild",
                   [] {
                     // The result is six cups and twelve foods. Foods 1 to 10 name Food, which has
                     // two children, and food 11 names F1, which has none, so the report has to
                     // name entry 11.
                     std::string cups = R"("Food/F0")", food = R"("Food/F0")";
                     for (int i = 1; i < 6; ++i)
                       cups += R"(, "Food/F0")";
                     for (int i = 1; i < 11; ++i)
                       food += R"(, "Food")";
                     food += R"(, "Food/F1")";
                     return respawnScene(
                         Act::kRespawnEnergy,
                         ", \"coffeeprefab\": [" + cups + "], \"foodprefab\": [" + food + "]");
                   },
                   level(Act::kRespawnEnergy), "foodprefab entry 11 has no child"},
        BrokenCase{"PointBeyondTheGraph",
                   [] {
                     // P0 is 1 m from the waypoint Apart, so it passes the distance test and fails
                     // only for want of a route.
                     return levelScene({{1, point(0, "checkPoint", 40, 1) + "," +
                                                point(1, "finalPoint", 4, 1, "")}});
                   },
                   "Levels/Level1/checkPointParent/P0", "does not lead here from the spawn"},
        BrokenCase{"PointOffTheGraph",
                   [] {
                     // The nearest waypoint is W5 at x 10, z 0, which is 9 m away and so beyond
                     // the 3 m allowed.
                     return levelScene({{1, point(0, "checkPoint", 10, 9) + "," +
                                                point(1, "finalPoint", 4, 1, "")}});
                   },
                   "Levels/Level1/checkPointParent/P0", "no waypoint within 3 m"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace cradle::test
