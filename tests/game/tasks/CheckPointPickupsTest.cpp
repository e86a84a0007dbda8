// Hiding the pick points that a level does not use, and the latest instance.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/PrefKeys.h"
#include "game/tasks/DestroyPickupPoints.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Builds a script whose list refers to numbered child objects, runs one frame to start it and
// reads back which children became inactive. The level is taken from the preferences, so it has to
// be written before that frame. A case pairs a level and a list length with the indexes expected
// to be hidden: level 19 hides 4 and 6, level 18 hides 0, and the other levels tried hide none.
struct LevelCase {
  int level;
  int entries;
  std::vector<int> hidden;
  bool reported;  // an entry the level hides is missing
};

class UnusedPickPoints : public ::testing::TestWithParam<LevelCase> {
 protected:
  // May be called more than once in a test. The objects of an earlier call stay in the world, but
  // picks is refilled, so hidden() reports on the latest list only.
  DestroyPickupPoints* build(int level, int entries) {
    ctx->prefs().setInt(prefkey::kLevel, level);
    GameObject* holder = ctx.world().createObject("PickPoints");
    auto* script = holder->addComponent<DestroyPickupPoints>();
    picks.clear();
    for (int i = 0; i < entries; ++i) {
      picks.push_back(ctx.world().createObject("Pick" + std::to_string(i), holder));
      script->pickPOints.push_back(picks.back());
    }
    return script;
  }
  std::vector<int> hidden() const {
    std::vector<int> out;
    // Indexes come out in ascending order, which is the order the expected lists must be written
    // in.
    for (size_t i = 0; i < picks.size(); ++i)
      if (!picks[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }

  TestContext ctx;
  std::vector<GameObject*> picks;
};

TEST_P(UnusedPickPoints, AreHiddenWhenTheSceneStarts) {
  const LevelCase& c = GetParam();
  build(c.level, c.entries);
  EXPECT_EQ(hidden(), std::vector<int>{});  // not before the start
  ctx.frames(1);
  EXPECT_EQ(hidden(), c.hidden);
  // Only the start of the message is matched, as the index and level differ between cases. The
  // full text is checked in the empty-entry test.
  const bool reported = std::any_of(ctx.logLines.begin(), ctx.logLines.end(), [](auto& line) {
    return line.starts_with("DestroyPickupPoints: no pick point");
  });
  EXPECT_EQ(reported, c.reported);
}

INSTANTIATE_TEST_SUITE_P(Levels, UnusedPickPoints,
                         ::testing::Values(LevelCase{19, 7, {4, 6}, false},
                                           LevelCase{18, 1, {0}, false},
                                           LevelCase{18, 7, {0}, false},
                                           LevelCase{17, 7, {}, false}, LevelCase{20, 7, {}, false},
                                           LevelCase{0, 7, {}, false}, LevelCase{25, 7, {}, false},
                                           // too short for the level: hides what is there
                                           LevelCase{19, 5, {4}, true}, LevelCase{19, 4, {}, true},
                                           LevelCase{18, 0, {}, true}));

// This shares the parameterised fixture but has no parameter of its own, so GetParam() must not be
// called here.
TEST_F(UnusedPickPoints, AnEmptyEntryIsReportedAndTheOthersStillHidden) {
  DestroyPickupPoints* script = build(19, 7);
  // Only the list entry is emptied. The object Pick4 still exists and stays active, so 6 is the
  // one index hidden.
  script->pickPOints[4] = {};
  ctx.frames(1);
  EXPECT_EQ(hidden(), std::vector<int>{6});
  EXPECT_NE(std::find(ctx.logLines.begin(), ctx.logLines.end(),
                      "DestroyPickupPoints: no pick point at pickPOints[4] for level 19"),
            ctx.logLines.end());
}

TEST_F(UnusedPickPoints, TheInstanceIsTheLatestStarted) {
  EXPECT_EQ(DestroyPickupPoints::instance(*ctx), nullptr);
  DestroyPickupPoints* first = build(3, 1);
  ctx.frames(1);
  EXPECT_EQ(DestroyPickupPoints::instance(*ctx), first);
  DestroyPickupPoints* second = build(3, 1);
  ctx.frames(1);
  EXPECT_EQ(DestroyPickupPoints::instance(*ctx), second);
  // Destroying the latest script leaves no instance at all: the first script is still in the world
  // but does not take the place back.
  ctx.world().destroy(second->object());
  ctx.frames(1);
  EXPECT_EQ(DestroyPickupPoints::instance(*ctx), nullptr);
}

}  // namespace
}  // namespace cradle::test
