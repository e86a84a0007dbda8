// SDL events in, facade state out: keyboard to the joystick axes and keys, mouse to the
// pointer and the look axes, fingers to touches, the on-screen joystick and the swipe area.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"

namespace cradle::test {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

SDL_Event keyEvent(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = code;
  return e;
}

// As in SDL, x and y count from the top left and a positive yrel is a move down. The which
// argument tells a real mouse (0 here) from SDL_TOUCH_MOUSEID, the mark of events made from
// touches.
SDL_Event motionEvent(int x, int y, int xrel, int yrel, Uint32 buttons, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.state = buttons;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = xrel;
  e.motion.yrel = yrel;
  return e;
}

SDL_Event buttonEvent(Uint8 button, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// At a pixel position with y from the bottom, as SDL would report it for this window.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  // SDL gives finger positions as fractions of the window with y from the top: (80, 60) becomes
  // (0.1, 0.9). The size is fixed at 800 by 600, so after a resize this helper no longer fits.
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x / kWidth;
  e.tfinger.y = 1 - y / kHeight;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  void send(const SDL_Event& e) { sdl.handle(e); }
  void nextFrame() {
    // This clears edges and moves touches on but leaves the axes alone; the look axes return to 0
    // through sdl.beginFrame().
    input.endFrame();
    sdl.beginFrame();
  }
  float axis(const char* name) const { return input.axis(name); }

  // Declared before sdl, which writes into it and so needs it to be constructed first and
  // destroyed last.
  Input input;
  SdlInput sdl{input, kWidth, kHeight};  // joystick: bottom-left quarter, radius 100 px
};

struct MoveCase {
  std::string name;
  std::vector<std::pair<SDL_Scancode, bool>> keys;
  float horizontal, vertical;
};

class SdlInputMoveKeys : public SdlInputTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SdlInputMoveKeys, DriveTheJoystickAxes) {
  for (auto [code, down] : GetParam().keys)
    send(keyEvent(code, down));
  EXPECT_FLOAT_EQ(axis("Horizontal"), GetParam().horizontal);
  EXPECT_FLOAT_EQ(axis("Vertical"), GetParam().vertical);
}

// Opposite keys add up: A and D give -1 + 1 = 0, and letting D go leaves -1. W and Up mean the
// same direction and stay at 1 together; each is tracked by itself, so releasing Up does not stop
// W.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlInputMoveKeys,
    ::testing::Values(
        MoveCase{"WPlusDIsForwardRight", {{SDL_SCANCODE_W, true}, {SDL_SCANCODE_D, true}}, 1, 1},
        MoveCase{"SPlusAIsBackLeft", {{SDL_SCANCODE_S, true}, {SDL_SCANCODE_A, true}}, -1, -1},
        MoveCase{"AAndDCancel", {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_D, true}}, 0, 0},
        MoveCase{"ReleasingDOfAAndDLeavesLeft",
                 {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_D, true}, {SDL_SCANCODE_D, false}},
                 -1,
                 0},
        MoveCase{"ReleaseClears", {{SDL_SCANCODE_W, true}, {SDL_SCANCODE_W, false}}, 0, 0},
        MoveCase{"ArrowsToo", {{SDL_SCANCODE_UP, true}, {SDL_SCANCODE_LEFT, true}}, -1, 1},
        MoveCase{"WAndUpStayAtOne", {{SDL_SCANCODE_W, true}, {SDL_SCANCODE_UP, true}}, 0, 1},
        MoveCase{"ReleasingUpKeepsWHeld",
                 {{SDL_SCANCODE_W, true}, {SDL_SCANCODE_UP, true}, {SDL_SCANCODE_UP, false}},
                 0,
                 1},
        MoveCase{"OtherKeysLeaveThemAlone", {{SDL_SCANCODE_Q, true}}, 0, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& row) { return row.param.name; });

