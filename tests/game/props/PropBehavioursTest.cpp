// The level-4 diaper pick-up, the baby's canned clips and the one-line props, and the
// scene-file tables of every station and prop.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/ComponentType.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/GameTypes.h"
#include "game/props/BabyAnimationController.h"
#include "game/props/EnvScript.h"
#include "game/props/NewBehaviourScript.h"
#include "game/props/ObjectFalseOnActive.h"
#include "game/props/abc.h"
#include "game/props/level4.h"
#include "tests/game/props/MotherFixture.h"

namespace cradle::test {
namespace {

// Each test builds a small world, triggers one prop by a step, an enable, a scene build or a named
// operation, and checks the objects, logs or clips it touched. DiaperPile extends MotherFixture
// and walks the mother into a pile trigger, while the remaining tests make their own TestContext
// and need no mother. Fields are set before the event that reads them, so several owners start
// inactive or inside a build block. The last suite instead writes a temporary JSON scene per
// component type and loads it through SceneLoader.
struct PickUpCase {
  const char* name;
  int level;
  const char* ownTag;
  bool picksUp;
};

class DiaperPile : public MotherFixture, public ::testing::WithParamInterface<PickUpCase> {
 protected:
  // Fills both ends of the pick-up: the counter's "daiper" field gets the object in the throwable
  // slot and the trigger's "diaper1" field gets the visible pile. The trigger is a separate object
  // from the pile, so hiding the pile leaves the level4 component running.
  DiaperPile() {
    inHand = slot(slot::kThrowableDiaper);
    setField(*counter, "daiper", FieldValue{inHand});
    pileObject = world().createObject("Pile");
    pile = station("PileTrigger", kPile)->addComponent<level4>();
    setField(*pile, "diaper1", FieldValue{pileObject});
  }
  // The trigger sits at height 1, so subtracting 1 puts the mother's origin on the floor at (5, 0,
  // 5). One step is then enough for the entry to be noticed.
  void walkIn() {
    mother->transform().setPosition(kPile - Vec3{0, 1, 0});
    seconds(kStep);
  }
  // Counts trace lines that carry both the trigger operation and the pickup name. Each comparison
  // adds 0 or 1, so a second gesture in the same run would give 2 and fail the test.
  int pickupGestures() const {
    int gestures = 0;
    for (const std::string& line : ctx.trace.linesOf("anim"))
      gestures += line.find("op=trigger") != std::string::npos &&
                  line.find("name=pickup") != std::string::npos;
    return gestures;
  }
  static constexpr Vec3 kPile{5, 1, 5};
  GameObject* inHand = nullptr;
  GameObject* pileObject = nullptr;
  level4* pile = nullptr;
};

// The mother is recorded in each case, even where nothing is picked up. The hand item and the pile
// must always show opposite states, so the diaper is never seen twice or lost.
TEST_P(DiaperPile, OnLevelFourTheTaggedPileGoesIntoHerHand) {
  const PickUpCase& c = GetParam();
  ctx->prefs().setInt("Level", c.level);
  pile->object().setTag(c.ownTag);
  walkIn();
  EXPECT_EQ(pile->player(), mother);
  EXPECT_EQ(inHand->activeSelf(), c.picksUp);
  EXPECT_EQ(pileObject->activeSelf(), !c.picksUp);
  EXPECT_EQ(pickupGestures(), c.picksUp ? 1 : 0);
}

// The second and third cases each break one condition, the level or the pile's own tag, and keep
// the other right. Both conditions are therefore needed for a pick-up.
INSTANTIATE_TEST_SUITE_P(Levels, DiaperPile,
                         ::testing::Values(PickUpCase{"LevelFour", 4, "level4", true},
                                           PickUpCase{"LevelFive", 5, "level4", false},
                                           PickUpCase{"UntaggedPile", 4, "Untagged", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DiaperPile, OnlyTheMotherCountsAndAnimationTimeRestoresHerSpeed) {
  ctx->prefs().setInt("Level", 4);
  pile->object().setTag(std::string(tag::kLevel4));
  // Without her tag the same mother, at the same place on level 4, must leave no player recorded.
  // That also leaves the field empty for the second half of the test.
  mother->setTag("Untagged");
  walkIn();
  EXPECT_EQ(pile->player(), nullptr);
  EXPECT_FALSE(inHand->activeSelf());

  mother->setTag(std::string(tag::kPlayer));
  // Speed 6 differs from the expected 1, so the check below can pass only if animationTime()
  // really writes the speed.
  animator->setSpeed(6);
  pile->animationTime();  // before any entry: the mother is found by her tag
  EXPECT_EQ(animator->speed(), 1);
}

struct ClipCase {
  const char* op;
  const char* clip;
};

class BabyClips : public ::testing::TestWithParam<ClipCase> {};

// The operation is looked up by its name in the type's table, the way a caller that only has a
// string would reach it. All three clips are present, so an operation that plays the wrong one is
// caught by the clip name.
TEST_P(BabyClips, EachOperationPlaysItsClip) {
  TestContext ctx;
  GameObject* baby = ctx.world().createObject("Baby");
  auto* clips = baby->addComponent<ClipAnimation>();
  for (const char* clip : {"Excited", "Take 001", "Sitting Clap"})
    clips->addClip(clip, 2);
  auto* controller = baby->addComponent<BabyAnimationController>();
  ctx.frames(1);
  const OpInfo* op = controller->type().op(GetParam().op);
  // Stops here on an unknown name, because the next line dereferences the operation.
  ASSERT_NE(op, nullptr) << GetParam().op;
  EXPECT_EQ(op->call(*controller, ""), "");
  EXPECT_EQ(clips->clipName(), GetParam().clip);
}

INSTANTIATE_TEST_SUITE_P(Ops, BabyClips,
                         ::testing::Values(ClipCase{"AnimationControlExcited", "Excited"},
                                           ClipCase{"AnimationControlIdeal", "Take 001"},
                                           ClipCase{"AnimationControlSitting", "Sitting Clap"}));

// The baby has no ClipAnimation at all. The controller must report that as a log line and not as
// an error, and the call must return normally.
TEST(BabyAnimationController, WithoutClipsItWarnsAndDoesNothing) {
  TestContext ctx;
  auto* controller = ctx.world().createObject("Baby")->addComponent<BabyAnimationController>();
  ctx.frames(1);
  controller->AnimationControlSitting();
  EXPECT_TRUE(ctx.errors.empty());
  ASSERT_FALSE(ctx.logLines.empty());
  EXPECT_NE(ctx.logLines.back().find("no clip animation"), std::string::npos);
}

TEST(OneLineProps, AbcWelcomesWhenCreated) {
  TestContext ctx;
  World& world = ctx.world();
  // The reference to the label is set between beginBuild() and endBuild(), and the text is read
  // with no frame run after it. The greeting must therefore be written by the time the build ends,
  // with the field already in place.
  world.beginBuild();
  auto* text = world.createObject("Label")->addComponent<Text>();
  setField(*world.createObject("Greeter")->addComponent<abc>(), "a", FieldValue{&text->object()});
  world.endBuild();
  EXPECT_EQ(text->text(), "Here we Welcome");
}

TEST(OneLineProps, ObjectFalseOnActiveHidesItsObjectOnEveryEnable) {
  TestContext ctx;
  World& world = ctx.world();
  GameObject* target = world.createObject("Target");
  // Created inactive so that "obj" can be set before the first enable, which is the moment the
  // component acts.
  GameObject* owner = world.createObject("Owner", nullptr, false);
  setField(*owner->addComponent<ObjectFalseOnActive>(), "obj", FieldValue{target});
  EXPECT_TRUE(target->activeSelf());
  owner->setActive(true);
  EXPECT_FALSE(target->activeSelf());
  // The target is shown again by hand, since otherwise the second enable would have nothing to
  // hide and the last check would prove nothing. No frames run, so the hiding has to happen inside
  // setActive().
  target->setActive(true);
  owner->setActive(false);
  owner->setActive(true);
  EXPECT_FALSE(target->activeSelf());
}

// Both targets start inactive, so a true result can only come from the script. The "obj1" field is
// left unset to show that a missing object is skipped without an error.
TEST(OneLineProps, EnvScriptSwitchesTheEnvironmentAndThePresentOthersOn) {
  TestContext ctx;
  World& world = ctx.world();
  GameObject* env = world.createObject("Env", nullptr, false);
  GameObject* mother = world.createObject("Mother", nullptr, false);
  auto* script = world.createObject("Switch")->addComponent<EnvScript>();
  setField(*script, "env", FieldValue{env});
  setField(*script, "Player", FieldValue{mother});
  ctx.frames(1);
  EXPECT_TRUE(env->activeSelf());
  EXPECT_TRUE(mother->activeSelf());
  EXPECT_TRUE(ctx.errors.empty()) << "obj1 may be empty";
}

TEST(OneLineProps, NewBehaviourScriptLogsTheFourCornersOfItsRectangle) {
  TestContext ctx;
  GameObject* panel = ctx.world().createObject("Panel");
  auto* rect = panel->addComponent<UiRect>();
  rect->setAnchors({0, 0}, {0, 0});
  rect->setPivot({0, 0});
  rect->setPosition({10, 20});
  rect->setSize({100, 50});
  panel->addComponent<NewBehaviourScript>();
  // Drops anything logged during setup, so the count of four below covers just the one frame.
  ctx.logLines.clear();
  ctx.frames(1);
  ASSERT_EQ(ctx.logLines.size(), 4u);
  const UiBox box = rect->screenRect();
  // The order runs round the rectangle from (x, y) along the y side first. For a box at 10, 20
  // sized 100 by 50 it would be (10, 20), (10, 70), (110, 70), (110, 20), and the index printed in
  // each log line has to match it.
  const std::vector<std::pair<float, float>> corners{{box.x, box.y},
                                                     {box.x, box.y + box.h},
                                                     {box.x + box.w, box.y + box.h},
                                                     {box.x + box.w, box.y}};
  for (size_t i = 0; i < corners.size(); ++i) {
    std::ostringstream expected;
    expected << "World Corner " << i << " : (" << corners[i].first << ", " << corners[i].second
             << ", 0)";
    EXPECT_NE(ctx.logLines[i].find(expected.str()), std::string::npos) << ctx.logLines[i];
  }
}

// What a house scene writes for each station and prop: every field loads without an error.
struct SceneEntry {
  const char* type;
  const char* fields;  // JSON members after "type"
};

// Catches a field name or value type that the scene loader no longer accepts for a component. The
// station is written as inactive, so the entries test loading and not behaviour.
class SceneFields : public ::testing::TestWithParam<SceneEntry> {};

TEST_P(SceneFields, LoadFromAScene) {
  const SceneEntry& e = GetParam();
  // The process id and the type name keep test processes and parameters from overwriting each
  // other's file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("cradle-props-" + std::to_string(::getpid()) + "-" + e.type + ".json");
  // Target carries a renderer, a text, an audio source and an animator, so one name can serve
  // references of different kinds. The stream is a temporary, so the file is flushed and closed at
  // the end of this statement, before the loader opens it.
  std::ofstream(file) << R"({"objects":[{"name":"Target","components":[{"type":"MeshRenderer"},)"
                      << R"({"type":"Text"},{"type":"AudioSource"},{"type":"Animator"}]},)"
                      << R"({"name":"Station","active":false,"components":[{"type":")" << e.type
                      << "\"" << e.fields << "}]}]}";
  TestContext ctx;
  registerEngineTypes(ctx->types());
  registerGameTypes(ctx->types());
  const auto errors = SceneLoader(*ctx).load(file);
  // Removed before any check, so a failing case leaves no file behind.
  std::filesystem::remove(file);
  for (const LoadError& error : errors)
    ADD_FAILURE() << error.text();
  // The station is inactive and is looked up by path. The single component expected below is the
  // one named by the entry.
  GameObject* station = ctx.world().findPath("Station");
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(station->components().size(), 1u);
}

// The field text starts with a comma because it is pasted straight after the type's closing quote.
// An empty string therefore yields a component with only its type. Null entries check that
// optional references may be left out.
INSTANTIATE_TEST_SUITE_P(
    Props, SceneFields,
    ::testing::Values(
        SceneEntry{"toiletACtion",
                   R"(,"cleanToilet":"Target","dirtyToilet":"Target","player":null,)"
                   R"("joystick":"Target")"},
        SceneEntry{"trashScript",
                   R"(,"outof":10,"basketbool":false,"uiManage":null,"cylinder":"Target",)"
                   R"("ThisGoalCount":10,"GoalsConceded":0,"audio":"Target")"},
        SceneEntry{"pipe", R"(,"diaper":20,"trash":20,"particles":"Target")"},
        SceneEntry{"painting",
                   R"(,"materal":[0.2,0.4,0.9],"materalTexture":"wall","rend":"Target")"},
        SceneEntry{"DoorOpen", R"(,"animator":"Target")"},
        SceneEntry{"OpenD", R"(,"door":"Target")"}, SceneEntry{"PointLighter", R"(,"isTrue":true)"},
        SceneEntry{"SwitchOnOff", R"(,"SwitchOn":true,"objects":["Target",null])"},
        SceneEntry{"EnvScript", R"(,"env":"Target","Player":null,"obj1":null)"},
        SceneEntry{"offsetScript", R"(,"scrollSpeed":-1.5,"rend":"Target")"},
        SceneEntry{"BillBoard", ""}, SceneEntry{"BabyAnimationController", R"(,"anim":null)"},
        SceneEntry{"level4", R"(,"player":null,"diaper1":"Target")"},
        SceneEntry{"ObjectFalseOnActive", R"(,"obj":"Target")"},
        SceneEntry{"abc", R"(,"a":"Target")"}, SceneEntry{"NewBehaviourScript", ""},
        SceneEntry{"ImagePanel", ""}),
    [](const auto& param) { return std::string(param.param.type); });

}  // namespace
}  // namespace cradle::test
