#pragma once
// A small level for autopilot runs: a floor, three waypoints round a wall, the mother, two
// task points and a final point, and the level runtime with its text, completion and
// failure panels. P0 lies ahead of the spawn; P1 lies behind the wall.

#include <string>

namespace cradle::test {

inline constexpr const char* kAutopilotLevelObjects = R"(
  {"name": "GameManager", "components": [{"type": "GameManager",
     "levels": ["Levels/Level0"], "uiManage": "Canvas/UIManage"}]},
  {"name": "Floor", "position": [0, -0.1, 0],
   "components": [{"type": "BoxCollider", "size": [40, 0.2, 40]}]},
  {"name": "Wall", "position": [3, 1, 3],
   "components": [{"type": "BoxCollider", "size": [0.2, 2, 8]}]},
  {"name": "Mother", "tag": "Player", "position": [0, 0.8, 0],
   "components": [
     {"type": "RigidBody", "mass": 10},
     {"type": "CapsuleCollider", "radius": 0.4, "height": 1.6},
     {"type": "RigidbodyFirstPersonController"},
     {"type": "PlayerController"}]},
  {"name": "Levels", "children": [
    {"name": "Level0", "active": false, "children": [
      {"name": "checkPointParent", "children": [
        {"name": "P0", "tag": "checkPoint", "position": [0, 0, 6],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.8, 2, 0.8],
                         "center": [0, 1, 0]}]},
        {"name": "P1", "tag": "checkPoint", "active": false, "position": [6, 0, 1],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.8, 2, 0.8],
                         "center": [0, 1, 0]}]},
        {"name": "Final", "tag": "finalPoint", "active": false, "position": [6, 0, 4],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.8, 2, 0.8],
                         "center": [0, 1, 0]}]}]}]}]},
  {"name": "Waypoints", "children": [
    {"name": "W0", "position": [0, 0, 6.5],
     "components": [{"type": "Waypoint", "links": ["../W1"]}]},
    {"name": "W1", "position": [3, 0, 8],
     "components": [{"type": "Waypoint", "links": ["../W0", "../W2"]}]},
    {"name": "W2", "position": [6, 0, 6],
     "components": [{"type": "Waypoint", "links": ["../W1"]}]}]},
  {"name": "Canvas", "children": [
    {"name": "UIManage", "components": [{"type": "UIManage",
       "TextPanel": "Canvas/TextPanel", "levelText": ["Canvas/TextPanel/Text0"],
       "completePanel": "Canvas/CompletePanel", "failedPanel": "Canvas/FailedPanel",
       "levelStars": ["Canvas/CompletePanel/Star1", "Canvas/CompletePanel/Star2",
                      "Canvas/CompletePanel/Star3"]}]},
    {"name": "TextPanel", "active": false, "children": [
      {"name": "Text0", "active": false},
      {"name": "OK", "components": [{"type": "Button", "target": "Canvas/UIManage",
                                     "op": "UIManage.TextOK"}]}]},
    {"name": "CompletePanel", "active": false, "children": [
      {"name": "Star1", "active": false}, {"name": "Star2", "active": false},
      {"name": "Star3", "active": false}]},
    {"name": "FailedPanel", "active": false}]})";

// The level's scene file, with more objects (JSON, each followed by a comma) in front.
inline std::string autopilotLevel(const std::string& moreObjects = "") {
  return "{\"objects\": [" + moreObjects + kAutopilotLevelObjects + "]}";
}

}  // namespace cradle::test
