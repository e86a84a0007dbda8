// The pick point's scene-bound operations: control changes that return the mother to her
// entry pose, the respawn of food and coffee, the fade pair and the item operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/props/FoodAction.h"
#include "tests/game/tasks/TaskTestWorld.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;

// Fixture for the operations that a pick point offers to the scene. The constructor lets the
// mother enter point 0, which records her pose, and then moves her elsewhere, so a return to the
// recorded pose can be told from standing still. The tests then call an operation, directly or by
// name, and read the result from the mother's slots, her animator, the trace and the log.
class PickPointOperations : public TaskWorld {
 public:
  PickPointOperations() {
    std::filesystem::create_directories(assets.dir / "animators");
    // The file name matches the animcontroller2nd value set below; a control change that switches
    // the animator ends with this controller on the mother.
    assets.write("animators/Second.json", R"({"states": [{"name": "Cook", "length": 1.0}]})");
    pick = pickPoints[0];
    set(*pick, "animcontroller2nd", {std::string("Second")});
    child = make("Child");
    set(*pick, "child", ref(child));
    // The mother entered here at (1, 0, 2), facing +x, and has walked on since.
    setLevel(30);
    // The pose has to be set before the entry, since the entry is what records it. Level 30 has no
    // task script, so the entry does nothing else.
    mother->transform().setPosition({1, 0, 2});
    mother->transform().setEulerAngles({0, 90, 0});
    pick->onTriggerEnter(*motherCollider);
    // A different place and facing, without which backAtEntryPose would hold even if an operation
    // moved nothing.
    mother->transform().setPosition({9, 0, 9});
    mother->transform().setEulerAngles({0, 0, 0});
    // Drops the lines written by the setup, so a test can compare the trace from its first line.
    ctx.trace.lines.clear();
  }

  // Indices come out in ascending order, so the expected lists must be sorted too. An empty list
  // means that the mother holds nothing.
  std::vector<int> shownSlots() const {
    std::vector<int> shown;
    for (int i = 0; i < slot::kCount; ++i)
      if (slots[static_cast<size_t>(i)]->activeSelf()) shown.push_back(i);
    return shown;
  }
  // The position is compared exactly, the rotation by angle, because a quaternion built from Euler
  // angles carries rounding errors.
  bool backAtEntryPose() const {
    return mother->transform().position() == Vec3{1, 0, 2} &&
           angleBetween(mother->transform().rotation(), Quat::euler({0, 90, 0})) < 0.01f;
  }

  PickPointScript* pick = nullptr;
  GameObject* child = nullptr;
};

// Level 5 is a case of ControlChange without an item: the finish is armed, the controller switched
// and the pose restored, yet no slot is shown.
TEST_F(PickPointOperations, ControlChangeArmsTheFinishAndReturnsTheMotherWithoutAnItem) {
  setLevel(5);
  pick->ControlChange();
  EXPECT_TRUE(finish->canFinish);
  EXPECT_EQ(motherAnimator->controllerName(), "Second");
  EXPECT_TRUE(backAtEntryPose());
  EXPECT_EQ(shownSlots(), std::vector<int>{});
  EXPECT_FALSE(pick->object().activeSelf());
  EXPECT_FALSE(placed[0]->activeSelf());
  EXPECT_EQ(lines("sound"), Lines{"sound path=picksound clip=pick"});
}

