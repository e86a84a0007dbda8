// The house of "GamePlay 3": it loads cleanly, the mother stands on its floor, the stations
// carry the tags the scripts look for, and the walking graph reaches every station without
// crossing a wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "game/autopilot/Waypoint.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Loads the scene afresh for each test and examines it through object paths, physics queries and
// walks over the waypoint graph. SetUp keeps the load errors instead of failing on them, so one
// test reports them and the others still run. The station table feeds the checks for tags, for
// reach and for routes past the table. The graph checks build on each other: one proves links
// mutual and clear of solids, another that they join up.
constexpr float kKneeHeight = 0.5f;
// With the 0.3 sweep radius, the knee sphere covers heights from 0.2 to 0.8 and the chest sphere
// from 0.8 to 1.4. The bands meet at 0.8, so changing a height or the radius can open a gap
// between them.
constexpr float kChestHeight = 1.1f;
// Narrower than the capsule (0.4) so a link may pass a doorway's edge a little off centre,
// wide enough that a table top between two rays' heights still blocks.
constexpr float kSweepRadius = 0.3f;
// Used in two ways: as the farthest a station may be from its nearest waypoint, and as the
// distance at which a waypoint counts as leading to the food table. Changing it shifts both
// checks.
constexpr float kReachFromWaypoint = 1.5f;

struct Station {
  const char* path;
  const char* tag;  // empty: no tag expected
  bool walkedTo;    // the mother goes there, so a waypoint must be near
};

// One row can serve several tests. Its path must exist, a given tag must match, walkedTo asks for
// a waypoint nearby, and rows tagged food or coffee also supply the boxes that routes have to
// avoid.
constexpr Station kStations[] = {
    {"House/Kitchen/Sink/WashingSpot", "", true},
    {"House/Kitchen/Sink/Tap", "", true},
    {"House/Kitchen/MilkDispenser", "", true},
    {"House/Kitchen/MilkDispenser/StandingSpot", "", true},
    {"House/Kitchen/Fridge/Point", "", true},
    {"House/Kitchen/Table/Food1", "food", true},
    {"House/Kitchen/Table/Food2", "food", true},
    {"House/Kitchen/Table/Food3", "food", true},
    {"House/Kitchen/Table/Food4", "food", true},
    {"House/Kitchen/Table/Food5", "food", true},
    {"House/Kitchen/Table/Food6", "food", true},
    {"House/Kitchen/Table/Coffee1", "coffee", true},
    {"House/Kitchen/Table/Coffee2", "coffee", true},
    {"House/Kitchen/Table/Coffee3", "coffee", true},
    {"House/Kitchen/Table/Coffee4", "coffee", true},
    {"House/Kitchen/Table/Coffee5", "coffee", true},
    {"House/Kitchen/Table/Coffee6", "coffee", true},
    {"House/Nursery/Crib/SideA", "", true},
    {"House/Nursery/Crib/SideB", "", true},
    {"House/Nursery/FeederTable/Point", "", true},
    {"House/Nursery/PacifierTable/Point", "", true},
    {"House/Nursery/DiaperBin/Point", "", true},
    {"House/Nursery/PowderShelf/Point", "", true},
    {"House/Nursery/DiaperShelf/Point", "", true},
    {"House/Nursery/ToyShelf/Point", "", true},
    {"House/Hall/Bench/Point", "", true},
    {"House/LivingRoom/Swing/SideA", "", true},
    {"House/LivingRoom/Swing/SideB", "", true},
    {"House/LivingRoom/Couch/SideA", "", true},
    {"House/LivingRoom/Couch/SideB", "", true},
    {"House/LivingRoom/Caddy/Bin/Point", "", true},
    {"House/LivingRoom/Caddy/Powder/Point", "", true},
    {"House/LivingRoom/Caddy/Diapers/Point", "", true},
    {"House/LivingRoom/Vacuum/Point", "", true},
    {"House/LivingRoom/CraftShelf/Point", "", true},
    {"House/LivingRoom/PamperField", "", true},
    {"House/LivingRoom/Painting", "", true},
    {"House/Bathroom/Tub/Point", "", true},
    {"House/Bathroom/Shelf/Point", "", true},
    {"House/Bathroom/Toilet", "toilet", true},
    {"House/Utility/LaundryBasket/Point", "", true},
    {"House/Utility/WashingMachine/Point", "", true},
    {"House/Playroom/ThrowLine", "", true},
    {"House/Playroom/DiaperPile", "level4", true},
    {"House/Playroom/Basket", "basket", false},  // thrown at from the line
    {"Mother", "Player", false},
};

