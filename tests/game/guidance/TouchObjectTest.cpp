// The tap handler: a pointer press or a new touch hits an instruction marker through the
// camera's ray; misses, other tags, trigger volumes and a disabled handler do nothing. Also
// the help panel's close button.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/guidance/InstructionButton.h"
#include "game/guidance/TouchObject.h"
#include "game/runtime/UIManage.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Each test places one marker in front of a camera, feeds pointer or touch input, runs frames and
// reads the result from two records: the trace's "tap" lines and the "Something Hit" entries of
// the log. Input has no effect until a frame runs, so feeding comes first and checking last. The
// camera looks along +Z, so a point at the screen centre gives a ray straight into the marker.
// Later tests change one thing at a time, such as tag, collider, handler or camera, and check what
// that does to the same press.
constexpr float kCentreX = 640, kCentreY = 360;  // of the default 1280 x 720 screen
using Strings = std::vector<std::string>;

// The members are public because the plain lambdas in the case table call press() and touch() from
// outside the class.
class Taps : public ::testing::Test {
 public:
  Taps() {
    GameObject* eye = ctx.world().createObject("Eye");  // at the origin, looking along +Z
    camera = eye->addComponent<Camera>();
    marker = ctx.world().createObject("Marker");
    marker->setTag(std::string(tag::kImageBtn));
    // On the view axis, with room in front for the blockers that later tests put at z = 2 and z =
    // 3.
    marker->transform().setPosition({0, 0, 5});
    markerBox = marker->addComponent<BoxCollider>();
    marker->addComponent<InstructionButton>();
    handler = ctx.world().createObject("Tapper")->addComponent<TouchObject>();
    handler->cam = camera;
    // One frame passes before any input, so each test begins with its objects already in a running
    // world and no tap recorded.
    ctx.frames(1);
  }

  void press(float x, float y, int button = 0) {
    ctx->input().setPointerPosition(x, y);
    ctx->input().setPointerButton(button, false);  // a fresh press, even after an earlier one
    ctx->input().setPointerButton(button, true);
  }
  // Calls with the same id describe one touch going through its phases; a second finger needs
  // another id.
  void touch(float x, float y, TouchPhase phase, int id = 1) {
    ctx->input().setTouch({id, phase, x, y});
  }
  Strings taps() const { return ctx.trace.linesOf("tap"); }
  // Counts log entries that equal the text exactly; an entry that merely contains it is not
  // counted.
  long hitLogs() const {
    return std::count(ctx.logLines.begin(), ctx.logLines.end(), "Something Hit");
  }

  TestContext ctx;
  Camera* camera = nullptr;
  GameObject* marker = nullptr;
  BoxCollider* markerBox = nullptr;
  TouchObject* handler = nullptr;
};

struct TapCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and get the running
  // fixture as their argument.
  void (*input)(Taps&);
  int taps;
  int hitLogs;  // "Something Hit" is logged for the pointer only
};

