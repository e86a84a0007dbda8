// Finding objects and components: by name and tag (active objects only, scene order), by
// path (any activity), first enabled component of a type, in children and in parents.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CachedLookup.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

struct Marker : Script<Marker> {
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Marker>("Marker").build();
    return type;
  }
};

// Nothing can derive from a final class, so only an exact type match can satisfy a search for it.
// Marker is left open to derivation.
struct Sealed final : Script<Sealed> {
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Sealed>("Sealed").build();
    return type;
  }
};

// Root
//   A (tag Item)
//     A1 (tag Item, inactive)
//       Deep
//     Twin (tag Item)
//   Twin (tag Item)
// Off (inactive)
//   Twin (tag Item)
//   Inner
class Lookup : public ::testing::Test {
 protected:
  Lookup() {
    // The order of creation sets the order of siblings, which decides which of several matches
    // comes first.
    root = world.createObject("Root");
    a = child("A", root, "Item");
    a1 = child("A1", a, "Item");
    deep = child("Deep", a1, "");
    twinUnderA = child("Twin", a, "Item");
    twinUnderRoot = child("Twin", root, "Item");
    off = world.createObject("Off");
    twinUnderOff = child("Twin", off, "Item");
    inner = child("Inner", off, "");
    // Only A1 and Off are switched off themselves. Deep and the children of Off keep their own
    // active flag and are inactive only through their parents.
    a1->setActive(false);
    off->setActive(false);
  }
  GameObject* child(const std::string& name, GameObject* parent, const std::string& tag) {
    GameObject* o = world.createObject(name, parent);
    if (!tag.empty()) o->setTag(tag);
    return o;
  }

  TestContext ctx;
  // Members are initialised in the order of declaration, so ctx has to stand above this reference
  // into it.
  World& world = ctx.world();
  GameObject *root, *a, *a1, *deep, *twinUnderA, *twinUnderRoot, *off, *twinUnderOff, *inner;
};

TEST_F(Lookup, ByNameAndTagFindsTheFirstActiveObjectDepthFirst) {
  EXPECT_EQ(world.find("Twin"), twinUnderA) << "children before later siblings of the parent";
  EXPECT_EQ(world.find("A1"), nullptr);
  EXPECT_EQ(world.find("Deep"), nullptr) << "active itself, inactive in the hierarchy";
  EXPECT_EQ(world.find("Inner"), nullptr);
  EXPECT_EQ(world.find("Missing"), nullptr);
  EXPECT_EQ(world.findWithTag("Item"), a);
  // A1 is missing because it is inactive, and the Twin under Off because its parent is.
  EXPECT_EQ(world.findAllWithTag("Item"), (std::vector<GameObject*>{a, twinUnderA, twinUnderRoot}));

  // Takes the Twin under A out of the search as well, although its own flag is unchanged.
  a->setActive(false);
  EXPECT_EQ(world.find("Twin"), twinUnderRoot);
  EXPECT_EQ(world.findWithTag("Item"), twinUnderRoot);
  // Off comes back before A, yet its Twin is still listed last below: results follow the scene,
  // not the order of activation.
  off->setActive(true);
  a->setActive(true);
  a1->setActive(true);
  EXPECT_EQ(world.find("Deep"), deep);
  EXPECT_EQ(world.findAllWithTag("Item"),
            (std::vector<GameObject*>{a, a1, twinUnderA, twinUnderRoot, twinUnderOff}));
}

TEST_F(Lookup, ByPathFindsChildrenAtAnyActivity) {
  struct Case {
    GameObject* from;
    const char* path;
    GameObject* found;
  };
  // Paths start below the object searched from, and each segment names a direct child, so "Deep"
  // is not found from Root. An empty path gives the object itself. A1 and Off are inactive and are
  // still searched.
  const Case cases[] = {
      {root, "A/A1/Deep", deep},
      {root, "A/Twin", twinUnderA},
      {root, "Twin", twinUnderRoot},
      {off, "Inner", inner},
      {root, "A/Missing", nullptr},
      {root, "Deep", nullptr},
      {a, "", a},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.from->find(c.path), c.found) << c.from->name() << " / " << c.path;
  // From the world, the first segment names a top-level object instead of a child.
  EXPECT_EQ(world.findPath("Off/Twin"), twinUnderOff);
  EXPECT_EQ(world.findPath("Root/A/A1/Deep"), deep);
  EXPECT_EQ(world.findPath("Off"), off);
  EXPECT_EQ(world.findPath("Nowhere/A"), nullptr);
  EXPECT_EQ(deep->path(), "Root/A/A1/Deep");
}

TEST_F(Lookup, DestroyedObjectsAreNotFound) {
  world.destroy(*twinUnderA);
  world.destroy(*inner);
  // Runs a frame so that the world can carry out both removals before the lookups. The two
  // pointers must not be used afterwards.
  ctx.frames(1);
  EXPECT_EQ(world.find("Twin"), twinUnderRoot);
  EXPECT_EQ(off->find("Inner"), nullptr);
}

