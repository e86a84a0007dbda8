// Food and coffee: the hand button shown while someone stands at the item, and taking the
// item through that button refilling the level runtime's meter on the levels that offer it.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/props/FoodAction.h"
#include "game/props/coffee.h"
#include "game/runtime/GameManager.h"
#include "tests/game/props/MotherFixture.h"

namespace cradle::test {
namespace {

// Each test builds an item with a hand button, brings someone to it and watches what the button,
// the meters and the level runtime do. Standing in the item's trigger volume shows the button;
// clicking it calls the item's newButton through the button's target and op fields. The refill
// follows a moment later, so the tests run time on before reading the meter. The level and the
// item's tag decide whether a refill happens, while the button hides after a press in either case.
enum class Item { Food, Coffee };

class HandRefill : public MotherFixture {
 protected:
  // The item at kAt with its hand button, and a level runtime with both meters.
  void build(Item kind, int level, std::string_view ownTag) {
    // Stored before any object exists, so everything that starts later sees the level of the case.
    ctx->prefs().setInt("Level", level);
    // No field links the manager to the two meters; the sliders carry tags and exist before the
    // manager is created.
    hunger = meter(tag::kHungerSlider);
    coffeeMeter = meter(tag::kCoffeeSlider);
    manager = world().createObject("GameManager")->addComponent<GameManager>();

    GameObject* o = station("Item", kAt);
    o->setTag(std::string(ownTag));
    shown = world().createObject("Shown");
    marker = world().createObject("Marker");
    // Created inactive: the button binds its operation when it is first shown.
    handButton = world().createObject("HandButton", nullptr, false);
    auto* button = handButton->addComponent<Button>();
    // Held by the base type so that the fields both items share are set by the same lines; the
    // name of the item's own object differs, "food" or "coffee1".
    Component* item = nullptr;
    if (kind == Item::Food) {
      item = o->addComponent<FoodAction>();
      setField(*item, "food", FieldValue{shown});
    } else {
      item = o->addComponent<coffee>();
      setField(*item, "coffee1", FieldValue{shown});
    }
    setField(*item, "pickup", FieldValue{marker});
    setField(*item, "handButton", FieldValue{handButton});
    setField(*button, "target", FieldValue{o});
    // Type name plus method, so "FoodAction.newButton" or "coffee.newButton", called on the item
    // set as target.
    setField(*button, "op",
             FieldValue{std::string(kind == Item::Food ? "FoodAction" : "coffee") + ".newButton"});
    seconds(kStep);  // the scene starts
  }
  Slider* meter(std::string_view meterTag) {
    GameObject* o = world().createObject(std::string(meterTag));
    o->setTag(std::string(meterTag));
    return o->addComponent<Slider>();
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the checks after it
  // still run.
  void press() { ASSERT_TRUE(handButton->getComponent<Button>()->click()); }
  // Nothing is carried here; it is her own body that enters. Her feet land at {-10, 0, -0.5}, and
  // the item's volume reaches from -1 to 1 in z, so her capsule of radius 0.3 is well inside.
  void standAtItem() { reachInto(kAt); }

  static constexpr Vec3 kAt{-10, 1, 0};
  Slider* hunger = nullptr;
  Slider* coffeeMeter = nullptr;
  GameManager* manager = nullptr;
  GameObject* shown = nullptr;
  GameObject* marker = nullptr;
  GameObject* handButton = nullptr;
};

struct TakeCase {
  const char* name;
  Item item;
  int level;
  std::string_view ownTag;
  // Drives every expectation but two: the button hides and the animator is back at speed 1 whether
  // or not the meter is refilled.
  bool refills;
};

class Taking : public HandRefill, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(Taking, RefillsTheMeterOnlyOnTheItemsLevelsAndAlwaysHidesTheButton) {
  const TakeCase& c = GetParam();
  build(c.item, c.level, c.ownTag);
  Slider* filled = c.item == Item::Food ? hunger : coffeeMeter;
  const float gain = c.item == Item::Food ? 0.8f : 0.9f;
  // A low start keeps the sums below 1: 0.05 + 0.8 = 0.85 for food and 0.05 + 0.9 = 0.95 for
  // coffee.
  filled->setValue(0.05f);
  // Hidden beforehand, so that the refill can be seen to show it.
  filled->object().setActive(false);
  // Both flags start raised; a refill has to clear the one that belongs to its item, and a refused
  // one must leave it raised.
  manager->hungerfaint = manager->coffeefaint = true;

