// The on-screen joystick's knob shows the joystick axes.

#include "engine/window/OnScreenJoystick.h"

#include <gtest/gtest.h>

namespace cradle {
namespace {

UiVec2 centre(const UiBox& box) {
  return {box.x + box.w / 2, box.y + box.h / 2};
}

TEST(OnScreenJoystickTest, KnobMovesWithTheAxesWithinTheRing) {
  Input input;
  std::vector<UiDraw> at;
  appendOnScreenJoystick(input, 1280, 720, at);
  ASSERT_EQ(at.size(), 2u);
  const UiVec2 ring = centre(at[0].box);
  EXPECT_EQ(centre(at[1].box), ring);
  EXPECT_LE(at[0].box.x + at[0].box.w, 1280 * 0.5f);  // inside the joystick's quarter
  EXPECT_LE(at[0].box.y + at[0].box.h, 720 * 0.5f);

  input.setAxis("Horizontal", 0.5f);
  input.setAxis("Vertical", -3);  // beyond full deflection
  std::vector<UiDraw> pushed;
  appendOnScreenJoystick(input, 1280, 720, pushed);
  EXPECT_EQ(centre(pushed[1].box),
            (UiVec2{ring.x + 0.5f * kJoystickRadius, ring.y - kJoystickRadius}));
}

}  // namespace
}  // namespace cradle
