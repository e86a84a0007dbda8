// The stations of the house of "GamePlay 3" as the scene wires them: doors that swing open
// around the mother, the toilet's visit, the basket and the surfaces that catch a missed
// diaper, the painting, the vacuum's drain, the direction arrow with its starting marker and
// level 0's footprints, all clear of level 0's chain.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "game/guidance/ArrowRotator.h"
#include "game/props/pipe.h"
#include "game/props/trashScript.h"
#include "game/runtime/GameManager.h"
#include "game/tasks/PlayerController.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Loads the real house scene at a chosen level and checks what its stations do to the mother and
// to the objects around her. load() prepares types, host and saved levels, loads the scene and
// dismisses the opening text; each test then teleports her with standAt(), lets frames pass with
// seconds() and looks at objects by their scene path. Positions are given in the house's own
// coordinates and turned into world ones, so the tests do not depend on where the house stands.
// The waits are chosen around the stations' own delays, so their lengths matter.
constexpr double kFrame = 1.0 / 50;
// Half of the mother's 1.6 m capsule. standAt() lifts her by this much, because her origin is the
// capsule's centre and not her feet.
constexpr float kCapsuleHalfHeight = 0.8f;
constexpr Vec3 kUp{0, 1, 0};

float horizontalDistance(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

class HouseStations : public ::testing::Test {
 protected:
  // `unlocked` above 0 keeps the movement tutorial away.
  void load(int level, int unlocked = 25) {
    // The types come before the scene that names them, and both level values are stored before
    // loadNow(), so whatever reads them while the scene starts finds this test's level.
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    installHost(*ctx, std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{}));
    ctx->prefs().setInt("Level", level);
    ctx->prefs().setInt("ULockLevel", unlocked);
    loadErrors = ctx->scenes().loadNow("GamePlay 3");
    mother = find("Mother");
    ASSERT_NE(mother, nullptr);
    seconds(0.1);
    GameObject* okButton = find("Canvas/TextPanel/OKButton");
    ASSERT_NE(okButton, nullptr);
    Button* ok = okButton->getComponent<Button>();
    ASSERT_NE(ok, nullptr);
    // The tests begin with the opening text dismissed; the frames before the click let the scene
    // start, and those after it let the click take effect.
    ASSERT_TRUE(ok->click());
    seconds(0.1);
  }

  GameObject* find(const std::string& path) { return ctx.world().findPath(path); }
  // Rounds to whole frames, so 0.1 s is 5 frames even if the division lands just below 5.
  void seconds(double s) { ctx.frames(static_cast<int>(std::lround(s / kFrame)), kFrame); }
  // True only if the object and all its parents are active. A path that finds nothing counts as
  // not shown.
  bool shown(const std::string& path) {
    GameObject* o = find(path);
    return o && o->activeInHierarchy();
  }

  // The house's rotation turned by `yaw` degrees: house-local headings, world rotations.
  Quat houseFacing(float yaw) {
    // The order matters: the yaw is applied first, in the house's frame, and the house's own
    // rotation after it.
    return find("House")->transform().rotation() * Quat::angleAxis(yaw, kUp);
  }
  // Stands the mother on the floor under a house-local point.
  void standAt(float x, float z, float yaw = 0) {
    // Height 0 in the house is its floor. She is placed directly, without walking, so triggers can
    // notice her only in the frames run afterwards. Her heading is reset too, to the house's own
    // unless a yaw is given.
    const Vec3 floor = find("House")->transform().transformPoint({x, 0, z});
    mother->transform().setPosition(floor + Vec3{0, kCapsuleHalfHeight, 0});
    mother->transform().setRotation(houseFacing(yaw));
  }
  // Measured against the parent, so a hinge reads the same however the house is turned.
  float localYaw(GameObject& o) { return o.transform().localEulerAngles().y; }

  TestContext ctx{CRADLE_ASSET_DIR};
  std::vector<LoadError> loadErrors;
  GameObject* mother = nullptr;
};

struct DoorCase {
  const char* name;
  float insideX, insideZ;    // house-local point in the doorway
  float outsideX, outsideZ;  // a point well away from it
  bool animated;
};

