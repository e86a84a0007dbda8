// The drain that swallows pampers on levels 13 and 17, and the painting that a brush
// finishes: both end the level through the interface's completion.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/props/painting.h"
#include "game/props/pipe.h"
#include "tests/game/props/StationFixture.h"

namespace cradle::test {
namespace {

// Two props that end a level are driven by contact: a pamper entering the drain's nozzle, and a
// brush touching the painting. Both act after a delay, so each test makes contact, runs the time
// on and asks completed(). The drain counts down from a start value that the level selects, while
// the painting needs a single touch. In both fixtures the fields are set before begin() and
// play(), and contact comes after them.
constexpr Vec3 kPampers{30, 0.1f, 30};

struct DrainCase {
  const char* name;
  int level;
  // Start values of the two counters; level 13 counts down the first and level 17 the second.
  long long diaper;
  long long trash;
  int completingPamper;  // 0: never within 12
};

class Drain : public StationScene {
 protected:
  // The nozzle rides on the mother (a child of her vacuum cleaner); the pamper lies in
  // front of it, so each time it is shown again it enters the nozzle.
  void startDrain(const DrainCase& c) {
    prepare(c.level);
    equipMother();
    GameObject* nozzle = world().createObject("Nozzle", mom);
    nozzle->transform().setLocalPosition({0, 0.1f, 0.8f});
    auto* volume = nozzle->addComponent<BoxCollider>();
    volume->setSize({0.5f, 0.3f, 0.5f});
    volume->setTrigger(true);
    drain = nozzle->addComponent<pipe>();
    dust = world().createObject("Dust", nullptr, false);
    setField(*drain, "diaper", FieldValue{c.diaper});
    setField(*drain, "trash", FieldValue{c.trash});
    setField(*drain, "particles", FieldValue{dust});
    pamper = box("Pamper", kPampers, {0.2f, 0.1f, 0.2f});
    pamper->setTag(std::string(tag::kPamper));
    // Kept hidden until dropPamper(), so nothing enters the nozzle while the scene is being set
    // up.
    pamper->setActive(false);
    begin();
    play();
    // Takes her to {30, 0, 29.2}; the nozzle's offset of {0, 0.1, 0.8} then puts it right on the
    // pamper.
    walkTo(kPampers - Vec3{0, 0.1f, 0.8f});
  }
  // A swallowed pamper has been hidden again, so showing it counts as a new entry and one object
  // serves for all twelve.
  void dropPamper() {
    pamper->setActive(true);
    seconds(kStep);
  }