TEST_F(SdlInputTest, KeysReachTheFacadeByNameAndCode) {
  const std::vector<std::pair<SDL_Scancode, KeyCode>> table = {
      {SDL_SCANCODE_A, KeyCode::A},
      {SDL_SCANCODE_Z, KeyCode::Z},
      {SDL_SCANCODE_1, KeyCode::Alpha1},
      {SDL_SCANCODE_9, KeyCode::Alpha9},
      {SDL_SCANCODE_0, KeyCode::Alpha0},
      {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
      {SDL_SCANCODE_RETURN, KeyCode::Return},
      {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
      {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
      {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
  };
  for (auto [scancode, code] : table) {
    SCOPED_TRACE(std::string(keyName(code)));
    send(keyEvent(scancode, true));
    EXPECT_TRUE(input.keyDown(code));
    EXPECT_TRUE(input.keyDown(keyName(code)));
    // The release is sent in a new frame, so each edge is seen by itself; the nextFrame() at the
    // end of the loop clears it for the next row.
    nextFrame();
    send(keyEvent(scancode, false));
    EXPECT_TRUE(input.keyUp(code));
    EXPECT_FALSE(input.key(keyName(code)));
    nextFrame();
  }
  EXPECT_EQ(keyName(KeyCode::Escape), "escape") << "the game pauses on this name";
}

TEST_F(SdlInputTest, SpacePressesJumpOnceAndRepeatsDoNotPressAgain) {
  send(keyEvent(SDL_SCANCODE_SPACE, true));
  EXPECT_TRUE(input.buttonDown("Jump"));
  EXPECT_TRUE(input.key("space"));
  nextFrame();
  // A held key makes SDL send further key-down events with repeat set. The frame change has
  // cleared the Jump press, so counting this one would press Jump again.
  send(keyEvent(SDL_SCANCODE_SPACE, true, /*repeat=*/true));
  EXPECT_FALSE(input.buttonDown("Jump"));
  EXPECT_TRUE(input.key("space"));
}

TEST_F(SdlInputTest, MouseMotionLooksOnlyWhileTheWindowSaysSo) {
  send(motionEvent(100, 100, 10, 10, SDL_BUTTON_LMASK));
  EXPECT_FLOAT_EQ(axis("Mouse X"), 0) << "a drag alone is the window's to judge";

  sdl.setMouseLook(true);
  send(motionEvent(100, 100, 10, -5, 0));
  send(motionEvent(104, 100, 4, 0, SDL_BUTTON_LMASK));
  // Motions within a frame add up at 0.1 per pixel: (10 + 4) * 0.1 = 1.4. A held button makes no
  // difference. Vertically, -5 is 5 pixels up and gives +0.5.
  EXPECT_FLOAT_EQ(axis("Mouse X"), 1.4f);
  EXPECT_FLOAT_EQ(axis("Mouse Y"), 0.5f) << "moving up is positive";
  nextFrame();
  EXPECT_FLOAT_EQ(axis("Mouse X"), 0) << "the look axes restart every frame";
  EXPECT_FLOAT_EQ(axis("Mouse Y"), 0);
}

TEST_F(SdlInputTest, MouseCopiesOfTouchesDoNotLookTwice) {
  sdl.setMouseLook(true);
  // SDL also reports a touch as mouse motion under this id. The finger event already moves the
  // view, so taking both would double the swipe.
  send(motionEvent(100, 100, 10, 10, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID));
  EXPECT_FLOAT_EQ(axis("Mouse X"), 0);
}

TEST_F(SdlInputTest, MouseButtonsBecomePointerButtonsWithYFromTheBottom) {
  // Not a plain shift by one: SDL numbers the middle button 2 and the right one 3, while pointer
  // button 1 is the right and 2 the middle.
  const std::vector<std::pair<Uint8, int>> table = {
      {SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
  for (auto [sdlButton, pointer] : table) {
    SCOPED_TRACE("pointer button " + std::to_string(pointer));
    send(buttonEvent(sdlButton, true, 100, 150));
    EXPECT_TRUE(input.pointerButtonDown(pointer));
    // 150 from the top of a 600 px window is 600 - 150 = 450 from the bottom.
    EXPECT_EQ(input.pointerPosition(), (Vec3{100, 450, 0}));
    nextFrame();
    EXPECT_TRUE(input.pointerButton(pointer));
    send(buttonEvent(sdlButton, false, 120, 600));
    EXPECT_TRUE(input.pointerButtonUp(pointer));
    EXPECT_EQ(input.pointerPosition(), (Vec3{120, 0, 0}));
    nextFrame();
  }
  send(motionEvent(10, 0, 0, 0, 0));
  EXPECT_EQ(input.pointerPosition(), (Vec3{10, 600, 0}));
}

TEST_F(SdlInputTest, JoystickTouchDeflectsByItsOffsetClampedToTheRadius) {
  struct Step {
    float x, y;  // finger position, pixels from the bottom-left
    float horizontal, vertical;
  };
  const float diagonal = 1 / std::sqrt(2.f);
  // Offsets from (80, 60), divided by the 100 px radius: (130, 85) gives 50 / 100 and 25 / 100.
  // Longer ones are cut to length 1 with their direction kept, so (300, 300) becomes 0.7071 on
  // both axes. A y of 360 lies above the joystick's 300 px area, yet the finger goes on steering
  // because it came down inside.
  const std::vector<Step> steps = {
      {130, 85, 0.5f, 0.25f},         {80, 360, 0, 1}, {0, 60, -0.8f, 0},
      {380, 360, diagonal, diagonal}, {80, 60, 0, 0},
  };
  send(fingerEvent(SDL_FINGERDOWN, 42, 80, 60));
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    send(fingerEvent(SDL_FINGERMOTION, 42, s.x, s.y));
    EXPECT_NEAR(axis("Horizontal"), s.horizontal, 1e-4);
    EXPECT_NEAR(axis("Vertical"), s.vertical, 1e-4);
    EXPECT_FLOAT_EQ(axis("Mouse X"), 0) << "the joystick does not look";
  }
  send(fingerEvent(SDL_FINGERMOTION, 42, 130, 60));
  send(keyEvent(SDL_SCANCODE_D, true));
  // 0.5 from the 50 px offset plus 1 from D would be 1.5.
  EXPECT_FLOAT_EQ(axis("Horizontal"), 1) << "keys and joystick add up, clamped";
  send(keyEvent(SDL_SCANCODE_D, false));
  send(fingerEvent(SDL_FINGERUP, 42, 130, 60));
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0);
  EXPECT_FLOAT_EQ(axis("Vertical"), 0);
}

TEST_F(SdlInputTest, TouchOutsideTheJoystickSwipesTheView) {
  // Outside the 400 by 300 px joystick quarter, so this finger turns the view.
  send(fingerEvent(SDL_FINGERDOWN, 7, 600, 400));
  send(fingerEvent(SDL_FINGERMOTION, 7, 620, 390));
  EXPECT_NEAR(axis("Mouse X"), 2, 1e-3);
  EXPECT_NEAR(axis("Mouse Y"), -1, 1e-3);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0);
  nextFrame();
  EXPECT_FLOAT_EQ(axis("Mouse X"), 0);
  send(fingerEvent(SDL_FINGERMOTION, 7, 630, 390));
  // 630 - 620 = 10 px gives 1; measured from the start at 600 it would be 3.
  EXPECT_NEAR(axis("Mouse X"), 1, 1e-3) << "from the last position, not where it began";
}

TEST_F(SdlInputTest, FingersBecomeTouchesInPixelsWithSmallIds) {
  // SDL's finger ids can be any number; each touch gets the smallest id not in use, here 0 and
  // then 1.
  send(fingerEvent(SDL_FINGERDOWN, 1001, 80, 60));
  send(fingerEvent(SDL_FINGERDOWN, 2002, 600, 400));
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches()[0].id, 0);
  EXPECT_EQ(input.touches()[1].id, 1);
  EXPECT_NEAR(input.touches()[1].x, 600, 1e-3);
  EXPECT_NEAR(input.touches()[1].y, 400, 1e-3);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);
  nextFrame();

  send(fingerEvent(SDL_FINGERMOTION, 2002, 610, 400));
  send(fingerEvent(SDL_FINGERUP, 1001, 80, 60));
  send(fingerEvent(SDL_FINGERDOWN, 3003, 700, 100));
  ASSERT_EQ(input.touchCount(), 3);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::Moved);
  EXPECT_EQ(input.touches()[2].id, 2) << "id 0 is still reported as ended this frame";
  nextFrame();

  // The ended touch has gone, so index 0 now holds id 1, and id 0 is free for the next finger.
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
  send(fingerEvent(SDL_FINGERDOWN, 4004, 300, 300));
  EXPECT_EQ(input.touches().back().id, 0);
}