enum class SlotCollider { None, TriggerSphere, SolidBox };

// The index is the slot's place among the children of Mother/Hands, which is also the number in
// its name.
struct TaggedSlot {
  int index;
  const char* tag;
  SlotCollider collider;
};

// Tags are compared letter for letter, so the spelling here has to be the scene's own. Slots not
// listed are checked for their name and for being hidden, not for a tag or a collider.
constexpr TaggedSlot kTaggedSlots[] = {
    {0, "Feeder", SlotCollider::TriggerSphere},   {1, "CleanFedder", SlotCollider::TriggerSphere},
    {6, "Pacifier", SlotCollider::TriggerSphere}, {12, "brush", SlotCollider::TriggerSphere},
    {19, "diaper", SlotCollider::SolidBox},
};

// Leaves height out, because a station may sit on a table or a wall while its waypoint lies on the
// floor. Points (0, 0, 0) and (3, 2, 4) are 5 apart.
float horizontalDistance(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

class HouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    // The scene's ad scheduler asks the host for the ad mode as it is created.
    installHost(*ctx, std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{}));
    // Stored without an assertion so that a load error does not hide the results of the other
    // tests.
    loadErrors = ctx->scenes().loadNow("GamePlay 3");
  }

  // Null when the path leads nowhere, which is why callers check it. Inactive objects are found as
  // well, as the hidden level roots require.
  GameObject* object(const std::string& path) { return ctx.world().findPath(path); }

  // Empty when the scene has no Waypoints object. The graph tests assert that it is not, since a
  // loop over nothing would pass.
  std::vector<GameObject*> waypoints() {
    std::vector<GameObject*> out;
    if (GameObject* root = object("Waypoints"))
      for (const auto& child : root->children())
        out.push_back(child.get());
    return out;
  }

  // The first solid collider that a body walking from floor point a to floor point b would
  // touch at knee or chest height, or null.
  Collider* solidBetween(Vec3 a, Vec3 b) {
    RaycastHit hit;
    const Vec3 d = b - a;
    // The knee sweep comes first, so an obstacle touched at both heights is reported from there.
    // Anything lower than 0.2 m, the bottom of that sphere, does not count as being in the way.
    for (float height : {kKneeHeight, kChestHeight})
      if (ctx->physics().sphereCast(a + Vec3{0, height, 0}, kSweepRadius, d, d.length(), hit))
        return hit.collider;
    return nullptr;
  }

  TestContext ctx{CRADLE_ASSET_DIR};
  std::vector<LoadError> loadErrors;
};

TEST_F(HouseTest, LoadsWithoutErrors) {
  // Reports each error as a failure of its own, so a broken scene shows its whole list in one run.
  for (const auto& e : loadErrors)
    ADD_FAILURE() << e.text();
  EXPECT_TRUE(ctx.errors.empty());
}

TEST_F(HouseTest, MotherStandsOnTheFloorAfterTwoSeconds) {
  GameObject* mother = object("Mother");
  ASSERT_NE(mother, nullptr);
  // Taken before the first frame, so any settling onto the floor counts against the tolerances
  // below.
  const Vec3 start = mother->transform().position();
  const Quat facing = mother->transform().rotation();
  ctx.frames(120);
  const Vec3 end = mother->transform().position();
  // Height, position on the floor and facing are checked apart, because a body can keep one and
  // lose another: it may topple without sinking or slide without toppling.
  EXPECT_NEAR(end.y, start.y, 0.04f) << "sank or fell";
  EXPECT_LT(horizontalDistance(start, end), 0.02f) << "slid";
  EXPECT_LT(angleBetween(facing, mother->transform().rotation()), 0.5f) << "toppled";
}

TEST_F(HouseTest, StationsAndMotherCarryTheirTags) {
  for (const Station& s : kStations) {
    GameObject* o = object(s.path);
    ASSERT_NE(o, nullptr) << s.path;
    // A row without a tag only needs its object to exist. Whatever tag that object carries is not
    // compared.
    if (*s.tag) {
      EXPECT_EQ(o->tag(), s.tag) << s.path;
    }
  }
}

