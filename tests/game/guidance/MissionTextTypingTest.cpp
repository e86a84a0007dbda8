// The mission text: typed from the stored level's entry, one UTF-16 unit per frame plus
// 0.125 s of game time, a typing sound per unit; scene faults type nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/guidance/MissionTextTyping.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/game/guidance/TypingFixture.h"

namespace cradle::test {
namespace {

// A power of two keeps the frame times exact in binary, and 0.125 s is exactly 8 frames, so the
// pace limits below do not drift through rounding.
constexpr double kFrame = 1.0 / 64;
using Strings = std::vector<std::string>;

class MissionText : public ::testing::Test {
 protected:
  MissionText() {
    // Two differently named clips let the trace show whether a sound came from the typing field or
    // from the source itself. Play on awake is off, so typing alone makes sounds.
    assets.writeSound("type", constantWav(64));
    assets.writeSound("own", constantWav(64));
    GameObject* speaker = ctx.world().createObject("Speaker");
    source = speaker->addComponent<AudioSource>();
    source->setPlayOnAwake(false);
    source->setClip("own");
  }

  // Creates the mission widget for `level`: `entry` in a story of `storySize` entries.
  MissionTextTyping* create(int level, const std::string& entry, size_t storySize = 26) {
    ctx->prefs().setInt(prefkey::kLevel, level);
    // Every other entry says "other", so picking the wrong index would type visibly wrong text.
    Strings story(storySize, "other");
    // A level outside the story leaves the entry unused, which the fault cases rely on.
    if (level >= 0 && static_cast<size_t>(level) < story.size())
      story[static_cast<size_t>(level)] = entry;
    // The object stays inactive until the test activates it, so the fields can be filled or
    // changed before typing begins.
    widgetObject = ctx.world().createObject("Mission", nullptr, false);
    widget = widgetObject->addComponent<Text>();
    widget->setText("scene text");
    auto* typing = widgetObject->addComponent<MissionTextTyping>();
    typing->story = std::move(story);
    typing->typeSound = "type";
    typing->Typesoundsource = source;
    // Clearing the trace drops the "scene text" write above, so the first recorded change is the
    // one the typing makes.
    ctx.trace.lines.clear();
    ctx.trace.stamps.clear();
    return typing;
  }
  // Seconds are cut down to whole frames: 0.3 s is 19.2 frames and runs 19.
  void run(double seconds) { ctx.frames(static_cast<int>(seconds / kFrame), kFrame); }