  standAtItem();
  ASSERT_TRUE(handButton->activeSelf());
  press();
  EXPECT_FALSE(handButton->activeSelf());
  seconds(0.8);  // past the refill delays and the 0.7-s gesture
  EXPECT_FLOAT_EQ(filled->value(), c.refills ? 0.05f + gain : 0.05f);
  EXPECT_EQ(filled->object().activeSelf(), c.refills) << "the meter is shown with the refill";
  EXPECT_EQ(shown->activeSelf(), !c.refills) << "the item is gone once taken";
  EXPECT_EQ(marker->activeSelf(), !c.refills);
  EXPECT_EQ(c.item == Item::Food ? manager->hungerfaint : manager->coffeefaint, !c.refills);
  EXPECT_EQ(animator->speed(), 1) << "back to normal speed after the gesture, if any";
}

// FoodWithAnotherTag keeps level 3, where food does refill, so the tag alone makes the difference
// there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Taking,
    ::testing::Values(TakeCase{"FoodOnLevel3", Item::Food, 3, tag::kFood, true},
                      TakeCase{"FoodOnSurvival", Item::Food, 25, tag::kFood, true},
                      TakeCase{"FoodOnLevel4", Item::Food, 4, tag::kFood, false},
                      TakeCase{"FoodWithAnotherTag", Item::Food, 3, tag::kCoffee, false},
                      TakeCase{"CoffeeOnLevel9", Item::Coffee, 9, tag::kCoffee, true},
                      TakeCase{"CoffeeOnLevel3", Item::Coffee, 3, tag::kCoffee, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(HandRefill, CoffeeRefillsInTheFrameAfterThePress) {
  build(Item::Coffee, 25, tag::kCoffee);
  coffeeMeter->setValue(0.05f);
  standAtItem();
  press();
  // No time has passed since the click, so the meter still has its old value; a single step then
  // brings the full 0.9.
  EXPECT_FLOAT_EQ(coffeeMeter->value(), 0.05f);
  seconds(kStep);
  EXPECT_FLOAT_EQ(coffeeMeter->value(), 0.95f);
}

TEST_F(HandRefill, FoodRefillsAfterATenthOfASecond) {
  build(Item::Food, 3, tag::kFood);
  hunger->setValue(0.05f);
  standAtItem();
  press();
  // Three steps of 0.02 s, short of the delay; the next three reach 0.12 s and are past it.
  seconds(0.06);
  EXPECT_FLOAT_EQ(hunger->value(), 0.05f);
  seconds(0.06);
  EXPECT_FLOAT_EQ(hunger->value(), 0.85f);
  EXPECT_EQ(FoodAction::instance(*ctx)->player(), mother) << "recorded when she came";
}

struct VisitorCase {
  const char* name;
  Item item;
  bool player;
  bool shows;
};

// Uses the same build() as the taking tests, but nobody presses: only coming and going is tested.
class Visitors : public HandRefill, public ::testing::WithParamInterface<VisitorCase> {};

TEST_P(Visitors, ShowTheHandButtonWhileThere) {
  const VisitorCase& c = GetParam();
  // Level 3 gives no coffee refill, yet the coffee button is expected for the mother: showing it
  // does not depend on the level.
  build(c.item, 3, c.item == Item::Food ? tag::kFood : tag::kCoffee);
  GameObject* visitor = mother;
  if (!c.player) {
    visitor = world().createObject("ThrownDiaper");
    visitor->addComponent<SphereCollider>()->setRadius(0.2f);
    auto* body = visitor->addComponent<RigidBody>();
    // Kinematic, so the body stays where the test puts it instead of falling out of the volume.
    body->setKinematic(true);
  }
  // Her position is at her feet, so she goes 1 lower than the item's centre; the thrown sphere is
  // placed by its own centre.
  visitor->transform().setPosition(c.player ? kAt - Vec3{0, 1, 0} : kAt);
  seconds(kStep);
  EXPECT_EQ(handButton->activeSelf(), c.shows);
  visitor->transform().setPosition({40, 0, 40});
  seconds(kStep);
  EXPECT_FALSE(handButton->activeSelf()) << "leaving hides it";
}

// Food shows its button for either visitor, coffee for the mother but not for the thrown body.
INSTANTIATE_TEST_SUITE_P(Cases, Visitors,
                         ::testing::Values(VisitorCase{"MotherAtFood", Item::Food, true, true},
                                           VisitorCase{"ThrownAtFood", Item::Food, false, true},
                                           VisitorCase{"MotherAtCoffee", Item::Coffee, true, true},
                                           VisitorCase{"ThrownAtCoffee", Item::Coffee, false,
                                                       false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace cradle::test
