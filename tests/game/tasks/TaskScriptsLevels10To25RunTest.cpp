// Levels 10 to 25 run by a pick point in a small world: the survival chain over all its
// steps, repeated ranges on held points, and the level-specific composite steps.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/props/FoodAction.h"
#include "tests/game/tasks/TaskTestWorld.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;

// Runs single steps without walking the chain: a test takes one loose point, sets the counter to
// the step it wants and calls the trigger handler directly. What the step did is then read from
// the active flags of slots, cues and placed items, and from the trace lines.
class TaskScriptRuns : public TaskWorld {
 public:
  // A point off the chain: entering it runs the step of the counter set before.
  PickPointScript& loosePoint(bool held = false) {
    // Point 5 loses its tag so that it does not count as a chain point. The trace is cleared last,
    // so later line counts cover just the steps a test runs.
    PickPointScript& pick = *pickPoints[5];
    pick.object().setTag("Untagged");
    pick.object().setActive(true);
    hold(pick, held, false);
    ctx.frames(1, kDt);  // its start: the pick sound source
    ctx.trace.lines.clear();
    return pick;
  }
  void setCounter(int n) { set(*controller, "counter", {static_cast<long long>(n)}); }
  // The counter is written anew for each entry, so whatever the previous step left in it has no
  // effect. The point is shown again because many steps hide it.
  void enterAt(PickPointScript& pick, int counter) {
    setCounter(counter);
    pick.object().setActive(true);
    pick.onTriggerEnter(*motherCollider);
  }
  int pickUpTriggers() const {
    int n = 0;
    // The comparison gives a bool that adds 1 for each animation line with the pickup trigger.
    for (const std::string& line : lines("anim"))
      n += line.find("op=trigger name=pickup") != std::string::npos;
    return n;
  }

  // Six coffee cups, twelve food entries (odd ones with a bite) and a plate, all hidden.
  void giveRespawnItems(PickPointScript& pick) {
    for (int i = 0; i < 6; ++i)
      cups.push_back(make("Cup" + std::to_string(i), nullptr, false));
    for (int i = 0; i < 12; ++i) {
      food.push_back(make("Food" + std::to_string(i), nullptr, false));
      // Food1, Food3 and the other odd entries get a hidden child, so the respawn list mixes
      // entries with and without a bite.
      if (i % 2) make("Bite", food.back(), false);
    }
    set(pick, "coffeeprefab", refs(cups));
    set(pick, "foodprefab", refs(food));
    auto* action = make("Plate")->addComponent<FoodAction>();
    meal = make("Meal", &action->object(), false);
    set(*action, "food", ref(meal));
  }
  // Hides the cups, the food and the meal again, so that finding them active after a step proves
  // that this step brought them back.
  void eatEverything() {
    for (GameObject* o : cups)
      o->setActive(false);
    for (GameObject* o : food)
      o->setActive(false);
    meal->setActive(false);
  }
  // A single item still hidden makes the result false, so a partial respawn does not count. The
  // bites are not looked at.
  bool everythingBack() const {
    bool back = meal->activeSelf();
    for (GameObject* o : cups)
      back = back && o->activeSelf();
    for (GameObject* o : food)
      back = back && o->activeSelf();
    return back;
  }

  std::vector<GameObject*> cups, food;
  GameObject* meal = nullptr;
};

// Plays the 109 steps on one point and notes which of them move the deadline and which bring the
// food back. The same point can serve throughout because enterAt shows it again and sets the
// counter.
TEST_F(TaskScriptRuns, TheSurvivalChainRaisesTheDeadlineBy760OverItsSteps) {
  setLevel(25);
  PickPointScript& pick = loosePoint();
  giveRespawnItems(pick);
  ctx.frames(1, kDt);  // the plate's start: the food action's instance
  std::map<int, int> raised;
  std::vector<int> respawned;
  for (int step = 0; step < 109; ++step) {
    eatEverything();
    // The deadline accumulates over the loop, so each step's share is the difference from the
    // value just before it.
    int before = runtime->giventime;
    enterAt(pick, step);
    if (runtime->giventime != before) raised[step] = runtime->giventime - before;
    if (everythingBack()) respawned.push_back(step);
    ctx.frames(1, kDt);
  }
  EXPECT_EQ(runtime->giventime, 760);
  // The size is checked before the lookups below, because operator[] on a map adds an entry for a
  // missing step.
  EXPECT_EQ(raised.size(), 27u);
  EXPECT_EQ(raised[3], 40);
  EXPECT_EQ(raised[16], 40);
  EXPECT_EQ(raised[23], 30);
  EXPECT_EQ(raised[57], 20);
  EXPECT_EQ(raised[108], 25);
  EXPECT_EQ(respawned, (std::vector<int>{3, 10, 13}));
  EXPECT_EQ(lines("task").size(), 109u);
  EXPECT_TRUE(cue(Cue::kCloudPanel)->activeSelf());

  // Step 109 lies just past the last one, 108. Entering there must neither log a task nor move the
  // deadline.
  ctx.trace.lines.clear();
  enterAt(pick, 109);
  EXPECT_EQ(lines("task"), Lines{});
  EXPECT_EQ(runtime->giventime, 760);
}

