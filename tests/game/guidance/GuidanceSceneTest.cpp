// The guidance and check-point scripts as a scene file binds them: every field by its name,
// the task points found by tag, and the arrow released by its marker through physics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/core/PrefKeys.h"
#include "game/guidance/ArrowRotator.h"
#include "game/guidance/DialogText.h"
#include "game/guidance/InstructionButton.h"
#include "game/guidance/InstructionTextPanel.h"
#include "game/guidance/MissionTextTyping.h"
#include "game/guidance/TouchObject.h"
#include "game/guidance/footIndicator.h"
#include "game/tasks/DestroyPickupPoints.h"
#include "game/tasks/StepsArrowTrigger.h"
#include "game/tasks/TriggerScript.h"
#include "game/tasks/checkPointScript.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// The keys must match the field names exactly, odd spelling included. References are object names
// or paths such as "Trays/Juice", and some point to objects listed later: Marker names Arrow
// before it appears. The mother starts at the origin, outside both the marker at x = -6 and the
// point at z = 20, so no trigger fires until the test moves her. Finish lies along x and Item0
// along z, so the arrow's direction tells which one it follows.
constexpr const char* kScene = R"({"objects": [
  {"name": "Info", "active": false, "components": [{"type": "Text"}]},
  {"name": "Mother", "tag": "Player", "position": [0, 0, 0], "components": [
    {"type": "RigidBody", "isKinematic": true, "useGravity": false},
    {"type": "CapsuleCollider"},
    {"type": "checkPointScript", "counter": 0, "infoImage": "Info", "infoText": "Info"}]},
  {"name": "checkPointParent", "children": [
    {"name": "P0", "tag": "checkPoint", "position": [0, 0, 20],
     "components": [{"type": "BoxCollider", "isTrigger": true}]},
    {"name": "Final", "tag": "finalPoint", "active": false}]},
  {"name": "Item0", "tag": "Point", "position": [0, 0, 20]},
  {"name": "Finish", "position": [20, 0, 0]},
  {"name": "Marker", "active": false, "position": [-6, 0, 0], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
    {"type": "StepsArrowTrigger", "arrow": "Arrow"}]},
  {"name": "Arrow", "position": [0, 1, 0], "components": [
    {"type": "ArrowRotator", "FPoint": "Finish", "stepPoint": "Marker", "stepTrigger": false}]},
  {"name": "Trail", "components": [
    {"type": "footIndicator", "footInArray": ["Feet/In0", "Feet/In1"], "footOutArray": ["Feet/Out0"],
     "foot3": [], "foot4": [], "foot5": [], "foot6": [], "foot7": [], "next": 0}]},
  {"name": "Feet", "children": [{"name": "In0", "active": false}, {"name": "In1", "active": false},
                                {"name": "Out0", "active": false}]},
  {"name": "Mission", "components": [
    {"type": "Text"},
    {"type": "MissionTextTyping", "story": ["zero", "one", "two"], "typeSound": "",
     "Typesoundsource": "Speaker"}]},
  {"name": "Speaker", "components": [{"type": "AudioSource", "playOnAwake": false}]},
  {"name": "Dialogue", "components": [
    {"type": "Text"},
    {"type": "DialogText", "sentences": ["hi", "there"], "index": 0, "text": "Dialogue",
     "typingSpeed": 0.05}]},
  {"name": "Help", "components": [
    {"type": "Text"}, {"type": "InstructionTextPanel", "textbox": "Help"}]},
  {"name": "HelpMarker", "tag": "ImageBtn", "components": [
    {"type": "InstructionButton", "instance": "Help", "cubetext": "cube",
     "InstructionPanel": "Help"}]},
  {"name": "Eye", "components": [{"type": "Camera"}, {"type": "TouchObject", "cam": "Eye"}]},
  {"name": "Trays", "components": [
    {"type": "TriggerScript", "JuiceTray": "Trays/Juice", "Tray": "Trays/Plain"},
    {"type": "DestroyPickupPoints", "pickPOints": ["Trays/Plain"]}],
   "children": [{"name": "Juice", "active": false}, {"name": "Plain"}]}
]})";

