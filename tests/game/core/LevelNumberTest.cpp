/*
 * Runs one table of level numbers through the range checks and the scene choice, with rows on both
 * sides of each limit: 0 to 25 is valid and 0 to 24 is story.
 */
#include "game/core/LevelNumber.h"

#include <gtest/gtest.h>

#include "game/core/SceneNames.h"

namespace cradle {
namespace {

struct LevelCase {
  int level;
  bool valid;
  bool story;
  const char* scene;
};

class LevelNumbers : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelNumbers, ClassifyAndChooseTheirScene) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(isValidLevel(c.level), c.valid);
  EXPECT_EQ(isStoryLevel(c.level), c.story);
  EXPECT_EQ(scene::forLevel(c.level), c.scene);
}

// Numbers outside the range still get a scene: -1 and 26 both give "GamePlay 3", and 25 alone
// gives "SurvivalMode".
INSTANTIATE_TEST_SUITE_P(Range, LevelNumbers,
                         ::testing::Values(LevelCase{-1, false, false, "GamePlay 3"},
                                           LevelCase{0, true, true, "GamePlay 3"},
                                           LevelCase{24, true, true, "GamePlay 3"},
                                           LevelCase{25, true, false, "SurvivalMode"},
                                           LevelCase{26, false, false, "GamePlay 3"}));

}  // namespace
}  // namespace cradle
