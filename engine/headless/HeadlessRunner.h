#pragma once
// `cradle --headless`: runs the game without a display, audio or window, stepping a fixed
// real frame time as fast as the machine allows. Returns the process exit status: 0 on a
// normal end, 1 when the start scene fails to load, 2 on a usage problem.

#include "engine/session/GameSetup.h"
#include "engine/session/RunOptions.h"

namespace cradle {

int runHeadless(const RunOptions& options, const GameSetup& setup);

}  // namespace cradle
