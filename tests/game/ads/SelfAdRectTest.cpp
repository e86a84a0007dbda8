// The rectangle texts sent to the host: screen pixels from the top-left, sizes scaled by the
// root canvas, numbers in their shortest decimal form.

#include "game/ads/SelfAdRect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

// Anchors and pivot are fractions of the parent and of the element with y pointing up, while the
// expected text counts y downwards from the top of the screen.
struct RectCase {
  const char* name;
  int screenW, screenH;
  UiVec2 reference;  // of the canvas, which follows the screen's width
  UiVec2 anchorMin, anchorMax, pivot, position, size;
  const char* expected;
  friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
};

// First row: a 1080-pixel screen over 540 units gives a scale of 2, so 100 x 50 becomes 200 x 100.
// Centred on (540, 960), its top-left corner is at 540 - 100 = 440 and 960 - 50 = 910. In the
// stretched row the width comes from the anchors: 540 units plus a size of 0, doubled to 1080.
const RectCase kRectCases[] = {
    {"HalfSizeCanvasDoublesTheSize",
     1080,
     1920,
     {540, 960},
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {100, 50},
     "440;910;200;100"},
    {"TopLeftCornerIsTheOrigin",
     1080,
     1920,
     {540, 960},
     {0, 1},
     {0, 1},
     {0, 1},
     {0, 0},
     {100, 50},
     "0;0;200;100"},
    {"BottomRightCorner",
     1080,
     1920,
     {540, 960},
     {1, 0},
     {1, 0},
     {1, 0},
     {0, 0},
     {100, 50},
     "880;1820;200;100"},
    {"FractionsKeepTheirDecimals",
     1280,
     720,
     {1280, 720},
     {0, 1},
     {0, 1},
     {0, 1},
     {10.5f, -2.25f},
     {33.5f, 20},
     "10.5;2.25;33.5;20"},
    {"StretchedAcrossTheTop",
     1080,
     1920,
     {540, 960},
     {0, 1},
     {1, 1},
     {.5f, 1},
     {0, 0},
     {0, 40},
     "0;0;1080;80"},
};

class SelfAdRectText : public ::testing::TestWithParam<RectCase> {};

TEST_P(SelfAdRectText, MeasuresTheElementOnTheScreen) {
  const RectCase& c = GetParam();
  test::TestContext ctx;
  // Set before the canvas is measured, since the canvas rectangle below depends on the screen's
  // shape.
  ctx->app().setScreenSize(c.screenW, c.screenH);
  GameObject* root = ctx.world().createObject("Canvas");
  auto* canvas = root->addComponent<Canvas>();
  canvas->setReferenceSize(c.reference);
  GameObject* element = ctx.world().createObject("Element", root);
  auto* rect = element->addComponent<UiRect>();
  rect->setAnchors(c.anchorMin, c.anchorMax);
  rect->setPivot(c.pivot);
  rect->setPosition(c.position);
  rect->setSize(c.size);
  // The canvas area in its own units; set against the screen's pixels it gives the scale.
  const UiBox area = canvas->rect();
  EXPECT_EQ(selfAdRectText(*rect, {area.w, area.h}, c.screenW, c.screenH), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelfAdRectText, ::testing::ValuesIn(kRectCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SelfAdDecimal, WritesTheShortestFormWithoutTrailingZeros) {
  EXPECT_EQ(selfAdDecimal(200), "200");
  EXPECT_EQ(selfAdDecimal(12.5f), "12.5");
  // The float nearest to 0.1 is slightly more than 0.1, so the digits must be the fewest that read
  // back as the same float.
  EXPECT_EQ(selfAdDecimal(0.1f), "0.1");
  // Negative zero loses its sign, so the host does not receive "-0".
  EXPECT_EQ(selfAdDecimal(-0.0f), "0");
  EXPECT_EQ(selfAdDecimal(-3), "-3");
}

}  // namespace
}  // namespace cradle