TEST_F(PickPointOperations, ControlChangesHandTheLevelsItem) {
  struct Case {
    int level;
    const char* op;
    std::vector<int> slots;
    bool newController;
  };
  // The item depends on both operation and level. Level 19 gets slot 5 from ControlChangeLevel19
  // but nothing from ControlChangeLevel21, and level 22 gets slot 13 from two operations, of which
  // ControlChangeLevel23 keeps the old controller.
  const Case cases[] = {
      {10, "ControlChange", {5}, true},         {17, "ControlChange", {1}, true},
      {14, "ControlChangeLevel19", {}, true},   {19, "ControlChangeLevel19", {5}, true},
      {18, "ControlChangeLevel19", {1}, true},  {20, "ControlChangeLevel19", {12}, true},
      {22, "ControlChangeLevel19", {13}, true}, {20, "ControlChangeLevel21", {17}, true},
      {19, "ControlChangeLevel21", {}, true},   {22, "ControlChangeLevel23", {13}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // The cases share one world, so whatever an operation changes is put back by hand: slots,
    // point, controller and pose.
    for (GameObject* s : slots)
      s->setActive(false);
    pick->object().setActive(true);
    // Earlier cases leave "Second" on the mother. Without this reset the last case, which expects
    // "Mother", would fail.
    motherAnimator->useController(controllerOf("Mother", kMotherStates));
    mother->transform().setPosition({9, 0, 9});
    setLevel(c.level);
    // Looks the operation up by its name in the type's table, so the test covers the registered
    // name as well as the method.
    ASSERT_EQ(pick->type().op(c.op)->call(*pick, ""), "");
    EXPECT_EQ(shownSlots(), c.slots);
    EXPECT_EQ(motherAnimator->controllerName(), c.newController ? "Second" : "Mother");
    EXPECT_TRUE(backAtEntryPose());
    EXPECT_FALSE(pick->object().activeSelf());
  }
}

TEST_F(PickPointOperations, OnLevel21TheChildGoesBeforeTheItemComes) {
  setLevel(21);
  pick->ControlChangeLevel19();
  Lines active = lines("active");
  // Stops here if the trace is too short, since the next two lines index into it.
  ASSERT_GE(active.size(), 2u);
  // The trace keeps the order of the changes, which the final active states could not show.
  EXPECT_EQ(active[0], "active path=Child value=false");
  EXPECT_EQ(active[1], "active path=Mother/Slot18 value=true");
}

TEST_F(PickPointOperations, RespawnEnergyShowsEveryCupAndFoodEntry) {
  std::vector<GameObject*> cups, food;
  for (int i = 0; i < 6; ++i)
    cups.push_back(make("Cup" + std::to_string(i), nullptr, false));
  for (int i = 0; i < 12; ++i) {
    // Entries with an odd index get a hidden child, so the twelve entries cover food both with and
    // without something under it.
    food.push_back(make("Food" + std::to_string(i), nullptr, false));
    if (i % 2) make("Bite", food.back(), false);
  }
  set(*pick, "coffeeprefab", refs(cups));
  set(*pick, "foodprefab", refs(food));
  // This meal is in neither of the pick point's lists. It can come back only if the operation also
  // reaches the FoodAction components in the world.
  GameObject* plate = make("Plate");
  auto* action = plate->addComponent<FoodAction>();
  GameObject* meal = make("Meal", plate, false);
  set(*action, "food", ref(meal));
  ctx.frames(1, kDt);

  pick->RespawnEnergy();
  for (GameObject* o : cups)
    EXPECT_TRUE(o->activeSelf()) << o->name();
  for (GameObject* o : food) {
    EXPECT_TRUE(o->activeSelf()) << o->name();
    // The even entries have no child, and asking for child 0 there would go out of range.
    if (o->childCount()) {
      EXPECT_TRUE(o->child(0)->activeSelf()) << o->name();
    }
  }
  EXPECT_TRUE(meal->activeSelf());
}

TEST_F(PickPointOperations, RespawnFoodShowsTheFirstFourAndTooShortListsAreReported) {
  std::vector<GameObject*> cups, food;
  for (int i = 0; i < 6; ++i)
    cups.push_back(make("Cup" + std::to_string(i), nullptr, false));
  for (int i = 0; i < 4; ++i) {
    food.push_back(make("Food" + std::to_string(i), nullptr, false));
    if (i % 2) make("Bite", food.back(), false);
  }
  set(*pick, "coffeeprefab", refs(cups));
  set(*pick, "foodprefab", refs(food));
  pick->RespawnFood();
  // Six cups are given but four come back: cups 0 to 3 are shown, 4 and 5 stay hidden.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(cups[i]->activeSelf(), i < 4) << i;
  for (GameObject* o : food)
    EXPECT_TRUE(o->activeSelf()) << o->name();

  // RespawnEnergy needs 6 cups and 12 food entries: it reports and shows nothing.
  for (GameObject* o : food)
    o->setActive(false);
  pick->RespawnEnergy();
  // Cup 5 is a useful witness because RespawnFood has already shown cups 0 to 3. The cup list is
  // long enough, so its staying hidden shows that the food length is checked before anything
  // appears.
  EXPECT_FALSE(cups[5]->activeSelf());
  EXPECT_FALSE(food[0]->activeSelf());
  EXPECT_NE(std::find_if(ctx.logLines.begin(), ctx.logLines.end(),
                         [](const std::string& l) {
                           return l == "PickPointScript: foodprefab needs 12 entries, has 4";
                         }),
            ctx.logLines.end());
}

TEST_F(PickPointOperations, FadeInMovesTheMotherAtOnceAndTheImageGoesTwoSecondsLater) {
  GameObject* image = make("Fade", nullptr, false);
  GameObject* spawn = make("Spawn");
  spawn->transform().setPosition({4, 0, -4});
  spawn->transform().setEulerAngles({0, 180, 0});
  set(*pick, "image", ref(image));
  set(*pick, "momNewSpawner", ref(spawn));
  pick->fadeIn();
  EXPECT_TRUE(image->activeSelf());
  EXPECT_EQ(mother->transform().position(), (Vec3{4, 0, -4}));
  // The spawner is turned by 180 degrees, but the mother keeps the zero rotation given in the
  // constructor: fadeIn takes over the position and not the facing.
  EXPECT_LT(angleBetween(mother->transform().rotation(), Quat{}), 0.01f);  // turned as before
  // 15 frames of 1/8 s make 1.875 s, just short of the delay; two more make 2.125 s, just past it.
  ctx.frames(15, kDt);
  EXPECT_TRUE(image->activeSelf());
  ctx.frames(2, kDt);
  EXPECT_FALSE(image->activeSelf());
}

TEST_F(PickPointOperations, ItemOperationsSwapTheMothersSlots) {
  struct Case {
    const char* op;
    std::vector<int> before;
    std::vector<int> after;
    bool water1After;
  };
  // feeder and pacifier replace one slot by another and hide water1, while diperPickUp adds slot 3
  // to empty hands and leaves water1 shown.
  const Case cases[] = {
      {"feeder", {0}, {1}, false},
      {"pacifier", {6}, {7}, false},
      {"diperPickUp", {}, {3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    for (GameObject* s : slots)
      s->setActive(false);
    for (int i : c.before)
      slots[static_cast<size_t>(i)]->setActive(true);
    // Shown before each case, so finding it hidden afterwards is the work of the operation.
    water1->setActive(true);
    ASSERT_EQ(pick->type().op(c.op)->call(*pick, ""), "");
    EXPECT_EQ(shownSlots(), c.after);
    EXPECT_EQ(water1->activeSelf(), c.water1After);
  }
}

TEST_F(PickPointOperations, FeedHandsTheFilledFeederOverWithAPickUp) {
  slots[slot::kFeederAtDispenser]->setActive(true);
  pick->feed();
  EXPECT_FALSE(openfeeder->activeSelf());
  EXPECT_EQ(shownSlots(), std::vector<int>{slot::kFeederFilling});
  // The swap from filling to ready feeder is a delayed call. After 1.125 s it has run and started
  // the pick-up gesture, which sets the animator to speed 6.
  ctx.frames(9, kDt);  // past 1 s
  EXPECT_EQ(shownSlots(), std::vector<int>{slot::kReadyFeeder});
  EXPECT_DOUBLE_EQ(motherAnimator->speed(), 6);
  // Now 1.75 s after feed. The gesture's own delay of 0.7 s counts from the hand-over and not from
  // the call to feed.
  ctx.frames(5, kDt);
  EXPECT_DOUBLE_EQ(motherAnimator->speed(), 0.1);
}

TEST_F(PickPointOperations, ChangeWaterColorCompletesTheLevel) {
  pick->changeWaterColor();
  ctx.frames(1, kDt);
  EXPECT_TRUE(completePanel->activeSelf());
}

}  // namespace
}  // namespace cradle::test