TEST_F(TaskScriptRuns, SurvivalCuesStayForTheRoutineThatFollows) {
  struct Case {
    int counter;
    Cue shown;
  };
  // At counter 13 the row hides the pacifier cue and then shows the same cue, so the order of its
  // actions decides that the cue ends up visible.
  const Case cases[] = {{13, Cue::kPacifierCloud},
                        {30, Cue::kDiaperCloud},
                        {44, Cue::kPacifierCloud},
                        {78, Cue::kPurpleBallCloud}};
  setLevel(25);
  PickPointScript& pick = loosePoint();
  for (const Case& c : cases) {
    // The cue is hidden first, so its being active afterwards can come only from the step.
    cue(c.shown)->setActive(false);
    enterAt(pick, c.counter);
    EXPECT_TRUE(cue(c.shown)->activeSelf()) << "counter " << c.counter;
  }
}

TEST_F(TaskScriptRuns, ARepeatedRangeOnAHeldPointKeepsItsSourcesHeldBehaviour) {
  struct Case {
    int level;
    int counter;
    const char* mode;
    int slotShown;  // -1: none
    size_t sounds;
  };
  // A repeated step maps to step - first + source. In level 18 the range from 38 repeats from 12,
  // so 39 becomes 39 - 38 + 12 = 13, a pass that is skipped on a held point. In level 19 the range
  // from 20 repeats from 0, so 34 becomes 14.
  const Case cases[] = {
      {18, 38, "not hidden", slot::kEmptyFeeder, 1},  // as step 12, take 0
      {18, 39, "skipped", -1, 0},                     // as step 13, pass
      {18, 54, "not hidden", slot::kLaundry, 1},      // as step 2
      {19, 22, "not hidden", slot::kCarried, 0},      // as step 2, the silent carry
      {19, 34, "skipped", -1, 0},                     // as step 14, pass
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " counter " + std::to_string(c.counter));
    rebuildIn("SurvivalMode");
    setLevel(c.level);
    PickPointScript& pick = loosePoint(true);
    enterAt(pick, c.counter);
    // The log names the step that was entered, such as 39, and not the source step 13 whose row
    // ran.
    EXPECT_EQ(lines("task"), Lines{"task level=" + std::to_string(c.level) +
                                   " step=" + std::to_string(c.counter) + " mode=" + c.mode});
    EXPECT_TRUE(pick.object().activeSelf());
    // Each slot must be active exactly when it is the expected one. With -1 no index matches, so
    // all slots must be hidden.
    for (int s = 0; s < slot::kCount; ++s)
      EXPECT_EQ(slots[s]->activeSelf(), s == c.slotShown) << "slot " << s;
    EXPECT_EQ(lines("sound").size(), c.sounds);
  }
}

// Step 1 joins two routines in one entry: it puts the ball down, then at once takes the next item.
// The placed item is shown by the first half and hidden by the second, so it ends hidden.
TEST_F(TaskScriptRuns, LevelThirteenHandsTheBallOverAndTakesTheCarriedItemAtOnce) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "not held");
    rebuildIn("SurvivalMode");
    setLevel(13);
    PickPointScript& pick = loosePoint(held);
    enterAt(pick, 0);  // the ball is taken and its placed item stays
    EXPECT_TRUE(slots[slot::kPurpleBall]->activeSelf());
    EXPECT_TRUE(placed[5]->activeSelf());
    enterAt(pick, 1);
    EXPECT_FALSE(slots[slot::kPurpleBall]->activeSelf());
    EXPECT_TRUE(slots[slot::kCarried]->activeSelf());
    EXPECT_FALSE(placed[5]->activeSelf());
    // One pickup gesture comes from step 0 and one from the take inside step 1.
    EXPECT_EQ(pickUpTriggers(), 2);
    EXPECT_TRUE(cue(Cue::kCouchCloud)->activeSelf());
    EXPECT_EQ(babyAnimator->stateName(), "Excited");
    EXPECT_EQ(pick.object().activeSelf(), held);  // both hides left out when held
  }
}