// A food trigger reacts to any collider, so no two fixed trigger volumes of the house may
// overlap (the house's objects are not rotated within it, so boxes stay axis-aligned).
TEST_F(HouseTest, FixedTriggerVolumesDoNotOverlap) {
  GameObject* house = object("House");
  ASSERT_NE(house, nullptr);
  // Opposite corners of a trigger box, measured in the house's own frame.
  struct Volume {
    std::string path;
    Vec3 low, high;
  };
  std::vector<Volume> volumes;
  // A stack of objects still to visit. Inactive ones are visited too, so a trigger that is
  // switched on later is held to the same rule.
  std::vector<GameObject*> open{house};
  while (!open.empty()) {
    GameObject* o = open.back();
    open.pop_back();
    for (const auto& c : o->children())
      open.push_back(c.get());
    auto* box = o->getComponent<BoxCollider>();
    // Comes after the children have been pushed, so an object without a trigger box still has its
    // branch searched.
    if (!box || !box->isTrigger()) continue;
    // From the box's object to the world and on into the house's frame, so the boxes stay aligned
    // with the axes even if the whole house is turned.
    const Vec3 centre =
        house->transform().inverseTransformPoint(o->transform().transformPoint(box->center()));
    // The box size is given before scaling: a width of 2 at scale 0.5 reaches 0.5 to each side.
    // This is world scale while the centres are in the house's frame, so the two agree as long as
    // the house itself is unscaled.
    const Vec3 scale = o->transform().lossyScale();
    const Vec3 half{box->size().x * scale.x / 2, box->size().y * scale.y / 2,
                    box->size().z * scale.z / 2};
    volumes.push_back({o->path(), centre - half, centre + half});
  }
  // Guards against a search that finds too little and then passes. The six foods and six coffees
  // of the table already make twelve.
  EXPECT_GE(volumes.size(), 12u);
  for (size_t i = 0; i < volumes.size(); ++i) {
    // Starts after i, so a pair is compared once and a volume is not compared with itself.
    for (size_t j = i + 1; j < volumes.size(); ++j) {
      const Volume& a = volumes[i];
      const Volume& b = volumes[j];
      // Two boxes overlap when their ranges do on all three axes. The comparisons are strict, so
      // boxes that merely share a face pass: for 0 to 1 beside 1 to 2, 1 < 1 is false.
      const bool overlap = a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y &&
                           b.low.y < a.high.y && a.low.z < b.high.z && b.low.z < a.high.z;
      EXPECT_FALSE(overlap) << a.path << " overlaps " << b.path;
    }
  }
}

TEST_F(HouseTest, MotherHoldsTwentyThreeHiddenSlotsWithTheirColliders) {
  GameObject* hands = object("Mother/Hands");
  ASSERT_NE(hands, nullptr);
  // Fatal, because the code below takes children by index and needs them to be there.
  ASSERT_EQ(hands->childCount(), 23u);
  for (size_t i = 0; i < hands->childCount(); ++i) {
    // The order of the children must match the numbers in their names, or an index in kTaggedSlots
    // would mean a different slot.
    EXPECT_EQ(hands->child(i)->name(), "Slot" + std::to_string(i));
    EXPECT_FALSE(hands->child(i)->activeSelf()) << i;
  }
  for (const TaggedSlot& s : kTaggedSlots) {
    GameObject* slot = hands->child(s.index);
    EXPECT_EQ(slot->tag(), s.tag) << s.index;
    EXPECT_EQ(slot->getComponent<RigidBody>(), nullptr) << s.index;
    if (s.collider == SlotCollider::TriggerSphere) {
      auto* sphere = slot->getComponent<SphereCollider>();
      ASSERT_NE(sphere, nullptr) << s.index;
      EXPECT_TRUE(sphere->isTrigger()) << s.index;
    } else {
      auto* box = slot->getComponent<BoxCollider>();
      ASSERT_NE(box, nullptr) << s.index;
      EXPECT_FALSE(box->isTrigger()) << s.index;
    }
  }
  EXPECT_NE(object("Mother/DiaperPos"), nullptr);
}

