// The diaper basket and the catching surfaces: hits count towards the level's ten and go
// back to the hand, the tenth ends the level a second later, misses only go back.

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/props/trashScript.h"
#include "tests/game/props/StationFixture.h"

namespace cradle::test {
namespace {

// A diaper is moved into a basket's trigger and the shared count, the score text, the effect and
// the level's completion are followed from there. The fixture builds one basket on level 4 before
// play starts, and addBasket() can add another that feeds the same count in gm. dunk() stands in
// for a throw and runs one step, so its results can be read straight away, while removal of the
// body, the end of the effect and the completion need further time. The win counter reveals a
// repeated completion, because a second run would change it from 2 to 1.
constexpr Vec3 kBasketMouth{10, 0.5f, 10};

class Basket : public StationScene {
 protected:
  Basket() {
    prepare(4);
    equipMother();
    score = world().createObject("BasketPoint")->addComponent<Text>();
    // The score text is handed over before begin(), so it is in place when the level starts.
    gm->basketpoint = score;
    basket = addBasket("Basket", kBasketMouth);
    begin();
    play();
  }

  // The effect starts hidden and has to stay the first child, because effect() fetches it by
  // index. The object is its own audio target and does not play on awake, so a sound attempt comes
  // from a hit.
  trashScript* addBasket(const std::string& name, Vec3 mouth) {
    GameObject* o = box(name, mouth, {1, 1, 1});
    o->setTag(std::string(tag::kBasket));
    o->addComponent<AudioSource>()->setPlayOnAwake(false);
    auto* script = o->addComponent<trashScript>();
    GameObject* effect = world().createObject(name + "Effect", o, false);
    setField(*script, "cylinder", FieldValue{effect});
    setField(*script, "audio", FieldValue{o});
    return script;
  }

  // The diaper, flying as after a throw, drops into a basket's mouth.
  void dunk(Vec3 mouth = kBasketMouth) {
    // Gravity is off so the diaper stays at the mouth for the step. A body is added only if there
    // is none, since a return to the hand removes it.
    if (!diaper->getComponent<RigidBody>()) diaper->addComponent<RigidBody>()->setUseGravity(false);
    diaper->transform().setPosition(mouth);
    seconds(kStep);
  }
  // Both parts matter: a hidden diaper can be at the hand's position and still not count as held.
  bool inHand() const {
    return distance(diaperAt(), hand->transform().position()) < 1e-4f && diaper->activeSelf();
  }
  GameObject* effect() const { return basket->object().child(0); }
  // The basket's source has no clip here: each play is logged as such.
  int basketSoundsTried() const {
    int tried = 0;
    for (const std::string& line : ctx.logLines)
      tried += line.find("AudioSource on 'Basket'") != std::string::npos;
    return tried;
  }

