// The facade's per-frame edges: keys (one state whether named or coded), pointer buttons,
// touch phases, and what outlives the end of a frame.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace cradle::test {
namespace {

// One frame of a key's life: set is applied first, the three flags are read next, and only then
// does the frame end. An empty set differs from false, which is a release.
struct KeyFrame {
  std::optional<bool> set;  // pressed, released or left alone this frame
  bool down, held, up;
};

// Press, hold, release, idle.
const std::vector<KeyFrame> kKeyLife = {
    {true, true, true, false},
    {std::nullopt, false, true, false},
    {false, false, false, true},
    {std::nullopt, false, false, false},
};

// Each writer plays the whole table on its own Input, and the state is read back by code and by
// name, so a key kept twice would show up.
TEST(InputKeys, EdgesLastOneFrameWhetherWrittenByNameOrByCode) {
  struct Writer {
    const char* how;
    std::function<void(Input&, bool)> set;
  };
  const std::vector<Writer> writers = {
      {"by name", [](Input& in, bool down) { in.setKey("left shift", down); }},
      {"by code", [](Input& in, bool down) { in.setKey(KeyCode::LeftShift, down); }},
  };
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.how);
    Input input;
    for (std::size_t frame = 0; frame < kKeyLife.size(); ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      const KeyFrame& f = kKeyLife[frame];
      // Tests whether there is a value, not the value: the release row holds false and still calls
      // the writer.
      if (f.set) writer.set(input, *f.set);
      EXPECT_EQ(input.keyDown(KeyCode::LeftShift), f.down);
      EXPECT_EQ(input.key(KeyCode::LeftShift), f.held);
      EXPECT_EQ(input.keyUp(KeyCode::LeftShift), f.up);
      EXPECT_EQ(input.keyDown("left shift"), f.down);
      EXPECT_EQ(input.key("left shift"), f.held);
      EXPECT_EQ(input.keyUp("left shift"), f.up);
      // Clears the edges but not the hold: after the press, frame 1 writes nothing and expects
      // down false, held true.
      input.endFrame();
    }
  }
}

TEST(InputKeys, PressAndReleaseInOneFrameShowBothEdgesButNoHold) {
  Input input;
  input.setKey(KeyCode::W, true);
  // The release does not wipe out the press edge, so a tap shorter than a frame can still be seen.
  input.setKey("w", false);
  EXPECT_TRUE(input.keyDown(KeyCode::W));
  EXPECT_TRUE(input.keyUp(KeyCode::W));
  EXPECT_FALSE(input.key(KeyCode::W));
}

TEST(InputKeys, PressingAHeldKeyAgainGivesNoNewEdge) {
  Input input;
  input.setKey(KeyCode::Space, true);
  input.endFrame();
  input.setKey(KeyCode::Space, true);
  EXPECT_FALSE(input.keyDown("space"));
  EXPECT_TRUE(input.key("space"));
}

TEST(InputKeys, EveryCodeHasItsOwnNameAndBack) {
  EXPECT_EQ(keyName(KeyCode::W), "w");
  EXPECT_EQ(keyName(KeyCode::Alpha0), "0");
  EXPECT_EQ(keyName(KeyCode::UpArrow), "up");
  EXPECT_EQ(keyName(KeyCode::Escape), "escape");
  EXPECT_EQ(keyName(KeyCode::LeftShift), "left shift");
  EXPECT_EQ(keyName(KeyCode::Mouse1), "mouse 1");
  for (int i = 0; i < kKeyCodeCount; ++i) {
    auto code = static_cast<KeyCode>(i);
    // The round trip also proves the names distinct: if two codes shared one, at least one of them
    // would come back as the other. It relies on the codes running from 0 to kKeyCodeCount - 1.
    EXPECT_EQ(keyCodeNamed(keyName(code)), code) << keyName(code);
  }
  EXPECT_EQ(keyCodeNamed("W"), std::nullopt) << "names are lowercase";
  EXPECT_EQ(keyCodeNamed("f13"), std::nullopt);
}

TEST(InputPointer, ButtonsAreTheMouseKeys) {
  Input input;
  input.setPointerButton(1, true);
  EXPECT_TRUE(input.pointerButtonDown(1));
  EXPECT_TRUE(input.pointerButton(1));
  EXPECT_TRUE(input.keyDown(KeyCode::Mouse1));
  EXPECT_TRUE(input.key("mouse 1"));
  EXPECT_FALSE(input.pointerButton(0));

  input.endFrame();
  // Released by key name, yet seen through the pointer calls: button 1 and Mouse1 are one state.
  input.setKey("mouse 1", false);
  EXPECT_TRUE(input.pointerButtonUp(1));
  EXPECT_FALSE(input.pointerButton(1));
}