TEST_F(HouseTest, SpawnsAndLevelRootsExistForEveryLevel) {
  // Both ends are included: 26 levels, with the survival level as number 25.
  for (int level = 0; level <= 25; ++level) {
    const std::string n = std::to_string(level);
    GameObject* root = object("Levels/Level" + n);
    ASSERT_NE(root, nullptr) << n;
    // The level roots start hidden, so content belonging to one level does not show in another.
    EXPECT_FALSE(root->activeSelf()) << n;
    GameObject* mom = object("Spawns/Mom" + n);
    ASSERT_NE(mom, nullptr) << n;
    GameObject* finish = object("Spawns/Finish" + n);
    ASSERT_NE(finish, nullptr) << n;
    // The finish point is out of reach inside a ceiling slab: rays from below and from above
    // meet the slab before they reach the marker.
    const Vec3 f = finish->transform().position();
    // With side -1 the ray starts 0.5 m below the marker and looks up; with side 1 it starts 0.5 m
    // above and looks down. The range of 0.5 ends at the marker, so a hit means the slab's surface
    // lies before it.
    for (float side : {-1.f, 1.f}) {
      RaycastHit slab;
      EXPECT_TRUE(ctx->physics().raycast(f + Vec3{0, 0.5f * side, 0}, {0, -side, 0}, 0.5f, slab) &&
                  slab.collider->object().name() == "Ceiling")
          << "Finish" << n << " is not inside a ceiling";
    }
    // A spawn holds the capsule's centre: the floor is 0.8 m below it.
    RaycastHit hit;
    const Vec3 p = mom->transform().position();
    // The ray reaches 0.2 m past the expected 0.8, so a spawn set slightly too high still gets a
    // measured distance in the failure below. A miss is fatal because hit would hold nothing to
    // compare.
    ASSERT_TRUE(ctx->physics().raycast(p, {0, -1, 0}, 1.0f, hit)) << n;
    EXPECT_NEAR(hit.distance, 0.8f, 0.01f) << n;
  }
  EXPECT_NEAR(object("Spawns/Mom0")->transform().eulerAngles().y, 270.f, 1e-3f);
}

TEST_F(HouseTest, WaypointLinksAreMutualAndWalkable) {
  object("Mother")->setActive(false);  // only the house may stand in the way
  const Vec3 knee{0, kKneeHeight, 0};
  const auto all = waypoints();
  ASSERT_FALSE(all.empty());
  for (GameObject* w : all) {
    auto* waypoint = w->getComponent<Waypoint>();
    ASSERT_NE(waypoint, nullptr) << w->name();
    const Vec3 p = w->transform().position();
    RaycastHit floor;
    // Starts 0.5 m above the waypoint and ends 0.5 m below it, so the floor is found whether the
    // point floats or is sunk. The hit must then be the floor itself, within 1 cm of the
    // waypoint's height.
    EXPECT_TRUE(ctx->physics().raycast(p + knee, {0, -1, 0}, 2 * kKneeHeight, floor) &&
                floor.collider->object().name() == "Floor" &&
                std::fabs(floor.point.y - p.y) < 0.01f)
        << w->name() << " has no floor under it";
    // A waypoint without links could not be walked to or left.
    EXPECT_FALSE(waypoint->links().empty()) << w->name();
    for (const ObjectRef& link : waypoint->links()) {
      // Fatal, since the link is dereferenced on the next line and an unresolved one has no object
      // behind it.
      ASSERT_TRUE(link) << w->name();
      auto* back = link->getComponent<Waypoint>();
      ASSERT_NE(back, nullptr) << link->name();
      // Looks for this waypoint among the neighbour's own links. A link that ran one way would let
      // a walker in without a way back.
      bool mutual = false;
      for (const ObjectRef& l : back->links())
        mutual = mutual || l.get() == w;
      EXPECT_TRUE(mutual) << w->name() << " -> " << link->name();
      // Mutual links are met once from each end, so a stretch is swept in both directions.
      if (const Collider* wall = solidBetween(p, link->transform().position()))
        ADD_FAILURE() << w->name() << " -> " << link->name() << " blocked by "
                      << wall->object().path();
    }
  }
}

TEST_F(HouseTest, WaypointGraphIsConnected) {
  const auto all = waypoints();
  ASSERT_FALSE(all.empty());
  // Floods the graph from an arbitrary waypoint. As links are mutual, which the test above checks,
  // reaching every waypoint from this one means that each can be reached from any other.
  std::set<GameObject*> reached{all.front()};
  std::vector<GameObject*> open{all.front()};
  while (!open.empty()) {
    GameObject* w = open.back();
    open.pop_back();
    // insert reports true only the first time a waypoint is seen, so each is queued once and the
    // loop ends although the graph has cycles.
    for (const ObjectRef& link : w->getComponent<Waypoint>()->links())
      if (reached.insert(link.get()).second) open.push_back(link.get());
  }
  for (GameObject* w : all)
    EXPECT_TRUE(reached.count(w)) << w->name() << " unreachable";
}

