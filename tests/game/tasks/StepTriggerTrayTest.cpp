// The juice-tray trigger: the mother's entry swaps the tray for the juice tray; anyone
// else changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/Tags.h"
#include "game/tasks/TriggerScript.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// One row of the parameterised test: a name, the tags that enter one after another, and the tray
// expected at the end. The fixture builds both trays and the trigger script, and the tests call
// its handler directly without running physics. After the entries exactly one tray may be shown.
struct EntryCase {
  const char* name;
  std::vector<std::string> entrants;  // tags, in order of entry
  bool juiceShown;
};

class JuiceTrayTrigger : public ::testing::TestWithParam<EntryCase> {
 protected:
  JuiceTrayTrigger() {
    // The juice tray starts hidden and the plain tray shown, the reverse of the state after the
    // mother's entry.
    juiceTray = ctx.world().createObject("JuiceTray", nullptr, false);
    tray = ctx.world().createObject("Tray");
    GameObject* volume = ctx.world().createObject("TrayTrigger");
    volume->addComponent<BoxCollider>()->setTrigger(true);
    script = volume->addComponent<TriggerScript>();
    script->JuiceTray = juiceTray;
    script->Tray = tray;
  }

  // Makes a new object on each call, so "MotherTwice" means two different colliders with the same
  // tag.
  Collider& entrant(const std::string& tagName) {
    GameObject* o = ctx.world().createObject("Entrant");
    o->setTag(tagName);
    return *o->addComponent<CapsuleCollider>();
  }

  TestContext ctx;
  GameObject* juiceTray = nullptr;
  GameObject* tray = nullptr;
  TriggerScript* script = nullptr;
};

TEST_P(JuiceTrayTrigger, SwapsTheTraysOnlyForTheMother) {
  for (const std::string& tagName : GetParam().entrants)
    script->onTriggerEnter(entrant(tagName));
  EXPECT_EQ(juiceTray->activeSelf(), GetParam().juiceShown);
  EXPECT_EQ(tray->activeSelf(), !GetParam().juiceShown);
}

// The last argument turns each row's name into the test name, which googletest requires to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Entries, JuiceTrayTrigger,
    ::testing::Values(EntryCase{"Mother", {"Player"}, true},
                      EntryCase{"MotherTwice", {"Player", "Player"}, true},
                      EntryCase{"Husband", {"Husband"}, false},
                      EntryCase{"Untagged", {"Untagged"}, false},
                      EntryCase{"TagCaseMatters", {"player"}, false},
                      EntryCase{"OthersThenMother", {"diaper", "Husband1", "Player"}, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A plain TEST_F on the parameterised fixture: it runs once, and GetParam must not be called in
// it.
TEST_F(JuiceTrayTrigger, MissingTraysAreSkipped) {
  script->JuiceTray = {};
  script->onTriggerEnter(entrant("Player"));
  EXPECT_FALSE(tray->activeSelf());
  // The juice tray is still hidden here, because its reference was empty during the first entry;
  // the second entry has to show it.
  script->Tray = {};
  script->JuiceTray = juiceTray;
  script->onTriggerEnter(entrant("Player"));
  EXPECT_TRUE(juiceTray->activeSelf());
}

}  // namespace
}  // namespace cradle::test