TEST_F(SdlInputTest, ASecondTouchInTheJoystickAreaSwipesInstead) {
  send(fingerEvent(SDL_FINGERDOWN, 1, 80, 60));
  send(fingerEvent(SDL_FINGERDOWN, 2, 100, 100));
  // The first finger keeps the joystick, so this 10 px move turns the view by 1 and leaves the
  // joystick centred.
  send(fingerEvent(SDL_FINGERMOTION, 2, 110, 100));
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0);
  EXPECT_NEAR(axis("Mouse X"), 1, 1e-3);
}

TEST_F(SdlInputTest, FingerEventsWithoutTheirDownAreIgnored) {
  send(fingerEvent(SDL_FINGERMOTION, 9, 10, 10));
  send(fingerEvent(SDL_FINGERUP, 9, 10, 10));
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FLOAT_EQ(axis("Mouse X"), 0);
}

TEST_F(SdlInputTest, LosingFocusCancelsTouchesAndCentresTheJoystick) {
  send(fingerEvent(SDL_FINGERDOWN, 1, 80, 60));
  send(fingerEvent(SDL_FINGERMOTION, 1, 130, 60));
  send(fingerEvent(SDL_FINGERDOWN, 2, 600, 400));
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(focusLost);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Cancelled);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::Cancelled);
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0);
  nextFrame();
  EXPECT_EQ(input.touchCount(), 0);
  // The finger was forgotten when focus went; still tracked, 100 px from (80, 60) would push the
  // axis to 1.
  send(fingerEvent(SDL_FINGERMOTION, 1, 180, 60));
  EXPECT_FLOAT_EQ(axis("Horizontal"), 0);
}