TEST(InputPointer, ButtonsOutsideZeroToTwoAreNeverHeld) {
  Input input;
  input.setPointerButton(3, true);
  input.setPointerButton(-1, true);
  EXPECT_FALSE(input.pointerButton(3));
  EXPECT_FALSE(input.pointerButtonDown(-1));
  // Looks at every key, so that a write for button 3 or -1 landing on a neighbour would be caught.
  for (int i = 0; i < kKeyCodeCount; ++i)
    EXPECT_FALSE(input.key(static_cast<KeyCode>(i))) << keyName(static_cast<KeyCode>(i));
}

// The touch in set is applied before the checks of its frame. With a count of 0, phase and x are
// not read, so such a row holds fillers there.
struct TouchFrame {
  std::optional<Touch> set;
  int count;
  TouchPhase phase;  // of finger 0, when count > 0
  float x;
};

class InputTouches : public ::testing::Test {
 protected:
  void play(const std::vector<TouchFrame>& frames) {
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      const TouchFrame& f = frames[frame];
      if (f.set) input.setTouch(*f.set);
      // ASSERT rather than EXPECT: with the wrong count, touches()[0] might not exist. It returns
      // from play() alone, so the calling test goes on.
      ASSERT_EQ(input.touchCount(), f.count);
      if (f.count > 0) {
        EXPECT_EQ(input.touches()[0].phase, f.phase);
        EXPECT_FLOAT_EQ(input.touches()[0].x, f.x);
      }
      input.endFrame();
    }
  }
  Input input;
};

TEST_F(InputTouches, BeganThenStationaryUnlessMovedAndGoneOneFrameAfterEnding) {
  play({
      {Touch{0, TouchPhase::Began, 10, 5}, 1, TouchPhase::Began, 10},
      {std::nullopt, 1, TouchPhase::Stationary, 10},
      {Touch{0, TouchPhase::Moved, 20, 5}, 1, TouchPhase::Moved, 20},
      {std::nullopt, 1, TouchPhase::Stationary, 20},
      {Touch{0, TouchPhase::Ended, 25, 5}, 1, TouchPhase::Ended, 25},
      {std::nullopt, 0, TouchPhase::Ended, 0},
  });
}

TEST_F(InputTouches, MovingInTheFrameItBeganStillReportsBegan) {
  // No endFrame() follows, so the first row of play() is still the frame the touch began in. Its
  // move takes x to 30 but keeps Began, or a reader that looks once per frame would miss the
  // start.
  input.setTouch({0, TouchPhase::Began, 0, 0});
  play({
      {Touch{0, TouchPhase::Moved, 30, 0}, 1, TouchPhase::Began, 30},
      {std::nullopt, 1, TouchPhase::Stationary, 30},
  });
}

TEST_F(InputTouches, CancelledIsRemovedAfterOneFrameAndOthersKeepTheirOrder) {
  input.setTouch({4, TouchPhase::Began, 1, 0});
  input.setTouch({7, TouchPhase::Began, 2, 0});
  input.endFrame();
  input.setTouch({4, TouchPhase::Cancelled, 1, 0});
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Cancelled);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::Stationary);
  input.endFrame();
  ASSERT_EQ(input.touchCount(), 1);
  // Finger 7 has moved up to index 0: a touch is followed by its id, not by its place in the list.
  EXPECT_EQ(input.touches()[0].id, 7);
}

TEST(InputFrame, AxesOutliveTheFrameButButtonPressesDoNot) {
  Input input;
  input.setAxis("Horizontal", 0.5f);
  input.pressButton("Jump");
  EXPECT_TRUE(input.buttonDown("Jump"));
  // Twice, to show that an axis holds its value until it is set again, not just for one more
  // frame.
  input.endFrame();
  input.endFrame();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.5f);
  EXPECT_FALSE(input.buttonDown("Jump"));
  EXPECT_FLOAT_EQ(input.axis("Unknown"), 0);
}

// Names are read where text comes in; by name or by value, it is one state. A name that is
// none of the known ones is not kept.
TEST(InputNames, AxesAndButtonsByNameOrByValueShareOneState) {
  struct Case {
    const char* name;
    InputAxis axis;
  };
  const std::vector<Case> cases = {{"Horizontal", InputAxis::Horizontal},
                                   {"Vertical", InputAxis::Vertical},
                                   {"Mouse X", InputAxis::MouseX},
                                   {"Mouse Y", InputAxis::MouseY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input input;
    input.setAxis(c.name, 0.25f);
    EXPECT_FLOAT_EQ(input.axis(c.axis), 0.25f);
    input.setAxis(c.axis, -1);
    EXPECT_FLOAT_EQ(input.axis(c.name), -1);
    EXPECT_EQ(axisName(c.axis), c.name);
  }
  Input input;
  // The write is dropped rather than kept under the new name, so the read gives 0.
  input.setAxis("Sideways", 1);
  EXPECT_FLOAT_EQ(input.axis("Sideways"), 0);
  input.pressButton("Jump");
  EXPECT_TRUE(input.buttonDown(VirtualButton::Jump));
  input.pressButton("Fire");
  EXPECT_FALSE(input.buttonDown("Fire"));
  input.setKey("no such key", true);
  EXPECT_FALSE(input.key("no such key"));
}

}  // namespace
}  // namespace cradle::test