TEST_F(Lookup, FirstComponentSkipsDisabledOnesAndInactiveObjects) {
  Marker* onHidden = a1->addComponent<Marker>();
  Marker* onDeep = deep->addComponent<Marker>();
  Marker* disabled = twinUnderA->addComponent<Marker>();
  disabled->setEnabled(false);
  Marker* enabled = twinUnderRoot->addComponent<Marker>();
  // The markers on A1 and Deep sit in an inactive branch and the one on A's Twin is disabled,
  // which leaves the last one.
  EXPECT_EQ(world.findFirst<Marker>(), enabled);

  a1->setActive(true);
  EXPECT_EQ(world.findFirst<Marker>(), onHidden);
  // Disabling a component leaves its object active, so the marker on the child Deep can still be
  // found.
  onHidden->setEnabled(false);
  EXPECT_EQ(world.findFirst<Marker>(), onDeep);
  // Destroys only the component. Deep remains, and the search passes the disabled marker on A's
  // Twin to reach the one under Root.
  world.destroy(*onDeep);
  ctx.frames(1);
  EXPECT_EQ(world.findFirst<Marker>(), enabled);
}

TEST_F(Lookup, ComponentOnObjectInChildrenAndInParent) {
  Marker* onA = a->addComponent<Marker>();
  Marker* onDeep = deep->addComponent<Marker>();
  Marker* onInner = inner->addComponent<Marker>();

  EXPECT_EQ(a->getComponent<Marker>(), onA);
  // The overload taking a type description must agree with the template.
  EXPECT_EQ(a->getComponent(Marker::staticType()), onA);
  EXPECT_EQ(root->getComponent<Marker>(), nullptr);
  EXPECT_EQ(root->getComponentInChildren<Marker>(), onA) << "the object itself comes first";
  EXPECT_EQ(a1->getComponentInChildren<Marker>(), nullptr) << "inactive unless asked";
  EXPECT_EQ(a1->getComponentInChildren<Marker>(true), onDeep);
  EXPECT_EQ(off->getComponentInChildren<Marker>(true), onInner);
  // The search upwards also starts with the object itself, and it finds the marker although Deep
  // is inactive through A1.
  EXPECT_EQ(deep->getComponentInParent<Marker>(), onDeep);
  EXPECT_EQ(twinUnderA->getComponentInParent<Marker>(), onA);
  // Going up from here meets only Root; A is a sibling, so its marker does not count.
  EXPECT_EQ(twinUnderRoot->getComponentInParent<Marker>(), nullptr);
}

// A lookup kept between frames must give what a fresh walk gives after any change of the
// tree; each row changes it one way.
TEST_F(Lookup, CachedLookupFollowsEveryChangeOfTheTree) {
  CachedLookup<Sealed> cached;
  Sealed* onDeep = deep->addComponent<Sealed>();
  // This pointer and the next stay null until a row fills them in. The rows capture by reference
  // and build on each other, so they must run in the order listed.
  Sealed* onTwin = nullptr;
  GameObject* late = nullptr;
  struct Row {
    const char* change;
    std::function<void()> apply;
  };
  // The right answer changes from row to row: none while A1 is down, then the one on Deep, none,
  // the one on Twin, and Deep again because A precedes Twin. With Deep moved below Twin, the
  // parent's component comes first. An empty Late changes nothing, but once it has its own
  // component and becomes Twin's parent, its component leads.
  const std::vector<Row> rows = {
      {"nothing yet", [] {}},
      {"an inactive branch comes up", [&] { a1->setActive(true); }},
      {"the component is disabled", [&] { onDeep->setEnabled(false); }},
      {"a component is added", [&] { onTwin = twinUnderRoot->addComponent<Sealed>(); }},
      {"the first one comes back", [&] { onDeep->setEnabled(true); }},
      {"its object moves under a later one", [&] { world.setParent(*deep, twinUnderRoot); }},
      {"an object is created", [&] { late = world.createObject("Late", root); }},
      {"it moves to the front",
       [&] {
         late->addComponent<Sealed>();
         world.setParent(*twinUnderRoot, late);
       }},
      {"a component is destroyed",
       [&] {
         world.destroy(*onTwin);
         // Removes the component at once, so the lookup follows with no frame in between that
         // could refresh the cache.
         world.flushDestroyed();
       }},
      {"an object is destroyed",
       [&] {
         // By now Late is the parent of Twin, which in turn holds Deep.
         world.destroy(*late);
         world.flushDestroyed();
       }},
      {"a branch goes down", [&] { root->setActive(false); }},
  };
  for (const Row& row : rows) {
    row.apply();
    // The same cache object lives through the rows, so an answer kept from an earlier row shows up
    // as a difference from the fresh walk.
    EXPECT_EQ(cached.get(world, [&] { return world.findFirst<Sealed>(); }),
              world.findFirst<Sealed>())
        << row.change;
  }
}

TEST_F(Lookup, CachedTagLookupFollowsANewTag) {
  CachedLookup<GameObject> cached;
  const auto find = [&] { return world.findWithTag("Item"); };
  EXPECT_EQ(cached.get(world, find), a);
  // Neither the tree nor any activity changes here, so the cache has to notice tags too. A1 is
  // next in scene order but inactive, which makes A's Twin the new answer.
  a->setTag("Other");
  EXPECT_EQ(cached.get(world, find), twinUnderA);
}

TEST_F(Lookup, FinalTypesMatchOnlyThemselves) {
  a->addComponent<Marker>();
  // The object already has a component, but of another type, and that must not match.
  EXPECT_EQ(a->getComponent<Sealed>(), nullptr);
  Sealed* sealed = a->addComponent<Sealed>();
  EXPECT_EQ(a->getComponent<Sealed>(), sealed);
  // Adding the second type must not hide the first one on the same object.
  EXPECT_NE(a->getComponent<Marker>(), nullptr);
}

}  // namespace
}  // namespace cradle::test