  TempAssets assets;
  TestContext ctx{assets.dir};
  AudioSource* source = nullptr;
  GameObject* widgetObject = nullptr;
  Text* widget = nullptr;
};

// The units are counted apart from the shown texts, because a unit can take its time and make its
// sound without changing the text.
struct PaceCase {
  const char* name;
  const char* entry;
  Strings shown;  // the widget after each change, the clearing first
  int units;
};

class MissionPace : public MissionText, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(MissionPace, OneUnitPerFramePlusAnEighthOfASecond) {
  const PaceCase& c = GetParam();
  create(7, c.entry);
  widgetObject->setActive(true);
  run(3);
  EXPECT_EQ(valuesOf(textsOf(ctx, "Mission")), c.shown);
  const std::vector<double> sounds = soundsOf(ctx, "Speaker");
  ASSERT_EQ(static_cast<int>(sounds.size()), c.units);
  for (double gap : gaps(sounds)) {
    // The pause is 8 frames and each unit costs at least one more, so the gap is 9 to 10 frames,
    // about 0.141 to 0.156 s. The tiny margin only absorbs rounding.
    EXPECT_GE(gap, MissionTextTyping::kUnitPause + kFrame - 1e-9);
    EXPECT_LE(gap, MissionTextTyping::kUnitPause + 2 * kFrame + 1e-9);
  }
  EXPECT_EQ(widget->text(), c.shown.back());
}

// The baby character is a pair of UTF-16 units. The entry "a👶b" therefore makes four sounds but
// only three visible changes after the clearing, since the first half of the pair shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Entries, MissionPace,
    ::testing::Values(PaceCase{"ThreeLetters", "abc", {"", "a", "ab", "abc"}, 3},
                      PaceCase{"Chinese", "喂宝宝", {"", "喂", "喂宝", "喂宝宝"}, 3},
                      // a character outside the basic plane takes two units' time
                      PaceCase{"TwoUnitCharacter", "a👶b", {"", "a", "a👶", "a👶b"}, 4}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MissionText, TheFirstLetterShowsAtOnceAndEachRestartsTheSound) {
  create(7, "xyz");
  widgetObject->setActive(true);
  // No frame has run yet, so the first letter was typed during the activation itself.
  EXPECT_EQ(widget->text(), "x");
  // These 8 frames cover the pause but not the extra frame, so the text must not have moved. Two
  // more frames reach the upper limit of 10.
  run(0.125);
  EXPECT_EQ(widget->text(), "x");
  run(2 * kFrame);
  EXPECT_EQ(widget->text(), "xy");
  run(1);
  EXPECT_EQ(ctx.trace.linesOf("sound"), Strings(3, "sound path=Speaker clip=type"));
}

TEST_F(MissionText, WithoutATypingSoundTheSourcePlaysItsOwnClip) {
  MissionTextTyping* typing = create(7, "ab");
  // With no clip named on the component, the source falls back to the clip set on it, and it still
  // plays once per unit.
  typing->typeSound.clear();
  widgetObject->setActive(true);
  run(1);
  EXPECT_EQ(ctx.trace.linesOf("sound"), Strings(2, "sound path=Speaker clip=own"));
}

TEST_F(MissionText, TypingWaitsWhileGameTimeStands) {
  create(3, "abc");
  widgetObject->setActive(true);
  // Time stops after the activation, so "a" is already there. The frames that follow bring no game
  // time, and the pause cannot run out.
  ctx->clock().setTimeScale(0);
  run(2);
  EXPECT_EQ(widget->text(), "a");
  ctx->clock().setTimeScale(1);
  run(1);
  EXPECT_EQ(widget->text(), "abc");
}

TEST_F(MissionText, RunsByTheStoredLevel) {
  MissionTextTyping* typing = create(12, "twelve");
  // The neighbouring entry gets its own text, so counting levels from 1 instead of 0 would type
  // "eleven" and fail.
  typing->story[11] = "eleven";
  widgetObject->setActive(true);
  run(2);
  EXPECT_EQ(widget->text(), "twelve");
}

struct FaultCase {
  const char* name;
  int level;
  size_t storySize;
  const char* entry;
};

class MissionFault : public MissionText, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(MissionFault, TypesNothingAndSaysWhy) {
  const FaultCase& c = GetParam();
  create(c.level, c.entry, c.storySize);
  widgetObject->setActive(true);
  run(1);
  // The scene's text is cleared even though nothing is typed, so a fault leaves an empty widget
  // and not leftover text.
  EXPECT_EQ(widget->text(), "");
  EXPECT_EQ(ctx.trace.linesOf("sound"), Strings{});
  EXPECT_NE(std::find(ctx.logLines.begin(), ctx.logLines.end(),
                      "MissionTextTyping: no mission text for level " + std::to_string(c.level) +
                          " on 'Mission'"),
            ctx.logLines.end());
}

// The cases cover both ends of the range and the contents: in a story of 26 entries, level 25 is
// the last valid one and 26 is already past it. An entry that exists but is empty is reported just
// like a missing one.
INSTANTIATE_TEST_SUITE_P(Cases, MissionFault,
                         ::testing::Values(FaultCase{"NoEntryForTheLevel", 7, 5, "unused"},
                                           FaultCase{"EmptyEntry", 2, 26, ""},
                                           FaultCase{"NoStory", 0, 0, "unused"},
                                           FaultCase{"NegativeLevel", -1, 26, "unused"},
                                           FaultCase{"LevelPastTheStory", 26, 26, "unused"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MissionText, WithoutAnAudioSourceTypesSilently) {
  MissionTextTyping* typing = create(4, "ab");
  // Only the sound depends on the source; the text is typed in full without it.
  typing->Typesoundsource = {};
  widgetObject->setActive(true);
  run(1);
  EXPECT_EQ(widget->text(), "ab");
  EXPECT_EQ(ctx.trace.linesOf("sound"), Strings{});
}

TEST_F(MissionText, WithoutAWidgetNothingIsTyped) {
  ctx->prefs().setInt(prefkey::kLevel, 0);
  GameObject* bare = ctx.world().createObject("Bare", nullptr, false);
  auto* typing = bare->addComponent<MissionTextTyping>();
  // Level 0 has an entry and the source is set, so the absent Text component is the one fault
  // here, and the silence shows that typing did not start.
  typing->story = {"text"};
  typing->Typesoundsource = source;
  bare->setActive(true);
  run(1);
  EXPECT_EQ(ctx.trace.linesOf("sound"), Strings{});
  EXPECT_NE(std::find(ctx.logLines.begin(), ctx.logLines.end(),
                      "MissionTextTyping: no text widget on 'Bare'"),
            ctx.logLines.end());
}

TEST_F(MissionText, DeactivatingStopsTheTypingAndReactivatingDoesNotRetype) {
  create(5, "abcdef");
  widgetObject->setActive(true);
  // The third letter is out after these 19 frames, while the fourth cannot come before frame 27,
  // so the typing is stopped safely in the middle.
  run(0.3);
  const std::string partial = widget->text();
  ASSERT_EQ(partial, "abc");
  widgetObject->setActive(false);
  // The second activation neither clears the text nor goes on with it; the widget keeps "abc" for
  // the following two seconds.
  widgetObject->setActive(true);
  run(2);
  EXPECT_EQ(widget->text(), partial);
}

}  // namespace
}  // namespace cradle::test