TEST_F(TaskScriptRuns, LevelFifteenRunsTheBath) {
  GameObject* bathwater = make("Bathwater", mother, false);
  set(*controller, "bathwater", ref(bathwater));
  setLevel(15);
  PickPointScript& pick = loosePoint();
  // The first step only fills the tub: its row has no action that hides the point or plays a
  // sound, so the point stays and the sound trace is empty.
  enterAt(pick, 0);
  EXPECT_TRUE(bathwater->activeSelf());
  EXPECT_EQ(motherAnimator->stateName(), "wateranim");
  EXPECT_TRUE(pick.object().activeSelf());
  EXPECT_EQ(lines("sound"), Lines{});

  // The bath powder gesture turns on both the bubbles and the powder. The water goes at step 6
  // with the take, while the bubbles last until the put at step 7.
  enterAt(pick, 4);
  EXPECT_TRUE(bubbles->activeSelf());
  EXPECT_TRUE(powder->activeSelf());
  enterAt(pick, 6);
  EXPECT_FALSE(bathwater->activeSelf());
  EXPECT_TRUE(slots[slot::kCarried]->activeSelf());
  enterAt(pick, 7);
  EXPECT_FALSE(bubbles->activeSelf());
  EXPECT_FALSE(slots[slot::kCarried]->activeSelf());
  EXPECT_TRUE(cue(Cue::kDiaperCloud)->activeSelf());
}

TEST_F(TaskScriptRuns, LevelTwelvesCatPowderClearsOnlyItself) {
  setLevel(12);
  PickPointScript& pick = loosePoint();
  // The ordinary powder is switched on by hand, so that the test can tell whether the cat powder's
  // timed hide touches it as well.
  powder->setActive(true);
  enterAt(pick, 9);
  EXPECT_TRUE(powderCat->activeSelf());
  EXPECT_EQ(motherAnimator->stateName(), "Powder");
  ctx.frames(17, kDt);
  EXPECT_FALSE(powderCat->activeSelf());
  EXPECT_TRUE(powder->activeSelf());
}

TEST_F(TaskScriptRuns, LaundryHandOversSwitchTheMachineOnAndPopThePointsUp) {
  setLevel(11);
  PickPointScript& pick = loosePoint();
  for (int load = 0; load < 5; ++load) {
    SCOPED_TRACE("load " + std::to_string(load));
    // Loads use step pairs: load 0 is 16 and 17, load 4 is 24 and 25. The even step takes the
    // laundry and the odd one puts it in the machine.
    enterAt(pick, 16 + 2 * load);
    EXPECT_TRUE(slots[slot::kLaundry]->activeSelf());
    // The animator is switched off before the hand-over, so finding it enabled shows that this
    // step did it and not an earlier load.
    machine->getComponent<Animator>()->setEnabled(false);
    enterAt(pick, 17 + 2 * load);
    EXPECT_FALSE(slots[slot::kLaundry]->activeSelf());
    EXPECT_TRUE(machine->getComponent<Animator>()->enabled());
    EXPECT_TRUE(points->activeSelf());
    ctx.frames(9, kDt);
  }
}

TEST_F(TaskScriptRuns, StepsThatDifferFromTheirRoutine) {
  struct Case {
    const char* name;
    int level;
    int counter;
    bool held;
    bool pointShown;
    size_t sounds;
    size_t taskLines;
  };
  // Level 11 step 9 runs unchanged on a held point, so its hide takes effect, and its two sounds
  // are the pick sound and the laugh. Level 17 has just step 0, so counter 1 finds no row, and
  // level 22 has no table.
  const Case cases[] = {
      {"level 11 step 9 hides even a held point", 11, 9, true, false, 2, 1},
      {"level 16 step 14 carries silently", 16, 14, false, false, 0, 1},
      {"level 17 has one step", 17, 1, false, true, 0, 0},
      {"level 22 only records the pose", 22, 3, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rebuildIn("SurvivalMode");
    setLevel(c.level);
    PickPointScript& pick = loosePoint(c.held);
    // The position differs from the origin so that the recorded value cannot pass by default. It
    // is expected in each case, even where no step runs.
    mother->transform().setPosition({3, 0, 7});
    enterAt(pick, c.counter);
    EXPECT_EQ(pick.object().activeSelf(), c.pointShown);
    EXPECT_EQ(lines("sound").size(), c.sounds);
    EXPECT_EQ(lines("task").size(), c.taskLines);
    EXPECT_EQ(pick.recordedPosition(), (Vec3{3, 0, 7}));
  }
}

}  // namespace
}  // namespace cradle::test