class TapInput : public Taps, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapInput, ReachesTheMarkerThroughTheCameraRay) {
  const TapCase& c = GetParam();
  c.input(*this);
  ctx.frames(1);
  EXPECT_EQ(static_cast<int>(taps().size()), c.taps);
  EXPECT_EQ(hitLogs(), c.hitLogs);
  // The guard matters: front() on an empty list is undefined, and the cases that miss leave it
  // empty.
  if (c.taps > 0) {
    EXPECT_EQ(taps().front(), "tap object=Marker");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TapInput,
    ::testing::Values(
        TapCase{"PointerOnTheMarker", [](Taps& fixture) { fixture.press(kCentreX, kCentreY); }, 1,
                1},
        TapCase{"PointerBeside", [](Taps& fixture) { fixture.press(40, 40); }, 0, 0},
        TapCase{"SecondaryButton", [](Taps& fixture) { fixture.press(kCentreX, kCentreY, 1); }, 0,
                0},
        TapCase{"TouchBegan",
                [](Taps& fixture) { fixture.touch(kCentreX, kCentreY, TouchPhase::Began); }, 1, 0},
        TapCase{"TouchBesideIt", [](Taps& fixture) { fixture.touch(1200, 700, TouchPhase::Began); },
                0, 0},
        TapCase{"PointerAndTouchInOneFrame",
                [](Taps& fixture) {
                  // Both inputs hit in the same frame and neither swallows the other: two taps,
                  // but one log entry, since the touch adds none.
                  fixture.press(kCentreX, kCentreY);
                  fixture.touch(kCentreX, kCentreY, TouchPhase::Began);
                },
                2, 1},
        TapCase{"TwoNewTouches",
                [](Taps& fixture) {
                  fixture.touch(kCentreX, kCentreY, TouchPhase::Began, 1);
                  // The second id makes this a separate touch; two pixels to the side is still on
                  // the marker, so each touch gives its own tap.
                  fixture.touch(kCentreX + 2, kCentreY, TouchPhase::Began, 2);
                },
                2, 0},
        TapCase{"NoInput", [](Taps&) {}, 0, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Taps, AHeldPointerOrATouchThatMovesTapsOnlyWhenItBegins) {
  press(kCentreX, kCentreY);
  touch(kCentreX, kCentreY, TouchPhase::Began);
  ctx.frames(1);
  // The same id 1 as before, so this is the first touch moving on. The pointer is still down too,
  // and three more frames leave the count at 2: one tap for the press, one for the touch.
  touch(kCentreX, kCentreY, TouchPhase::Moved);
  ctx.frames(3);
  EXPECT_EQ(taps().size(), 2u);
}

TEST_F(Taps, OtherTagsAreNotMarkers) {
  marker->setTag("Untagged");
  press(kCentreX, kCentreY);
  ctx.frames(1);
  EXPECT_EQ(taps(), Strings{});
  // The collider is still hit by the ray, so the missing entry shows that the log line depends on
  // the tag as well.
  EXPECT_EQ(hitLogs(), 0);
}

TEST_F(Taps, TriggerVolumesNeitherCountNorBlock) {
  // First the marker itself becomes a trigger and can no longer be hit; then, solid again, it is
  // reached through another trigger in front of it.
  markerBox->setTrigger(true);
  press(kCentreX, kCentreY);
  ctx.frames(1);
  EXPECT_EQ(taps(), Strings{});

  markerBox->setTrigger(false);
  GameObject* volume = ctx.world().createObject("TaskPoint");
  // At z = 2 the volume lies between the camera and the marker at z = 5.
  volume->transform().setPosition({0, 0, 2});
  volume->addComponent<BoxCollider>()->setTrigger(true);
  press(kCentreX, kCentreY);
  ctx.frames(1);
  EXPECT_EQ(taps(), Strings{"tap object=Marker"});
}

TEST_F(Taps, AMarkerInFrontHidesTheOneBehind) {
  GameObject* wall = ctx.world().createObject("Wall");
  // The wall is solid, untagged and nearer than the marker (3 against 5). The ray's nearest solid
  // hit decides, so the marker behind gets nothing.
  wall->transform().setPosition({0, 0, 3});
  wall->addComponent<BoxCollider>();
  press(kCentreX, kCentreY);
  ctx.frames(1);
  EXPECT_EQ(taps(), Strings{});
}

TEST_F(Taps, ADisabledHandlerMisses) {
  handler->setEnabled(false);
  press(kCentreX, kCentreY);
  touch(kCentreX, kCentreY, TouchPhase::Began);
  ctx.frames(1);
  EXPECT_EQ(taps(), Strings{});
  handler->setEnabled(true);
  press(kCentreX, kCentreY);
  ctx.frames(1);
  // Exactly one line: the press and touch made while the handler was off are lost, not kept for
  // later.
  EXPECT_EQ(taps(), Strings{"tap object=Marker"});
}

TEST_F(Taps, ThePausePanelSwitchesTheHandlerOffAndResumeOn) {
  GameObject* interfaceObject = ctx.world().createObject("Interface");
  auto* ui = interfaceObject->addComponent<UIManage>();
  // The interface gets the handler's object, not the component, and switches it in Paused() and
  // Resume().
  ui->touchobj = &handler->object();
  ui->Paused();
  press(kCentreX, kCentreY);
  ctx.frames(1);
  EXPECT_EQ(taps(), Strings{});
  ui->Resume();
  press(kCentreX, kCentreY);
  ctx.frames(1);
  EXPECT_EQ(taps(), Strings{"tap object=Marker"});
}

TEST_F(Taps, AMarkerWithoutItsButtonIsReported) {
  ctx.world().destroy(*marker->getComponent<InstructionButton>());
  // A frame between the removal and the press, so the button is gone by the time the tap arrives.
  ctx.frames(1);
  press(kCentreX, kCentreY);
  ctx.frames(1);
  // The tap is traced even though there is no button to act on it; the log then names the marker.
  EXPECT_EQ(taps(), Strings{"tap object=Marker"});
  EXPECT_NE(std::find(ctx.logLines.begin(), ctx.logLines.end(),
                      "TouchObject: no InstructionButton on 'Marker'"),
            ctx.logLines.end());
}

TEST_F(Taps, WithoutACameraATapIsReportedAndMisses) {
  handler->cam = {};
  press(kCentreX, kCentreY);
  ctx.frames(1);
  EXPECT_EQ(taps(), Strings{});
  EXPECT_NE(
      std::find(ctx.logLines.begin(), ctx.logLines.end(), "TouchObject: no camera on 'Tapper'"),
      ctx.logLines.end());
}

TEST_F(Taps, TheHelpPanelsCloseButtonResumesTheGame) {
  auto* button = marker->getComponent<InstructionButton>();
  ctx->clock().setTimeScale(0);
  button->OFFPanel();
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  // Starting from 0.5 as well as 0 shows that closing sets the time scale to 1 rather than putting
  // back or toggling an earlier value.
  ctx->clock().setTimeScale(0.5);
  button->OFFPanel();
  EXPECT_EQ(ctx->clock().timeScale(), 1);
}

}  // namespace
}  // namespace cradle::test