// Food and cups react to whoever walks through their triggers, so the walks between other
// stations keep 1 m off them; only the waypoints beside the table lead into them.
TEST_F(HouseTest, RoutesKeepClearOfTheFoodAndTheCups) {
  constexpr float kClearance = 1.0f;
  GameObject* house = object("House");
  ASSERT_NE(house, nullptr);
  // Distances are measured in the house's frame, where the trigger boxes line up with the axes and
  // a plain rectangle describes each of them.
  auto local = [&](Vec3 world) { return house->transform().inverseTransformPoint(world); };
  // A trigger's footprint on the floor. Height is left out, since a walker passing below or beside
  // an item is judged by floor distance alone.
  struct Rect {
    float x0, x1, z0, z1;
  };
  std::vector<Rect> items;
  // Kept in world space, unlike the rectangles, because they are compared with the waypoints'
  // world positions.
  std::vector<Vec3> itemPositions;
  for (const Station& s : kStations) {
    const std::string tag = s.tag;
    if (tag != "food" && tag != "coffee") continue;
    GameObject* o = object(s.path);
    ASSERT_NE(o, nullptr) << s.path;
    auto* box = o->getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr) << s.path;
    const Vec3 c = local(o->transform().transformPoint(box->center()));
    items.push_back({c.x - box->size().x / 2, c.x + box->size().x / 2, c.z - box->size().z / 2,
                     c.z + box->size().z / 2});
    itemPositions.push_back(o->transform().position());
  }
  // A waypoint within reach of an item is there to serve the table. Links that start or end at one
  // are exempt, as they have to enter the clearance.
  auto leadsToTable = [&](GameObject* w) {
    for (Vec3 item : itemPositions)
      if (horizontalDistance(item, w->transform().position()) <= kReachFromWaypoint) return true;
    return false;
  };
  // Distance from a point to the nearest rectangle, 0 inside one. Along each axis it is how far
  // the point lies outside the range: for x from 0 to 1 and a point at 3, max(-3, 0, 2) gives 2.
  // With 1.5 along z the distance is 2.5.
  auto clearance = [&](Vec3 p) {
    float nearest = 1e9f;
    for (const Rect& r : items) {
      const float dx = std::max({r.x0 - p.x, 0.f, p.x - r.x1});
      const float dz = std::max({r.z0 - p.z, 0.f, p.z - r.z1});
      nearest = std::min(nearest, std::hypot(dx, dz));
    }
    return nearest;
  };
  for (GameObject* w : waypoints()) {
    if (leadsToTable(w)) continue;
    for (const ObjectRef& link : w->getComponent<Waypoint>()->links()) {
      if (leadsToTable(link.get())) continue;
      const Vec3 a = local(w->transform().position());
      const Vec3 b = local(link->transform().position());
      // Both ends are included, so 101 points are tested. On a link 5 m long they lie 5 cm apart,
      // fine enough against a clearance of 1 m.
      constexpr int kSamples = 100;
      for (int i = 0; i <= kSamples; ++i) {
        const Vec3 p = a + (b - a) * (static_cast<float>(i) / kSamples);
        if (clearance(p) < kClearance) {
          ADD_FAILURE() << w->name() << " -> " << link->name() << " passes " << clearance(p)
                        << " m from a food or cup trigger";
          // One report for a link is enough, as its neighbouring samples would fail for the same
          // reason.
          break;
        }
      }
    }
  }
}

TEST_F(HouseTest, EveryStationHasAWaypointWithinReach) {
  const auto all = waypoints();
  for (const Station& s : kStations) {
    // Leaves out the basket, which is thrown at from a distance, and the mother herself.
    if (!s.walkedTo) continue;
    GameObject* station = object(s.path);
    ASSERT_NE(station, nullptr) << s.path;
    // Starts far beyond any real distance, so a house without waypoints fails at every station
    // instead of passing.
    float nearest = 1e9f;
    for (GameObject* w : all)
      nearest = std::min(
          nearest, horizontalDistance(station->transform().position(), w->transform().position()));
    EXPECT_LE(nearest, kReachFromWaypoint) << s.path;
  }
}

}  // namespace
}  // namespace cradle::test
