/*
 * Checks the values that interface components hold, the trace lines they write when a value
 * changes, and how scene files fill them in. Simple cases create a component directly in the
 * world; the others write JSON to a file and load it. Problems surface in two places: load()
 * returns errors about fields that cannot be read, while ctx.errors collects what the components
 * report about settings that were read but make no sense together. The UTF-16 text helpers are
 * tested without a world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class UiWidgetsTest : public ::testing::Test {
 protected:
  UiWidgetsTest() {
    // The loader looks components up by the type name in the scene, so the types must be known
    // before load() is called.
    registerEngineTypes(ctx->types());
    fs::create_directories(ctx.dataDir);
  }

  // Returns the errors instead of asserting that there are none, because the tests of bad fields
  // expect one.
  std::vector<LoadError> load(const std::string& text) {
    fs::path file = ctx.dataDir / "ui.json";
    // The temporary stream closes at the end of the statement, so the loader reads a complete
    // file.
    std::ofstream(file) << text;
    return SceneLoader(*ctx).load(file);
  }
  // Finds a component by object path and gives null when the object does not exist. Tests use the
  // result directly, after checking that the scene loaded without errors.
  template <class T>
  T* at(const char* path) {
    GameObject* o = ctx.world().findPath(path);
    return o ? o->getComponent<T>() : nullptr;
  }

  // A slider on an object called "Meter", the path expected in the trace lines. Its range is the
  // default, 0..1.
  Slider* meter() { return ctx.world().createObject("Meter")->addComponent<Slider>(); }

  test::TestContext ctx;
};

// ---- slider ---------------------------------------------------------------------------------

struct ClampCase {
  const char* label;
  float write;
  float value;
  const char* traced;  // the traced value; nullptr when nothing is traced
};

class SliderWrites : public UiWidgetsTest, public ::testing::WithParamInterface<ClampCase> {};

// Starting from 0.5 in the range 0..1.
TEST_P(SliderWrites, AreClampedIntoTheRangeAndTracedAfterClamping) {
  const ClampCase& c = GetParam();
  Slider* slider = meter();
  slider->setValue(0.5f);
  // Drops whatever the starting value traced, so that the write under test stands alone.
  ctx.trace.lines.clear();
  slider->setValue(c.write);
  // Exact comparison is fine here: the slider either stores the float it was given or one of its
  // limits.
  EXPECT_EQ(slider->value(), c.value);
  Lines expected;
  if (c.traced) expected.push_back(std::string("slider path=Meter value=") + c.traced);
  EXPECT_EQ(ctx.trace.linesOf("slider"), expected);
}

// Not a number cannot be ordered against the limits, so it must be caught explicitly; it ends at
// the minimum. Infinity is clamped like any large number. Unchanged expects no line because the
// value already is 0.5.
INSTANTIATE_TEST_SUITE_P(
    Values, SliderWrites,
    ::testing::Values(ClampCase{"Inside", 0.14f, 0.14f, "0.14"},
                      ClampCase{"AboveMax", 1.7f, 1, "1"}, ClampCase{"BelowMin", -0.14f, 0, "0"},
                      ClampCase{"Unchanged", 0.5f, 0.5f, nullptr},
                      ClampCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0, "0"},
                      ClampCase{"Infinite", std::numeric_limits<float>::infinity(), 1, "1"}),
    [](const auto& p) { return std::string(p.param.label); });

// The comparison with the old value comes after clamping: 2 is stored as 1, and then 3 and 1 both
// come out as 1 again, so one line is written for three calls.
TEST_F(UiWidgetsTest, SliderAtItsLimitIsNotTracedAgainWhenPushedFurther) {
  Slider* slider = meter();
  slider->setValue(2);
  slider->setValue(3);
  slider->setValue(1);
  EXPECT_EQ(ctx.trace.linesOf("slider"), Lines{"slider path=Meter value=1"});
}

// Keeps the exact number traced, which the recorder's text would round.
class ValueSink : public TraceSink {
 public:
  // Picks out the fields with the key "value". std::get throws if the number is not held as a
  // double, so a change of the traced type fails the test too.
  void write(const TraceStamp&, std::string_view,
             std::initializer_list<TraceField> fields) override {
    for (const auto& f : fields)
      if (f.key == "value") values.push_back(std::get<double>(f.value));
  }
  std::vector<double> values;
};

TEST_F(UiWidgetsTest, SliderTracesTheShortestDecimalOfItsFloatValue) {
  ValueSink sink;
  // Takes the place of the fixture's recorder, so the result is read from the sink and not from
  // ctx.trace.
  ctx->trace().setSink(&sink);
  meter()->setValue(0.14f);
  // Widening 0.14f to double gives about 0.1400000006. The slider must instead trace the double
  // nearest to the short decimal 0.14, or this exact comparison fails.
  EXPECT_EQ(sink.values, std::vector<double>{0.14});
}

TEST_F(UiWidgetsTest, NarrowingTheRangeClampsTheValueAndTracesIt) {
  Slider* slider = meter();
  slider->setRange(0, 10);
  slider->setValue(8);
  // The value 8 no longer fits and becomes 5, which counts as a change and is traced.
  slider->setRange(0, 5);
  EXPECT_EQ(slider->value(), 5);
  slider->setRange(0, 100);
  // Widening the range does not bring back the 8: the clamped value is the only one kept. Nothing
  // changes, so nothing is traced.
  EXPECT_EQ(slider->value(), 5);
  // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
  // separator of macro arguments.
  EXPECT_EQ(ctx.trace.linesOf("slider"),
            (Lines{"slider path=Meter value=8", "slider path=Meter value=5"}));
}

// Loading applies the range as setValue() does, turning 3 into 1 and -2 into 0, but writes no
// trace line. The inactive object shows that clamping does not wait for activation.
TEST_F(UiWidgetsTest, SliderValueFromTheSceneIsClampedActiveOrNot) {
  auto errors = load(R"({"objects": [
    {"name": "Hunger", "components": [{"type": "Slider", "min": 0, "max": 1, "value": 3}]},
    {"name": "Hidden", "active": false,
     "components": [{"type": "Slider", "min": 0, "max": 1, "value": -2}]}]})");
  ASSERT_TRUE(errors.empty()) << errors.front().text();
  EXPECT_EQ(at<Slider>("Hunger")->value(), 1);
  EXPECT_EQ(at<Slider>("Hidden")->value(), 0);
  EXPECT_TRUE(ctx.trace.linesOf("slider").empty());
}

TEST_F(UiWidgetsTest, InvertedSliderRangeIsReportedAndHoldsTheValueAtMin) {
  auto errors = load(R"({"objects": [
    {"name": "Odd", "components": [{"type": "Slider", "min": 2, "max": 1, "value": 5}]}]})");
  // Each field is a valid number by itself, so the loader has nothing to report; the slider
  // reports the pair instead.
  ASSERT_TRUE(errors.empty()) << errors.front().text();
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("slider 'Odd'"), std::string::npos) << ctx.errors[0];
  Slider* slider = at<Slider>("Odd");
  EXPECT_EQ(slider->value(), 2);
  // The minimum wins over the maximum whichever side the write comes from: 5 and 0 both end as 2.
  slider->setValue(0);
  EXPECT_EQ(slider->value(), 2);
}

// ---- text -----------------------------------------------------------------------------------

TEST_F(UiWidgetsTest, TextIsTracedOnlyWhenItChanges) {
  GameObject* panel = ctx.world().createObject("Panel");
  Text* text = ctx.world().createObject("Label", panel)->addComponent<Text>();
  // The second of two equal writes leaves no line. Clearing the text is a change like any other
  // and is traced with nothing after "value=".
  text->setText("你好");
  text->setText("你好");
  text->setText("");
  text->setText("");
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(ctx.trace.linesOf("text"),
            (Lines{"text path=Panel/Label value=你好", "text path=Panel/Label value="}));
}

struct UnitsCase {
  const char* label;
  std::string text;
  // Counted in UTF-16 units, although the text itself is UTF-8.
  size_t length;
  // The most units the prefix may have; the result can be shorter.
  size_t prefixUnits;
  std::string prefix;
};

class TextUnits : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(TextUnits, CountAndCutInUtf16Units) {
  const UnitsCase& c = GetParam();
  EXPECT_EQ(utf16Length(c.text), c.length);
  EXPECT_EQ(utf16Prefix(c.text, c.prefixUnits), c.prefix);
}

// In "a😀b" the emoji takes two units, so the length is 1 + 2 + 1 = 4. A prefix of 3 ends after the
// emoji, while a prefix of 2 would split the pair and so stops after "a". Bytes that form no
// complete character count as one unit each: "a" plus two leftover bytes gives 3, and a prefix of
// 2 keeps the first of them. Asking for more units than there are returns the whole text.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextUnits,
    ::testing::Values(UnitsCase{"Ascii", "abc", 3, 2, "ab"},
                      UnitsCase{"Chinese", "去喂宝宝", 4, 3, "去喂宝"},
                      UnitsCase{"MixedWidths", "a£€b", 4, 3, "a£€"},
                      UnitsCase{"BeyondBasicPlaneCountsTwo", "a😀b", 4, 3, "a😀"},
                      UnitsCase{"PairIsNotCut", "a😀b", 4, 2, "a"},
                      UnitsCase{"PrefixLongerThanText", "宝宝", 2, 9, "宝宝"},
                      UnitsCase{"Empty", "", 0, 1, ""},
                      UnitsCase{"TruncatedSequenceCountsPerByte", "a\xE5\xAE", 3, 2, "a\xE5"},
                      UnitsCase{"StrayContinuationByte", "\x80z", 2, 1, "\x80"}),
    [](const auto& p) { return std::string(p.param.label); });

// ---- scene files ----------------------------------------------------------------------------

TEST_F(UiWidgetsTest, SceneFilesSetEveryWidgetField) {
  auto errors = load(R"({"objects": [
    {"name": "Canvas", "components": [
       {"type": "Canvas", "scaleMode": "constant", "scaleFactor": 2, "referenceSize": [540, 960],
        "match": 1}],
     "children": [
       {"name": "Title", "components": [
          {"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
           "position": [0, -10], "size": [-40, 80]},
          {"type": "Text", "text": "第一关", "fontSize": 32, "color": [1, 0.5, 0],
           "alignment": "middleCenter"}]},
       {"name": "Logo", "components": [
          {"type": "Image", "sprite": "logo", "color": [1, 1, 1, 0.5], "catchesPointer": false,
           "enabled": false}]}]}]})");
  ASSERT_TRUE(errors.empty()) << errors.front().text();

  Canvas* canvas = at<Canvas>("Canvas");
  EXPECT_EQ(canvas->scaleMode(), CanvasScaleMode::Constant);
  EXPECT_EQ(canvas->scaleFactor(), 2);
  EXPECT_EQ(canvas->referenceSize(), (UiVec2{540, 960}));
  EXPECT_EQ(canvas->match(), 1);

  UiRect* rect = at<UiRect>("Canvas/Title");
  EXPECT_EQ(rect->anchorMin(), (UiVec2{0, 1}));
  EXPECT_EQ(rect->anchorMax(), (UiVec2{1, 1}));
  EXPECT_EQ(rect->pivot(), (UiVec2{0.5f, 1}));
  EXPECT_EQ(rect->position(), (UiVec2{0, -10}));
  EXPECT_EQ(rect->size(), (UiVec2{-40, 80}));

  Text* text = at<Text>("Canvas/Title");
  EXPECT_EQ(text->text(), "第一关");
  EXPECT_EQ(text->fontSize(), 32);
  // The scene gives three numbers, so alpha is filled in as 1.
  EXPECT_EQ(text->color(), (Rgba{1, 0.5f, 0, 1}));
  EXPECT_EQ(text->alignment(), TextAlignment::MiddleCenter);

  Image* image = at<Image>("Canvas/Logo");
  // A sprite written as a bare name gets index 0.
  EXPECT_EQ(image->sprite(), (Sprite{"logo", 0}));
  EXPECT_EQ(image->color(), (Rgba{1, 1, 1, 0.5f}));
  EXPECT_FALSE(image->catchesPointer());
  EXPECT_FALSE(image->enabled());
}

struct BadFieldCase {
  const char* label;
  const char* component;  // one component entry
  // Component type and field name joined by a dot, as in "UiRect.size".
  const char* field;      // as reported
  const char* message;    // part of the message
};

class BadWidgetFields : public UiWidgetsTest, public ::testing::WithParamInterface<BadFieldCase> {};

// A field that cannot be read costs one error and does not stop the load: the object After, which
// follows the bad one, must still exist.
TEST_P(BadWidgetFields, AreReportedWithObjectAndFieldAndTheRestLoads) {
  const BadFieldCase& c = GetParam();
  // The component entry is pasted into an otherwise valid scene, so the single error can come from
  // nowhere else.
  auto errors = load(std::string(R"({"objects": [{"name": "Widget", "components": [)") +
                     c.component + R"(]}, {"name": "After"}]})");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].object, "Widget");
  EXPECT_EQ(errors[0].field, c.field);
  EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].text();
  EXPECT_NE(ctx.world().findPath("After"), nullptr);
}

// For the two unknown names the expected text is a valid name, so the message must tell the reader
// what could have been written. Colours are given in 0..1, so 255 is refused rather than scaled
// down, and two numbers are too few for a colour.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadWidgetFields,
    ::testing::Values(BadFieldCase{"PointWithOneNumber", R"({"type": "UiRect", "anchorMin": [0]})",
                                   "UiRect.anchorMin", "expected 2 numbers"},
                      BadFieldCase{"PointOfStrings", R"({"type": "UiRect", "size": ["a", "b"]})",
                                   "UiRect.size", "number"},
                      BadFieldCase{"ColourOutOfRange", R"({"type": "Text", "color": [255, 0, 0]})",
                                   "Text.color", "outside 0..1"},
                      BadFieldCase{"ColourTooShort", R"({"type": "Image", "color": [1, 0]})",
                                   "Image.color", "expected a colour"},
                      BadFieldCase{"UnknownAlignment", R"({"type": "Text", "alignment": "centre"})",
                                   "Text.alignment", "middleCenter"},
                      BadFieldCase{"UnknownScaleMode",
                                   R"({"type": "Canvas", "scaleMode": "stretch"})",
                                   "Canvas.scaleMode", "scaleWithScreen"}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace cradle
