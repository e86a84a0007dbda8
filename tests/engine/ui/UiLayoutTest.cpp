/*
 * Checks how canvas settings and rectangle anchors turn into boxes, first in canvas units and then
 * in screen pixels. The objects are built directly in the world rather than loaded from a scene.
 * The canvas derives a scale from the screen size, a UiRect places itself in the nearest rectangle
 * above it or in the canvas, and the scale converts the result to pixels. Boxes are x, y, width
 * and height from the bottom left corner, with y growing upwards. Since results follow the current
 * settings, tests change the screen or canvas midway and simply ask again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestContext.h"

namespace cradle {

// Internal linkage, still found by argument-dependent lookup from the assertions.
static std::ostream& operator<<(std::ostream& out, const UiBox& b) {
  return out << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}

namespace {

// Compares with a tolerance because scales such as 400 / 720 have no exact float value. The sides
// are checked separately and a failure prints the whole box, so one run shows everything that is
// off.
void expectBox(const UiBox& actual, const UiBox& expected) {
  constexpr float kTolerance = 1e-3f;
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << actual;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << actual;
  EXPECT_NEAR(actual.w, expected.w, kTolerance) << actual;
  EXPECT_NEAR(actual.h, expected.h, kTolerance) << actual;
}

class UiLayoutTest : public ::testing::Test {
 protected:
  // A 1920 x 1080 screen under a canvas laid out for 1280 x 720: 1.5 pixels per unit.
  UiLayoutTest() {
    ctx->app().setScreenSize(1920, 1080);
    root = ctx.world().createObject("Canvas");
    canvas = root->addComponent<Canvas>();
    // 1920 / 1280 and 1080 / 720 are both 1.5, so the scale is the same whether width or height
    // decides. Tests that care about the difference must change the screen or its covered part.
    canvas->setReferenceSize({1280, 720});
  }

  // Adds a child with a default UiRect. Tests set only what they need and rely on the defaults for
  // the rest, such as a position of zero.
  UiRect* rectOn(GameObject* parent, const char* name) {
    return ctx.world().createObject(name, parent)->addComponent<UiRect>();
  }

  test::TestContext ctx;
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
};

// ---- canvas scale ---------------------------------------------------------------------------

struct ScaleCase {
  const char* label;
  int screenW, screenH;
  CanvasScaleMode mode;
  UiVec2 reference;
  // `match` weighs width against height when scaling with the screen: 0 is width alone, 1 is
  // height alone. `factor` is the scale itself in Constant mode.
  float match, factor;
  float scale;
  UiVec2 units;  // the canvas size in canvas units
  // Last and with a default, so that the cases not concerned with it can leave it out.
  CanvasScreenMatch screenMatch = CanvasScreenMatch::WidthOrHeight;
};

class CanvasScale : public UiLayoutTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScreenAsConfigured) {
  const ScaleCase& c = GetParam();
  // Replaces the settings made by the fixture, which is safe at any time because the scale is
  // worked out from the current values.
  ctx->app().setScreenSize(c.screenW, c.screenH);
  canvas->setScaleMode(c.mode);
  canvas->setReferenceSize(c.reference);
  canvas->setMatch(c.match);
  canvas->setScaleFactor(c.factor);
  canvas->setScreenMatch(c.screenMatch);
  EXPECT_NEAR(canvas->scale(), c.scale, 1e-4f);
  // The canvas box starts at the origin and its size is the screen size divided by the scale: 2560
  // x 720 at scale 2 gives 1280 x 360.
  expectBox(canvas->rect(), {0, 0, c.units.x, c.units.y});
}

constexpr auto kWithScreen = CanvasScaleMode::ScaleWithScreen;
// On a 2560 x 720 screen the width ratio is 2 and the height ratio 1. A match of 0.5 gives 2^0.5 *
// 1^0.5, about 1.414, where a plain average would give 1.5; a match of 3 is limited to 1 and gives
// 1. Constant ignores the reference size. Expand ignores the match of 0.5 and takes the smaller
// ratio: for 1280 x 400 that is 400 / 720 rather than 1280 / 1280.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasScale,
    ::testing::Values(
        ScaleCase{"Width", 1920, 1080, kWithScreen, {1280, 720}, 0, 1, 1.5f, {1280, 720}},
        ScaleCase{"WidthOnWideScreen", 2560, 720, kWithScreen, {1280, 720}, 0, 1, 2, {1280, 360}},
        ScaleCase{"HeightOnPortrait", 1080, 1920, kWithScreen, {540, 960}, 1, 1, 2, {540, 960}},
        ScaleCase{"BlendIsGeometric",
                  2560,
                  720,
                  kWithScreen,
                  {1280, 720},
                  0.5f,
                  1,
                  std::sqrt(2.f),
                  {2560 / std::sqrt(2.f), 720 / std::sqrt(2.f)}},
        ScaleCase{"MatchBeyondOneActsAsHeight",
                  2560,
                  720,
                  kWithScreen,
                  {1280, 720},
                  3,
                  1,
                  1,
                  {2560, 720}},
        ScaleCase{"Constant", 1280, 720, CanvasScaleMode::Constant, {1, 1}, 0, 2, 2, {640, 360}},
        // Expand keeps the whole reference on screen: the tighter direction decides.
        ScaleCase{"ExpandOnAWideScreen",
                  1280,
                  400,
                  kWithScreen,
                  {1280, 720},
                  0.5f,
                  1,
                  400.f / 720,
                  {1280 * 720.f / 400, 720},
                  CanvasScreenMatch::Expand},
        ScaleCase{"ExpandOnATallScreen",
                  500,
                  700,
                  kWithScreen,
                  {1280, 720},
                  0.5f,
                  1,
                  500.f / 1280,
                  {1280, 700 * 1280.f / 500},
                  CanvasScreenMatch::Expand}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(UiLayoutTest, InvalidCanvasSettingsAreReportedAndFallBackToOnePixelPerUnit) {
  // Created inactive, so the bad reference size is in place before the canvas becomes active.
  GameObject* o = ctx.world().createObject("Bad", nullptr, false);
  Canvas* bad = o->addComponent<Canvas>();
  bad->setReferenceSize({0, 720});
  o->setActive(true);
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("canvas 'Bad'"), std::string::npos) << ctx.errors[0];
  EXPECT_NE(ctx.errors[0].find("referenceSize"), std::string::npos) << ctx.errors[0];
  // A reference width of 0 has no usable ratio to the screen, so the scale falls back to 1.
  EXPECT_EQ(bad->scale(), 1);
}

// ---- rectangles -----------------------------------------------------------------------------

struct RectCase {
  const char* label;
  // Anchors are fractions of the parent box, and the pivot is a fraction of the rectangle itself.
  // `size` is added to the distance between the anchors, so it is the real size when they coincide
  // and a negative margin when they are apart.
  UiVec2 anchorMin, anchorMax, pivot, position, size;
  UiBox units;   // in canvas units
  UiBox pixels;  // on the screen
};

class RectCorners : public UiLayoutTest, public ::testing::WithParamInterface<RectCase> {};

// Places one rectangle directly in the 1280 x 720 canvas. Both boxes are checked from the same
// settings, so an error in placement fails both and an error in scaling only the second.
TEST_P(RectCorners, InCanvasUnitsAndScreenPixels) {
  const RectCase& c = GetParam();
  UiRect* rect = rectOn(root, "Box");
  rect->setAnchors(c.anchorMin, c.anchorMax);
  rect->setPivot(c.pivot);
  rect->setPosition(c.position);
  rect->setSize(c.size);
  expectBox(rect->canvasRect(), c.units);
  expectBox(rect->screenRect(), c.pixels);
}

// The expected boxes follow from width = anchor distance + size and left = anchorMin * parent
// width + position - pivot * size, and likewise for the height. TopBarStretchedAcross: width 1280
// - 100 = 1180, left 0 + 0 + 0.5 * 100 = 50, bottom 720 - 5 - 60 = 655. The pixel box is the unit
// box times 1.5, so 655 becomes 982.5.
INSTANTIATE_TEST_SUITE_P(Layouts, RectCorners,
                         ::testing::Values(RectCase{"Centred",
                                                    {.5f, .5f},
                                                    {.5f, .5f},
                                                    {.5f, .5f},
                                                    {0, 0},
                                                    {100, 50},
                                                    {590, 335, 100, 50},
                                                    {885, 502.5f, 150, 75}},
                                           RectCase{"OffsetFromCentre",
                                                    {.5f, .5f},
                                                    {.5f, .5f},
                                                    {.5f, .5f},
                                                    {-40, 30},
                                                    {100, 50},
                                                    {550, 365, 100, 50},
                                                    {825, 547.5f, 150, 75}},
                                           RectCase{"BottomLeftCorner",
                                                    {0, 0},
                                                    {0, 0},
                                                    {0, 0},
                                                    {10, 20},
                                                    {100, 50},
                                                    {10, 20, 100, 50},
                                                    {15, 30, 150, 75}},
                                           RectCase{"TopRightCorner",
                                                    {1, 1},
                                                    {1, 1},
                                                    {1, 1},
                                                    {-10, -10},
                                                    {200, 100},
                                                    {1070, 610, 200, 100},
                                                    {1605, 915, 300, 150}},
                                           RectCase{"PivotAtTopLeftOfCentre",
                                                    {.5f, .5f},
                                                    {.5f, .5f},
                                                    {0, 1},
                                                    {0, 0},
                                                    {100, 50},
                                                    {640, 310, 100, 50},
                                                    {960, 465, 150, 75}},
                                           RectCase{"StretchWithMargins",
                                                    {0, 0},
                                                    {1, 1},
                                                    {.5f, .5f},
                                                    {0, 0},
                                                    {-20, -40},
                                                    {10, 20, 1260, 680},
                                                    {15, 30, 1890, 1020}},
                                           RectCase{"TopBarStretchedAcross",
                                                    {0, 1},
                                                    {1, 1},
                                                    {.5f, 1},
                                                    {0, -5},
                                                    {-100, 60},
                                                    {50, 655, 1180, 60},
                                                    {75, 982.5f, 1770, 90}},
                                           RectCase{"StretchShiftedByPosition",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0, 0},
                                                    {30, 0},
                                                    {0, 0},
                                                    {30, 0, 1280, 720},
                                                    {45, 0, 1920, 1080}}),
                         [](const auto& p) { return std::string(p.param.label); });

// Canvas / Panel (no rectangle) / Frame / Inner: the panel passes the canvas through.
TEST_F(UiLayoutTest, NestedRectanglesPlaceInTheNearestRectangleAbove) {
  GameObject* panel = ctx.world().createObject("Panel", root);
  UiRect* frame = rectOn(panel, "Frame");
  // Anchored to the bottom left with the pivot there too, so the frame's box is simply its
  // position and size: (100, 100, 400, 200).
  frame->setAnchors({0, 0}, {0, 0});
  frame->setPivot({0, 0});
  frame->setPosition({100, 100});
  frame->setSize({400, 200});
  UiRect* inner = rectOn(&frame->object(), "Inner");
  inner->setAnchors({0, 0}, {1, 1});
  // Stretched over the frame and 20 units smaller, so the width is 400 - 20 = 380. The default
  // pivot is the centre, which shares the 20 units out as 10 on either side and puts the left edge
  // at 110.
  inner->setSize({-20, -20});

  expectBox(inner->canvasRect(), {110, 110, 380, 180});
  expectBox(inner->screenRect(), {165, 165, 570, 270});
  // The canvas is found two levels further up, past an object that has no rectangle.
  EXPECT_EQ(inner->canvas(), canvas);

  // Nothing is kept between calls: a new screen size moves everything at once.
  ctx->app().setScreenSize(1280, 720);
  // At this screen size the scale is 1, so the pixel box equals the unit box checked above.
  expectBox(inner->screenRect(), {110, 110, 380, 180});
}

TEST_F(UiLayoutTest, ACoveredBottomStripLiftsTheInterfaceAboveIt) {
  canvas->setMatch(1);  // by height: the uncovered height decides the scale
  UiRect* bottomButton = rectOn(root, "Button");
  bottomButton->setAnchors({0.5f, 0}, {0.5f, 0});
  bottomButton->setPivot({0.5f, 0});
  bottomButton->setSize({200, 100});
  // Leaves 1080 - 135 = 945 pixels of height, so the scale drops from 1.5 to 945 / 720 = 1.3125.
  // With the match at 0 the width would decide and the scale would stay at 1.5.
  ctx->app().setCoveredBottom(135);
  EXPECT_NEAR(canvas->scale(), 945.f / 720, 1e-4f);
  // The canvas now begins at pixel 135, which becomes the bottom of the button. Its width is 200 *
  // 1.3125 = 262.5, centred on x = 960.
  expectBox(bottomButton->screenRect(),
            {960 - 100 * 945.f / 720, 135, 200 * 945.f / 720, 100 * 945.f / 720});
  ctx->app().setCoveredBottom(900);  // never more than half the screen
  // Half of 1080 is 540, so a covered height of 900 is cut down to that.
  EXPECT_NEAR(bottomButton->screenRect().y, 540, 1e-3f);
  ctx->app().setCoveredBottom(0);
  // Uncovering the strip brings back the scale of 1.5 and the bottom edge at 0; nothing remains of
  // the earlier values.
  expectBox(bottomButton->screenRect(), {810, 0, 300, 150});
}

// The left and bottom edges belong to the rectangle, the right and top edges do not, so a point on
// the border of two touching rectangles belongs to just one. Points are in pixels: x = 149.9 is
// inside although the rectangle is 100 units wide.
TEST_F(UiLayoutTest, ContainsIsHalfOpenOnTheScreenRectangle) {
  UiRect* rect = rectOn(root, "Box");
  rect->setAnchors({0, 0}, {0, 0});
  rect->setPivot({0, 0});
  rect->setSize({100, 50});  // pixels 0..150 x 0..75
  EXPECT_TRUE(rect->contains({0, 0}));
  EXPECT_TRUE(rect->contains({149.9f, 74.9f}));
  EXPECT_FALSE(rect->contains({150, 10}));
  EXPECT_FALSE(rect->contains({10, 75}));
  EXPECT_FALSE(rect->contains({-0.1f, 10}));
}

TEST_F(UiLayoutTest, RectangleWithoutCanvasIsLaidOutOnTheScreenInPixels) {
  // Has no parent. The fixture's canvas exists in the same world but is not above this object, so
  // it has no influence.
  GameObject* loose = ctx.world().createObject("Loose");
  UiRect* rect = loose->addComponent<UiRect>();
  rect->setAnchors({1, 0}, {1, 0});
  rect->setPivot({1, 0});
  rect->setSize({100, 50});
  EXPECT_EQ(rect->canvas(), nullptr);
  // Anchored to the bottom right of the 1920 pixel screen: 1920 - 100 = 1820. The size stays 100 x
  // 50, where a scale of 1.5 would have made it 150 x 75.
  expectBox(rect->screenRect(), {1820, 0, 100, 50});
}

}  // namespace
}  // namespace cradle