TEST_F(SdlInputTest, AFingerComingDownAgainWithoutLiftingEndsItsOldTouch) {
  send(fingerEvent(SDL_FINGERDOWN, 5, 600, 400));
  nextFrame();
  // No up event came for the first touch, so it is ended here rather than left on the screen for
  // good. Both are listed for this frame, and the next drops the old one.
  send(fingerEvent(SDL_FINGERDOWN, 5, 650, 300));
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);
  nextFrame();
  EXPECT_EQ(input.touchCount(), 1);
}

TEST_F(SdlInputTest, ResizingChangesThePixelConversion) {
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 400;
  resize.window.data2 = 300;
  // Sent before the finger: the new size applies to later events. There x is 0.5 * 400 = 200, and
  // y is (1 - 0.25) * 300 = 225. The mouse flips with the new height too, 300 - 100 = 200.
  send(resize);
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.touchId = 1;
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.25f;
  send(down);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_FLOAT_EQ(input.touches()[0].x, 200);
  EXPECT_FLOAT_EQ(input.touches()[0].y, 225);
  send(buttonEvent(SDL_BUTTON_LEFT, true, 10, 100));
  EXPECT_EQ(input.pointerPosition(), (Vec3{10, 200, 0}));
}

}  // namespace
}  // namespace cradle::test
