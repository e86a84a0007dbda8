#pragma once
// The level content of a built scene, checked before anything runs: what a level needs so
// that a player (and the autopilot) can finish it. Each problem names the level, the object
// and what is missing:
// - a chain point (tagged "checkPoint") without its PickPointScript, a chain whose last
//   point is not tagged "finalPoint";
// - a point whose step respawns food or energy with lists shorter than the respawn needs;
// - an arrow tag ("Point" .. "Point5") that a list level's arrow follows but that no object
//   of the scene carries where the level can see it;
// - a chain point the waypoint graph does not lead to from the level's spawn.
// Levels whose root is still empty are not checked.

#include <string>
#include <vector>

#include "engine/scene/LoadError.h"

namespace cradle {

class Context;

std::vector<LoadError> checkLevelContent(Context& context, const std::string& file);

}  // namespace cradle