class Doors : public HouseStations, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(Doors, SwingOpenAroundTheMotherAndCloseBehindHer) {
  load(0);
  const DoorCase& c = GetParam();
  GameObject* hinge = find(std::string("House/Doors/") + c.name + "/Hinge");
  ASSERT_NE(hinge, nullptr);
  EXPECT_NEAR(localYaw(*hinge), 180, 0.01) << "closed at load";
  // The animator belongs to the door's sensor object, not to the hinge that is measured; only some
  // doors have one, as the case says.
  Animator* animator =
      find(std::string("House/Doors/") + c.name + "Sensor")->getComponent<Animator>();
  EXPECT_EQ(animator != nullptr, c.animated);

  standAt(c.insideX, c.insideZ);
  // The wait and the swing take 1.4 s, which leaves 0.2 s to spare before the angle is read.
  seconds(1.6);
  EXPECT_NEAR(localYaw(*hinge), 270, 0.5) << "0.4 s wait, 1 s swing";
  if (animator) {
    EXPECT_EQ(animator->stateName(), "Open");
  }

  // Closing gets the same 1.6 s, counted from the moment she is moved out of the doorway.
  standAt(c.outsideX, c.outsideZ);
  seconds(1.6);
  EXPECT_NEAR(localYaw(*hinge), 180, 0.5);
  if (animator) {
    EXPECT_EQ(animator->stateName(), "Closed");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Doors,
                         ::testing::Values(DoorCase{"HallBath", 4.5, -10, 4.5, -13.5, true},
                                           DoorCase{"CorridorNursery", -12, -2.5, -9, -2.5, false},
                                           DoorCase{"KitchenHall", 2.5, -6, 2.5, -2, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(HouseStations, ToiletHoldsTheMotherOnAToiletLevelAndStaysDirtyAWhile) {
  load(6);
  standAt(8.8, -10.7);
  seconds(1);
  RigidBody* body = mother->getComponent<RigidBody>();
  // Read 1 s into a 2 s hold. The next reading, at 2.5 s, falls after it.
  EXPECT_TRUE(body->frozenPosition().x && body->frozenPosition().z) << "held";
  seconds(1.5);
  EXPECT_FALSE(body->frozenPosition().x) << "let go after 2 s";
  EXPECT_TRUE(shown("House/Bathroom/Toilet/DirtyLook"));
  EXPECT_FALSE(shown("House/Bathroom/Toilet/CleanLook"));
  // She is moved away for the 10 s wait, so that she is not standing at the toilet while it turns
  // clean.
  standAt(6, -13.5);
  seconds(10);
  EXPECT_FALSE(shown("House/Bathroom/Toilet/DirtyLook")) << "clean again 10 s later";
  EXPECT_TRUE(shown("House/Bathroom/Toilet/CleanLook"));
}

TEST_F(HouseStations, ToiletOnLevelZeroOnlyNotesTheVisitor) {
  load(0);
  standAt(8.8, -10.7);
  seconds(3);
  EXPECT_FALSE(mother->getComponent<RigidBody>()->frozenPosition().x);
  // On a toilet level the dirty look is up 2.5 s after she arrives; here it has not appeared after
  // 3 s.
  EXPECT_FALSE(shown("House/Bathroom/Toilet/DirtyLook"));
}

// Adds a falling diaper to the house. drop() makes one and runs frames until something has brought
// it back to the mother's hand; the tests then check the count and the hand. She must stand well
// away from the drop point, or the diaper could be near the hand without having been caught.
class Diaper : public HouseStations {
 protected:
  // Lets a diaper fall from a house-local point, as a thrown one would.
  GameObject* drop(float x, float y, float z) {
    find("Mother/Hands/Slot19")->setActive(true);
    GameObject* diaper = ctx.world().createObject("Thrown");
    diaper->setTag("diaper");
    diaper->transform().setPosition(find("House")->transform().transformPoint({x, y, z}));
    diaper->addComponent<BoxCollider>()->setSize({0.15f, 0.15f, 0.15f});
    diaper->addComponent<RigidBody>();
    // Caught on its way down, before it falls again from the hand.
    for (int i = 0; i < 100 && !nearTheHand(*diaper); ++i)
      ctx.frames(1, kFrame);
    // Returned even if it never came back: the loop gives up after 100 frames, 2 s, and
    // expectBackInTheHand() then fails the test.
    return diaper;
  }
  // The hand's place is looked up on each call because it moves with the mother. Within 5 cm
  // counts as in the hand.
  bool nearTheHand(GameObject& diaper) {
    return distance(diaper.transform().position(),
                    find("Mother/DiaperPos")->transform().position()) < 0.05f;
  }
  void expectBackInTheHand(GameObject& diaper) {
    EXPECT_TRUE(nearTheHand(diaper));
    EXPECT_TRUE(find("Mother/Hands/Slot19")->activeSelf());
  }
};

// The basket stands only on the basket levels (4 and 24).
TEST_F(Diaper, IntoTheBasketCountsAHitAndComesBack) {
  load(4);
  standAt(15, -13.5);
  // Dropped over 5 m from where she stands (4 m along x, 3.5 m along z), so only a return can
  // bring it to her hand.
  GameObject* diaper = drop(19, 1.2f, -17);
  auto* basket = find("House/Playroom/Basket/Mouth")->getComponent<trashScript>();
  // One hit has to show in three places: the basket's own count, the game manager's and the text
  // on the throw button.
  EXPECT_EQ(basket->GoalsConceded(), 1);
  EXPECT_EQ(GameManager::instance(*ctx)->countbasket, 1);
  EXPECT_EQ(find("Canvas/HUD/ThrowButton/BasketPoints")->getComponent<Text>()->text(), "1/10");
  expectBackInTheHand(*diaper);
}

struct MissCase {
  const char* name;
  float x, y, z;  // house-local drop point
};

class Missing : public Diaper, public ::testing::WithParamInterface<MissCase> {};

TEST_P(Missing, AMissIsCaughtAndReturnedWithoutACount) {
  load(0);
  standAt(15, -13.5);
  GameObject* diaper = drop(GetParam().x, GetParam().y, GetParam().z);
  EXPECT_EQ(GameManager::instance(*ctx)->countbasket, 0);
  expectBackInTheHand(*diaper);
}

// One floor in each of three rooms. A fall of 1 m takes about 0.45 s, well within the 2 s that
// drop() allows.
INSTANTIATE_TEST_SUITE_P(Cases, Missing,
                         ::testing::Values(MissCase{"PlayroomFloor", 17, 1, -15},
                                           MissCase{"LivingRoomFloor", -4, 1, -13},
                                           MissCase{"HallFloor", 5, 1, -8}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(HouseStations, BrushOnThePaintingRepaintsItAndCompletesTheLevel) {
  load(0);
  find("Mother/Hands/Slot12")->setActive(true);
  standAt(1.0, -16, 90);  // before the canvas on the east wall, brush held out to it
  seconds(1);
  // The panel follows the contact after a delay: it is still hidden after 1 s and has to be up
  // after 3 s.
  EXPECT_FALSE(shown("Canvas/CompletePanel"));
  seconds(2);
  const Color painted =
      find("House/LivingRoom/Painting/Canvas")->getComponent<MeshRenderer>()->color();
  EXPECT_NEAR(painted.r, 0.85f, 1e-4);
  EXPECT_NEAR(painted.g, 0.45f, 1e-4);
  EXPECT_TRUE(shown("Canvas/CompletePanel"));
}

// Each contact repaints and completes on its own; the completion flow unlocks level 4 once.
TEST_F(HouseStations, TwoBrushContactsASecondApartCompleteTwiceASecondApart) {
  // The unlocked level starts at 3 rather than the default 25, so that completing level 3 has
  // something to raise.
  load(3, 3);
  find("Mother/Hands/Slot12")->setActive(true);
  standAt(1.0, -16, 90);
  // She touches the canvas for 0.2 s and stays away for 0.8 s, so the two contacts begin 1 s
  // apart.
  seconds(0.2);
  standAt(5, -8);  // the hall, away from the canvas
  seconds(0.8);
  standAt(1.0, -16, 90);
  seconds(3);
  // Collects the game times of one operation from the trace, where lines[i] and stamps[i] describe
  // the same event. The spaces around the name keep a longer name that contains it from matching.
  auto timesOf = [&](const std::string& op) {
    std::vector<double> times;
    for (size_t i = 0; i < ctx.trace.lines.size(); ++i)
      if (ctx.trace.lines[i].find(" op=" + op + " ") != std::string::npos)
        times.push_back(ctx.trace.stamps[i].gameTime);
    return times;
  };
  const std::vector<double> repaints = timesOf("painting.changeColor");
  const std::vector<double> completions = timesOf("UIManage.CompleteWait");
  ASSERT_EQ(repaints.size(), 2u);
  ASSERT_EQ(completions.size(), 2u);
  // The tolerance is 0.03 s, so either contact may be noticed a frame early or late.
  EXPECT_NEAR(repaints[1] - repaints[0], 1, 1.5 * kFrame);
  EXPECT_NEAR(completions[1] - completions[0], 1, 1.5 * kFrame);
  EXPECT_TRUE(shown("Canvas/CompletePanel"));
  EXPECT_EQ(ctx->prefs().getInt("ULockLevel"), 4);
  // The stored value alone would not show a second write of the same level, so the writes
  // themselves are counted.
  EXPECT_EQ(std::count_if(ctx.trace.lines.begin(), ctx.trace.lines.end(),
                          [](const std::string& line) {
                            return line.starts_with("pref key=ULockLevel value=4");
                          }),
            1);
}

TEST_F(HouseStations, VacuumNozzleDrainsPampersOnLevelThirteen) {
  load(13);
  find("Mother/Hands/Slot18")->setActive(true);
  // The field must be active as well: shown() is false under an inactive parent, and Pamper1 would
  // then seem drained before the nozzle came near.
  find("House/LivingRoom/PamperField")->setActive(true);
  // Pamper1 lies at (-7, -18.5); the nozzle reaches 0.6 m ahead of her.
  standAt(-7, -19.1, 0);
  seconds(0.5);
  EXPECT_FALSE(shown("House/LivingRoom/PamperField/Pamper1"));
  // The neighbour stays, which shows that the nozzle takes what it reaches and not the whole
  // field.
  EXPECT_TRUE(shown("House/LivingRoom/PamperField/Pamper2"));
  EXPECT_EQ(find("Mother/Hands/Slot18/Nozzle")->getComponent<pipe>()->diaper(), 18);
  EXPECT_TRUE(shown("Mother/Hands/Slot18/Nozzle/Dust"));
}

TEST_F(HouseStations, ArrowPointsAtTheFeederThenAtTheFinish) {
  load(0);
  GameObject* arrow = find("Mother/Arrow");
  // Gives the cosine of the angle between the arrow and the line to the target. Above 0.999 means
  // within about 2.6 degrees.
  auto facing = [&](const std::string& path) {
    const Vec3 to = find(path)->transform().position() - arrow->transform().position();
    return dot(arrow->transform().forward(), to.normalized());
  };
  EXPECT_GT(facing("Levels/Level0/Items/Feeder"), 0.999f);
  // Switching the feeder off leaves the arrow without its first target, so it has to turn to the
  // finish.
  find("Levels/Level0/Items/Feeder")->setActive(false);
  seconds(0.1);
  EXPECT_GT(facing("FinishPoint"), 0.999f);
}

TEST_F(HouseStations, StartingMarkerHoldsTheArrowUntilTheMotherWalksThrough) {
  load(6);
  auto* arrow = find("Mother/Arrow")->getComponent<ArrowRotator>();
  EXPECT_TRUE(shown("StepMarker"));
  EXPECT_TRUE(arrow->stepTrigger);
  // Noted before she walks through, while the marker is still shown.
  const Vec3 marker = find("StepMarker")->transform().position();
  standAt(-14.2f, -6.0f);
  seconds(0.2);
  EXPECT_FALSE(arrow->stepTrigger);
  EXPECT_FALSE(shown("StepMarker"));
  const Vec3 spawn = find("Spawns/Mom6")->transform().position();
  // Allows 2.4 to 3.6 m, with height left out.
  EXPECT_NEAR(horizontalDistance(marker, spawn), 3, 0.6f) << "a few steps from the spawn";
}

TEST_F(HouseStations, LevelZeroFootprintsLeadFromTheSpawnToTheFirstPoint) {
  load(0);
  GameObject* segment = find("Levels/Level0/FootTrail/Segment1");
  ASSERT_NE(segment, nullptr);
  ASSERT_GE(segment->childCount(), 3u);
  const Vec3 from = find("Spawns/Mom0")->transform().position();
  const Vec3 to = find("Levels/Level0/checkPointParent/P0")->transform().position();
  // Flattened to the ground, so that a height difference between spawn and point does not tilt the
  // line.
  const Vec3 along = Vec3{to.x - from.x, 0, to.z - from.z}.normalized();
  // Starting below 0 lets the first footprint lie right at the spawn, where its distance ahead is
  // 0.
  float last = -1;
  for (const auto& foot : segment->children()) {
    EXPECT_TRUE(foot->activeInHierarchy()) << foot->name();
    const Vec3 p = foot->transform().position();
    const Vec3 offset{p.x - from.x, 0, p.z - from.z};
    // Splits the offset into a part along the line and a rest beside it. With the line along x, an
    // offset of (2, 0, 0.1) is 2 ahead and 0.1 beside, inside the 0.2 m allowed.
    const float ahead = dot(offset, along);
    EXPECT_GT(ahead, last) << foot->name() << " out of order";
    last = ahead;
    EXPECT_LT((offset - along * ahead).length(), 0.2f) << foot->name() << " off the line";
    EXPECT_NEAR(p.y, to.y, 0.02f) << foot->name() << " not on the floor";
  }
  // The trail has to end before the point, not on it or past it.
  EXPECT_LT(last, horizontalDistance(from, to));
}

// The stations' trigger volumes must not reach into level 0's chain points, or walking the
// chain would also hold or count at a station (the house is not rotated within itself).
TEST_F(HouseStations, TriggerVolumesKeepClearOfLevelZerosChain) {
  load(0);
  GameObject* house = find("House");
  struct Volume {
    std::string path;
    Vec3 low, high;
  };
  // Walks each root's whole subtree with an explicit stack and returns its trigger boxes as ranges
  // in house coordinates, where they can be compared axis by axis. A root that is not found fails
  // the test, as its volumes would otherwise go unchecked.
  auto volumesUnder = [&](const std::vector<std::string>& roots) {
    std::vector<Volume> out;
    std::vector<GameObject*> open;
    for (const std::string& root : roots) {
      if (GameObject* o = find(root))
        open.push_back(o);
      else
        ADD_FAILURE() << "no " << root;
    }
    while (!open.empty()) {
      GameObject* o = open.back();
      open.pop_back();
      // Children are queued before the box test below, so an object without a trigger still has
      // its subtree searched.
      for (const auto& c : o->children())
        open.push_back(c.get());
      auto* box = o->getComponent<BoxCollider>();
      if (!box || !box->isTrigger()) continue;
      const Vec3 centre =
          house->transform().inverseTransformPoint(o->transform().transformPoint(box->center()));
      // The scale is applied but no rotation, so a box's axes have to line up with the house's. A
      // size of 2 at scale 1.5 gives a half of 1.5.
      const Vec3 half = scale(box->size(), o->transform().lossyScale()) / 2;
      out.push_back({o->path(), centre - half, centre + half});
    }
    return out;
  };
  // The tap and the dispenser reach into their own pass points on purpose; the other stations
  // must not.
  const auto stations = volumesUnder({"House/Doors", "House/Bathroom", "House/LivingRoom",
                                      "House/Playroom", "House/Utility", "StepMarker"});
  const auto chain = volumesUnder({"Levels/Level0/checkPointParent"});
  // Fixes the number of chain points, since an empty list would let the loops below pass without
  // comparing anything.
  ASSERT_EQ(chain.size(), 5u);
  for (const Volume& a : stations)
    for (const Volume& b : chain) {
      // Compares the floor plan only: volumes above one another still count as overlapping. Ranges
      // that merely touch do not, so 1 to 3 and 3 to 5 are clear of each other.
      const bool overlap =
          a.low.x < b.high.x && b.low.x < a.high.x && a.low.z < b.high.z && b.low.z < a.high.z;
      EXPECT_FALSE(overlap) << a.path << " reaches into " << b.path;
    }
}

}  // namespace
}  // namespace cradle::test
