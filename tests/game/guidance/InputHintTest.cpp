// The control hints name what the player has: the joystick and swiping on a touch screen,
// the keys and the mouse on a desktop, switching when the first finger lands.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/guidance/InputHint.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

TEST(InputHintTest, ShowsTheTextOfTheScreenKindAndFollowsItsChange) {
  TestContext ctx;
  ctx->app().setTouchScreen(false);
  GameObject* object = ctx.world().createObject("Hint");
  Text* text = object->addComponent<Text>();
  InputHint* hint = object->addComponent<InputHint>();
  hint->touchText = "joystick";
  hint->desktopText = "W/A/S/D";
  ctx.frames(1);
  EXPECT_EQ(text->text(), "W/A/S/D");
  ctx->app().setTouchScreen(true);
  ctx.frames(1);
  EXPECT_EQ(text->text(), "joystick");
}

}  // namespace
}  // namespace cradle::test
