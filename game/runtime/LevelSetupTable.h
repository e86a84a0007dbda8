#pragma once
// What the level runtime does at scene start for each level: the cues shown, the level text,
// the meters with their schedules, the time limit, whether the finish point starts armed.

#include <optional>
#include <vector>

#include "game/runtime/Cues.h"

namespace cradle {

enum class MeterStart {
  Off,
  Normal,         // started unless its exhausted flag is already set
  Always,         // started even when the exhausted flag is set
  RefillIfFaint,  // like Normal, but an exhausted meter is refilled once instead
};

struct MeterSchedule {
  MeterStart start = MeterStart::Off;
  double firstDelay = 0;  // game seconds
  double period = 0;
};

struct LevelRow {
  std::vector<Cue> shown;
  int levelText = 0;
  bool lightPanelCycle = false;
  MeterSchedule hunger, toilet, coffee;
  std::optional<int> timeLimit;  // ticks; empty keeps the scene's value
  bool finishArmed = false;
  std::optional<int> survivalDeadline;  // ticks (`giventime`), survival level only
};

// The row of a level 0..25; nullptr for any other number.
const LevelRow* levelRow(int level);

}  // namespace cradle