  Text* score = nullptr;
  trashScript* basket = nullptr;
};

TEST_F(Basket, AHitCountsShowsTheScoreAndReturnsTheDiaper) {
  dunk();
  EXPECT_EQ(gm->countbasket, 1);
  EXPECT_EQ(basket->GoalsConceded(), 1);
  EXPECT_EQ(score->text(), "1/10");
  EXPECT_TRUE(inHand());
  EXPECT_TRUE(effect()->activeSelf());
  EXPECT_EQ(basketSoundsTried(), 1);
  // The body goes only by the following step, so it is not checked right after the hit.
  seconds(kStep);
  EXPECT_EQ(diaper->getComponent<RigidBody>(), nullptr) << "no body once back in the hand";
  seconds(0.3);
  EXPECT_FALSE(effect()->activeSelf()) << "the effect lasts 0.3 s";
}

TEST_F(Basket, TheTenthHitShowsTenOfTenAndCompletesOneSecondLater) {
  for (int hit = 1; hit <= 9; ++hit)
    dunk();
  EXPECT_EQ(score->text(), "9/10");
  EXPECT_FALSE(basket->basketbool());
  dunk();
  EXPECT_EQ(score->text(), "10/10");
  EXPECT_TRUE(basket->basketbool());
  // The two waits bracket the one-second delay: nothing at 0.9 s, complete at 1.1 s.
  seconds(0.9);
  EXPECT_FALSE(completed());
  seconds(0.2);
  EXPECT_TRUE(completed());
  EXPECT_EQ(winCounter(), 2);

  dunk();  // an eleventh: nothing
  EXPECT_EQ(gm->countbasket, 10);
  EXPECT_EQ(basket->GoalsConceded(), 10);
  EXPECT_EQ(score->text(), "10/10");
  // A closed basket does not send the diaper back either, so it stays where it was dropped.
  EXPECT_FALSE(inHand());
  seconds(2);
  EXPECT_EQ(winCounter(), 2) << "one completion";
}

TEST_F(Basket, ABasketTakesNoMoreThanItsGoalCount) {
  // The basket's own goal is lowered to 3, so hits four and five must leave the count alone. The
  // score still reads out of 10, because the second number does not follow this field.
  setField(*basket, "ThisGoalCount", FieldValue{3LL});
  for (int hit = 1; hit <= 5; ++hit) {
    dunk();
    diaper->transform().setPosition(hand->transform().position());
  }
  EXPECT_EQ(gm->countbasket, 3);
  EXPECT_EQ(score->text(), "3/10");
}

// Each half spoils one tag and leaves the other right, so neither the basket's tag nor the
// diaper's is enough alone.
TEST_F(Basket, OnlyADiaperIntoATaggedBasketCounts) {
  basket->object().setTag("Untagged");
  dunk();
  EXPECT_EQ(gm->countbasket, 0);
  basket->object().setTag(std::string(tag::kBasket));
  diaper->setTag("Feeder");
  dunk(kBasketMouth + Vec3{0, 0.1f, 0});
  EXPECT_EQ(gm->countbasket, 0);
}

TEST_F(Basket, TwoBasketsShareTheTenAndEndTheLevelOnce) {
  constexpr Vec3 kSecondMouth{14, 0.5f, 10};
  trashScript* second = addBasket("Basket2", kSecondMouth);
  for (int hit = 1; hit <= 11; ++hit) {
    // Odd hits go to the first basket and even ones to the second, so the tenth closes the second.
    // The eleventh lands in the first, which has taken only six of its own ten, and still counts.
    dunk(hit % 2 ? kBasketMouth : kSecondMouth);
    diaper->transform().setPosition(hand->transform().position());
  }
  EXPECT_EQ(gm->countbasket, 11) << "the first basket is still open";
  EXPECT_EQ(score->text(), "11/10");
  EXPECT_NE(basket->basketbool(), second->basketbool()) << "the one that reached ten closed";
  seconds(2);
  EXPECT_TRUE(completed());
  EXPECT_EQ(winCounter(), 2) << "one completion";
}

TEST_F(Basket, AMissedThrowReturnsTheDiaperWithoutACount) {
  GameObject* camera = world().createObject("Camera", mom);
  setField(*controller, "playercamera", FieldValue{camera});
  const Vec3 start = mom->transform().position();
  // A solid wall, not a trigger, standing 4 in front of her. It has the same script as a basket
  // but no basket tag and no fields set, which makes it a surface that only returns the diaper.
  GameObject* wall = box("Wall", start + Vec3{0, 1, 4}, {6, 4, 0.5f}, false);
  wall->addComponent<trashScript>();

  controller->ThrowButton();
  seconds(kStep);
  EXPECT_FALSE(inHand()) << "in flight";
  seconds(1);
  EXPECT_TRUE(inHand());
  EXPECT_EQ(diaper->getComponent<RigidBody>(), nullptr);
  EXPECT_EQ(gm->countbasket, 0);
  // The score text is still empty, so a miss does not even write a zero.
  EXPECT_EQ(score->text(), "");
  EXPECT_FALSE(completed());

  controller->ThrowButton();  // back in the hand, it can be thrown again
  // Checked with no step in between: ThrowButton() has to add the body at once.
  ASSERT_NE(diaper->getComponent<RigidBody>(), nullptr);
  seconds(1);
  EXPECT_TRUE(inHand());
}

// The diaper is visible before the hit, so the hit itself hides it. With no pose to return to, it
// stays hidden, an error is reported and the count is not raised, so a hit counts only if the
// return succeeds.
TEST_F(Basket, WithoutAHandPoseTheDiaperStaysHiddenAndUncounted) {
  setField(*controller, "diaperPos", FieldValue{static_cast<GameObject*>(nullptr)});
  dunk();
  EXPECT_FALSE(diaper->activeSelf());
  EXPECT_EQ(gm->countbasket, 0);
  EXPECT_FALSE(ctx.errors.empty());
}

}  // namespace
}  // namespace cradle::test