  pipe* drain = nullptr;
  GameObject* dust = nullptr;
  GameObject* pamper = nullptr;
};

class DrainLevels : public Drain, public ::testing::WithParamInterface<DrainCase> {};

// With 20 at the start and 2 per pamper, the tenth reaches 0. An odd 5 goes 3, 1, -1, so the third
// ends the level although 0 is never hit exactly.
TEST_P(DrainLevels, EachPamperTakesTwoAndTheOneThatEmptiesItEndsTheLevel) {
  const DrainCase& c = GetParam();
  startDrain(c);
  for (int n = 1; n <= 12; ++n) {
    dropPamper();
    if (c.completingPamper == n) {
      // The completion falls between 0.9 and 1.1 s after the last pamper, so it is checked on both
      // sides.
      seconds(0.9);
      EXPECT_FALSE(completed()) << "pamper " << n;
      seconds(0.2);
      EXPECT_TRUE(completed()) << "pamper " << n;
    } else {
      seconds(1.1);
      // Before the deciding pamper the level is open, after it the level stays completed. The test
      // for 0 is needed because n > 0 holds for each pamper and would expect a completion in the
      // cases that have none.
      EXPECT_EQ(completed(), c.completingPamper != 0 && n > c.completingPamper) << "pamper " << n;
    }
  }
  if (c.completingPamper) {
    EXPECT_EQ(winCounter(), 2) << "one completion";
  }
}

// Level17IgnoresDiaper and Level12Drains start a counter at 2, which a single pamper would empty
// if that counter were in use on the level.
INSTANTIATE_TEST_SUITE_P(Levels, DrainLevels,
                         ::testing::Values(DrainCase{"Level13Diaper20", 13, 20, 218, 10},
                                           DrainCase{"Level13Diaper4", 13, 4, 218, 2},
                                           DrainCase{"Level17Trash20", 17, 20, 20, 10},
                                           DrainCase{"OddCountStillEnds", 13, 5, 218, 3},
                                           DrainCase{"Level17IgnoresDiaper", 17, 2, 218, 0},
                                           DrainCase{"Level12Drains", 12, 2, 2, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Drain, APamperIsSwallowedAndCountedOnItsLevel) {
  startDrain({"", 13, 20, 218, 0});
  dropPamper();
  EXPECT_FALSE(pamper->activeSelf());
  EXPECT_TRUE(dust->activeSelf());
  EXPECT_EQ(drain->diaper(), 18);
  // The other counter keeps its start value: a pamper is taken from one of them, not from both.
  EXPECT_EQ(drain->trash(), 218);
}

TEST_F(Drain, OnOtherLevelsAndForOtherItemsTheDrainDoesNothing) {
  startDrain({"", 13, 20, 218, 0});
  // The level stays 13, where a pamper would count; the tag is all that differs from the test
  // above.
  pamper->setTag("Feeder");
  dropPamper();
  EXPECT_TRUE(pamper->activeSelf());
  EXPECT_EQ(drain->diaper(), 20);
  EXPECT_FALSE(dust->activeSelf());
}

constexpr Vec3 kCanvas{-20, 1.5f, -20};

class Painting : public StationScene {
 protected:
  Painting() {
    prepare(20);
    equipMother();
    GameObject* wall = box("Painting", kCanvas, {2, 2, 0.6f});
    canvas = wall->addComponent<MeshRenderer>();
    canvas->setTexture("bare-wall");
    // Off on purpose, so that the scene start can be seen to switch it on.
    canvas->setEnabled(false);
    art = wall->addComponent<painting>();
    // Red, green and blue in that order; the expected colour adds an alpha of 1.
    setField(*art, "materal", FieldValue{FieldValue::List{{0.2}, {0.4}, {0.9}}});
    setField(*art, "materalTexture", FieldValue{std::string("finished-wall")});
    brush = world().createObject("Brush");
    brush->setTag(std::string(tag::kBrush));
    brush->addComponent<SphereCollider>()->setTrigger(true);
    brush->addComponent<RigidBody>()->setKinematic(true);
    // Moves the brush away before the scene begins, so the first contact is the one a test makes.
    park();
    begin();
    play();
  }
  void touch() {
    brush->transform().setPosition(kCanvas);
    seconds(kStep);
  }
  void park() {
    // The canvas is 0.6 deep, so it ends 0.3 from its centre; 5 away is clear of it and makes the
    // next touch() a new contact.
    brush->transform().setPosition(kCanvas + Vec3{0, 0, 5});
    seconds(kStep);
  }

  MeshRenderer* canvas = nullptr;
  painting* art = nullptr;
  GameObject* brush = nullptr;
};

TEST_F(Painting, TheSceneStartEnablesItsRenderer) {
  EXPECT_TRUE(canvas->enabled());
}

TEST_F(Painting, ABrushRepaintsItTwoSecondsLaterAndEndsTheLevel) {
  touch();
  // Nothing may change yet at 1.9 s; at 2.1 s texture and colour have both changed, and the
  // completion is looked for a tenth of a second later.
  seconds(1.9);
  EXPECT_EQ(canvas->texture(), "bare-wall");
  EXPECT_FALSE(completed());
  seconds(0.2);
  EXPECT_EQ(canvas->texture(), "finished-wall");
  EXPECT_EQ(canvas->color(), (Color{0.2f, 0.4f, 0.9f, 1}));
  seconds(0.1);
  EXPECT_TRUE(completed());
}

// Each contact completes on its own; the unlock of the next level happens once.
TEST_F(Painting, TwoContactsASecondApartCompleteTwiceASecondApart) {
  ctx->prefs().setInt("ULockLevel", 20);
  touch();
  park();
  // park() and the next touch() run one step each, so taking two steps off puts the contacts
  // exactly 1 s apart.
  seconds(1 - 2 * kStep);
  touch();
  // Long enough for both contacts to run through their delays.
  seconds(5);
  std::vector<double> completions;
  for (size_t i = 0; i < ctx.trace.lines.size(); ++i)
    if (ctx.trace.lines[i].find("op=UIManage.CompleteWait") != std::string::npos)
      completions.push_back(ctx.trace.stamps[i].gameTime);
  ASSERT_EQ(completions.size(), 2u);
  // Allows one step of slip between the two completions but not two.
  EXPECT_NEAR(completions[1] - completions[0], 1, 1.5 * kStep);
  EXPECT_EQ(ctx->prefs().getInt("ULockLevel"), 21);
  // The 20 stored at the start does not match this prefix, so a second count could come only from
  // unlocking again.
  const auto unlocks = std::count_if(
      ctx.trace.lines.begin(), ctx.trace.lines.end(),
      [](const std::string& line) { return line.starts_with("pref key=ULockLevel value=21"); });
  EXPECT_EQ(unlocks, 1);
}

TEST_F(Painting, AnythingButABrushLeavesItAsItIs) {
  brush->setTag("Pacifier");
  touch();
  // Well beyond the two seconds after which a brush would have repainted it.
  seconds(3);
  EXPECT_EQ(canvas->texture(), "bare-wall");
  EXPECT_FALSE(completed());
}

}  // namespace
}  // namespace cradle::test