TEST(GuidanceScene, EveryFieldBindsByNameAndTheLevelRuns) {
  TempAssets assets;
  assets.write("scenes/Guidance.json", kScene);
  TestContext ctx(assets.dir);
  // Both sets of types are needed before loading, because the scene mixes engine components such
  // as Text and Camera with the game's own.
  registerEngineTypes(ctx->types());
  registerGameTypes(ctx->types());
  // The level is stored before the scene loads, since the arrow and the mission text choose their
  // behaviour by it as they start.
  ctx->prefs().setInt(prefkey::kLevel, 1);

  std::vector<std::string> problems;
  for (const LoadError& e : ctx->scenes().loadNow("Guidance"))
    problems.push_back(e.text());
  // Comparing with an empty list, not just checking for emptiness, makes a failure print the text
  // of each load error.
  EXPECT_EQ(problems, std::vector<std::string>{});
  // One frame lets the components start, which the checks on found points, typed text and
  // instances below depend on.
  ctx.frames(1, 0.125);
  EXPECT_EQ(ctx.errors, std::vector<std::string>{});

  World& world = ctx.world();
  auto* arrow = world.findPath("Arrow")->getComponent<ArrowRotator>();
  // The scene gives the arrow no such field value; the object was found through its "Point" tag.
  EXPECT_EQ(arrow->point.get(), world.findPath("Item0"));
  EXPECT_TRUE(arrow->stepTrigger);  // level 1 starts at the marker
  // The scene has the marker inactive and stepTrigger false, so both values here were set by the
  // running scripts and not by the loader.
  EXPECT_TRUE(world.findPath("Marker")->activeSelf());
  // Level 1 selects the story entry "one", and its first letter is already typed.
  EXPECT_EQ(world.findPath("Mission")->getComponent<Text>()->text(), "o");
  // The scene names only the object "Eye"; the reference resolves to the Camera component on it.
  EXPECT_EQ(world.findPath("Eye")->getComponent<TouchObject>()->cam.get(),
            world.findPath("Eye")->getComponent<Camera>());
  EXPECT_NE(world.findPath("HelpMarker")->getComponent<InstructionButton>()->instance.get(),
            nullptr);
  EXPECT_EQ(DialogText::instance(*ctx), world.findPath("Dialogue")->getComponent<DialogText>());
  EXPECT_EQ(DestroyPickupPoints::instance(*ctx),
            world.findPath("Trays")->getComponent<DestroyPickupPoints>());
  EXPECT_EQ(world.findPath("Trail")->getComponent<footIndicator>()->footInArray.size(), 2u);

  GameObject* mother = world.findPath("Mother");
  // This puts the mother in the middle of the marker's trigger box, which is 2 units wide around x
  // = -6.
  mother->transform().setPosition({-6, 0, 0});
  // The release has to come through physics: her collider overlaps the trigger, and the marker's
  // script then frees the arrow and goes inactive.
  ctx.frames(2, 0.125);
  EXPECT_FALSE(arrow->stepTrigger);
  EXPECT_FALSE(world.findPath("Marker")->activeSelf());
  // From the arrow at (0, 1, 0) to Item0 at (0, 0, 20) the forward z is about 20 / 20.02 = 0.999,
  // within the tolerance even with the height difference. Pointing at Finish or at the marker
  // would give about 0.
  EXPECT_NEAR(arrow->object().transform().forward().z, 1, 0.01);  // towards Item0

  // Now she stands on P0. It is the scene's one active check point, so passing it raises the
  // counter from 0 to 1 and activates the final point.
  mother->transform().setPosition({0, 0, 20});
  ctx.frames(2, 0.125);
  auto* counter = mother->getComponent<checkPointScript>();
  EXPECT_EQ(counter->counter, 1);
  EXPECT_TRUE(world.findPath("checkPointParent/Final")->activeSelf());
  EXPECT_EQ(world.findPath("Info")->getComponent<Text>()->text(), "去下一个任务点");
  // The second look at the errors covers what the trigger handling raised after the first frame.
  EXPECT_EQ(ctx.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace cradle::test
