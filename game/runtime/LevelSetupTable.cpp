/*
 * Keeps the start-up settings of levels 0 to 25 in one constant table and hands out a pointer to a
 * row by level number. A row's position is its level, stored nowhere in the row, so inserting or
 * moving a row renumbers those after it. The table is built on the first lookup and lives until
 * the program ends, so the pointer stays valid for callers.
 */
#include "game/runtime/LevelSetupTable.h"

#include <array>

#include "game/core/LevelNumber.h"

namespace cradle {

namespace {

using C = Cue;
// Default-constructed, so its start rule is Off and the meter does not run.
constexpr MeterSchedule kNone{};
// The numbers are first delay and period in game seconds: kH waits 10 before its first step, then
// 14 between steps.
constexpr MeterSchedule kH{MeterStart::Normal, 10, 14};
constexpr MeterSchedule kT{MeterStart::Normal, 12.5, 12};
constexpr MeterSchedule kC{MeterStart::Normal, 11.6, 10};

// Always sets a time limit and leaves the survival deadline empty, which is why the survival row
// is written out as a LevelRow instead.
LevelRow row(std::vector<Cue> shown, int text, MeterSchedule h, MeterSchedule t, MeterSchedule c,
             int limit, bool armed, bool lightCycle = false) {
  // Aggregate initialisation follows LevelRow's declaration order, so lightCycle, the last
  // parameter, goes third here.
  return LevelRow{std::move(shown), text, lightCycle, h, t, c, limit, armed, std::nullopt};
}

const std::array<LevelRow, kLevelCount>& table() {
  static const std::array<LevelRow, kLevelCount> rows{
      row({C::kBabyCry, C::kFeederCloud}, 0, kNone, kNone, kNone, 220, true),
      row({C::kDiaperCloud}, 1, kNone, kNone, kNone, 180, false),
      row({C::kBabyCry, C::kPacifierCloud}, 2, kNone, kNone, kNone, 200, false),
      row({C::kBabyCry, C::kPacifierCloud}, 3, {MeterStart::RefillIfFaint, 10, 14}, kNone, kNone,
          280, false),
      row({C::kThrowButton, C::kBasket}, 4, kNone, kNone, kNone, 220, true),
      row({C::kDiaperCloud}, 5, kNone, {MeterStart::Always, 12.5, 12}, kNone, 320, true),
      row({C::kBabyCry, C::kPacifierCloud}, 6, kH, kT, kNone, 320, true),
      row({C::kPurpleDuckToy}, 7, kH, kT, kNone, 320, false),
      row({C::kPurpleBallCloud}, 8, kH, kT, kNone, 340, false),
      row({C::kBabyCry, C::kPacifierCloud}, 9, kNone, kNone, kC, 360, true),
      row({C::kDiaperCloud}, 10, kNone, kNone, kNone, 320, false, true),
      row({C::kDiaperCloud}, 11, kH, kT, kNone, 450, false),
      row({C::kSwing}, 12, kH, kT, kNone, 420, true),
      row({C::kPurpleBallCloud}, 13, kNone, kNone, kC, 320, false),
      row({C::kBabyCry, C::kPacifierCloud}, 14, kH, kT, kC, 360, true),
      row({}, 15, kH, kT, kC, 360, true),
      row({C::kPacifierCloud}, 16, kH, kT, kC, 320, true, true),
      row({}, 17, kNone, kNone, kC, 220, true),
      row({C::kPurpleBallCloud}, 18, kH, kT, kC, 440, true),
      row({C::kYellowDuckToyCloud}, 19, kH, kT, kNone, 440, true),
      row({C::kDiaperCloud}, 20, kNone, kNone, kC, 440, true),
      row({C::kDiaperCloud}, 21, kH, kNone, kNone, 440, true),
      row({C::kPacifierCloud}, 22, kH, kT, kNone, 440, true),
      row({C::kSwing}, 23, kH, kT, kC, 420, true),
      row({C::kThrowButton, C::kBasket}, 24, kNone, kNone, kNone, 280, true),
      // Survival: the scene's clock counts up against a deadline; its text list's entry 23.
      LevelRow{{C::kFeederCloud},
               23,
               false,
               {MeterStart::Normal, 10, 45},
               {MeterStart::Normal, 12.5, 70},
               {MeterStart::Normal, 11.6, 100},
               std::nullopt,
               true,
               3000},
  };
  return rows;
}

}  // namespace

const LevelRow* levelRow(int level) {
  // Must precede the cast below, which would turn -1 into a huge index.
  if (!isValidLevel(level)) return nullptr;
  return &table()[static_cast<size_t>(level)];
}

}  // namespace cradle
