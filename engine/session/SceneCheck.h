#pragma once
// `cradle check-scenes`: loads every scene file of the asset folder without running any
// script, checks the build order, reads every animator controller (animators/*.json) and
// runs the game's content checks on each built scene. Every problem is printed with file,
// object path and field (or the place in the controller); the status is 1 when there was
// any, else 0.

#include <iosfwd>

#include "engine/session/GameSetup.h"
#include "engine/session/RunOptions.h"

namespace cradle {

int checkScenes(const RunOptions& options, const GameSetup& setup, std::ostream& out,
                std::ostream& err);

}  // namespace cradle
