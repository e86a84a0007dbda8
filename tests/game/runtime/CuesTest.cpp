// The cue table: each cue's name is the GameManager field, as the scene files write it, that
// holds the very object the table reaches.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/FieldValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/runtime/Cues.h"
#include "game/runtime/GameManager.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

TEST(Cues, EachNameIsTheFieldThatHoldsItsObject) {
  TestContext ctx;
  GameObject* holder = ctx.world().createObject("Runtime", nullptr, false);
  auto* runtime = holder->addComponent<GameManager>();
  for (int i = 0; i < kCueCount; ++i) {
    const Cue cue = static_cast<Cue>(i);
    const std::string name(cueName(cue));
    SCOPED_TRACE(name);
    const FieldInfo* field = runtime->type().field(name);
    ASSERT_NE(field, nullptr);
    GameObject* shown = ctx.world().createObject(name);
    EXPECT_EQ(field->assign(*runtime, FieldValue{shown}), "");
    EXPECT_EQ(cueObject(*runtime, cue).get(), shown);
  }
}

}  // namespace
}  // namespace cradle::test
