// Life-cycle calls and their order: scene builds, activation, enabling, starts, per-frame
// passes and deferred destruction.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;

// Every test runs on a fresh fixture, so on its own TestContext, world and log. Recorders write
// "name:call" lines into the log; take() hands over what has gathered and empties it, so an
// expected list covers just the calls since the previous take().
class Lifecycle : public ::testing::Test {
 protected:
  // Outside a build, an active object under active parents has had its onCreate and onEnable by
  // the time this returns. A hook on either call must therefore be set before make(), or between
  // beginBuild() and endBuild().
  GameObject* make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    GameObject* o = world.createObject(name, parent, active);
    o->addComponent<Recorder>();
    return o;
  }
  // Only for an object that still has a Recorder: the null that getComponent() gives otherwise
  // would be dereferenced.
  Recorder& recorder(GameObject* o) { return *o->getComponent<Recorder>(); }
  // The key is the exact log line, such as "A:onStart", and setting it again replaces the earlier
  // hook. A hook stays until log.hooks is cleared, so one that must run once clears the map
  // itself.
  void hook(const std::string& line, std::function<void(Recorder&)> f) {
    log.hooks[line] = std::move(f);
  }

  // Has to stay first: members are initialised in order of declaration, and the two references
  // below are taken from it.
  TestContext ctx;
  World& world = ctx.world();
  RecorderLog& log = recorderLog(*ctx);
};

TEST_F(Lifecycle, SceneBuildCreatesAllThenEnablesAllThenStartsOnFirstFrame) {
  world.beginBuild();
  GameObject* a = make("A");
  make("B", a);
  make("Hidden", nullptr, false);
  make("C");
  EXPECT_TRUE(log.lines.empty()) << "no call before the build ends";
  world.endBuild();
  EXPECT_EQ(log.take(), (Lines{"A:onCreate", "B:onCreate", "C:onCreate", "A:onEnable", "B:onEnable",
                               "C:onEnable"}));

  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"A:onStart", "B:onStart", "C:onStart", "A:update", "B:update",
                               "C:update", "A:lateUpdate", "B:lateUpdate", "C:lateUpdate"}));
  // 1/60 s frames owe their first 0.02 s step on the second frame.
  ctx.frames(1);
  // Two frames make about 0.0333 s, enough for one 0.02 s step; the single frame before had only
  // 0.0167 s, hence its list without fixedUpdate.
  EXPECT_EQ(log.take(),
            (Lines{"A:fixedUpdate", "B:fixedUpdate", "C:fixedUpdate", "A:update", "B:update",
                   "C:update", "A:lateUpdate", "B:lateUpdate", "C:lateUpdate"}));
}

// Types are called only in the passes they (or a base below Component) declare; the passes
// keep the order of creation among those called.
std::vector<std::string> passCalls;
// Overrides lateUpdate but describes no type, so that TickerKind, which overrides no pass itself,
// can show that an inherited override counts.
class Ticker : public Component {
 public:
  void lateUpdate() override { passCalls.push_back(object().name() + ":lateUpdate"); }
};
class TickerKind final : public Ticker {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type = describe<TickerKind>("TickerKind").build();
    return type;
  }
  const ComponentType& type() const override { return staticType(); }
};
class Stepper final : public Script<Stepper> {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Stepper>("Stepper").build();
    return type;
  }
  void fixedUpdate() override { passCalls.push_back(object().name() + ":fixedUpdate"); }
  void update() override { passCalls.push_back(object().name() + ":update"); }
};

TEST_F(Lifecycle, EachTypeIsCalledInThePassesItDeclares) {
  EXPECT_FALSE(TickerKind::staticType().framePasses().update);
  EXPECT_TRUE(TickerKind::staticType().framePasses().lateUpdate) << "declared by its base";
  // The list is process-wide rather than part of the fixture, so lines from an earlier run of the
  // test would otherwise still be in it.
  passCalls.clear();
  world.createObject("A")->addComponent<Stepper>();
  world.createObject("B")->addComponent<TickerKind>();
  world.createObject("C")->addComponent<Stepper>();
  ctx.frames(2);
  // B was created between A and C, yet no update line is due for it; A and C keep their relative
  // order. The fixed steps come only in the second frame, ahead of its updates.
  EXPECT_EQ(passCalls, (Lines{"A:update", "C:update", "B:lateUpdate", "A:fixedUpdate",
                              "C:fixedUpdate", "A:update", "C:update", "B:lateUpdate"}));
}

TEST_F(Lifecycle, ObjectBuiltInactiveIsCreatedWhenFirstActivatedAndStartedOnce) {
  world.beginBuild();
  GameObject* hidden = make("Hidden", nullptr, false);
  make("Child", hidden);
  world.endBuild();
  ctx.frames(2);
  EXPECT_TRUE(log.lines.empty());

  log.perFrame = false;
  hidden->setActive(true);
  EXPECT_EQ(log.take(),
            (Lines{"Hidden:onCreate", "Child:onCreate", "Hidden:onEnable", "Child:onEnable"}));
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Hidden:onStart", "Child:onStart"}));

  // Both calls take effect at once, with no frame between them. The frame after them adds no
  // onStart, since each component was already started once.
  hidden->setActive(false);
  hidden->setActive(true);
  ctx.frames(1);
  EXPECT_EQ(log.take(),
            (Lines{"Hidden:onDisable", "Child:onDisable", "Hidden:onEnable", "Child:onEnable"}));
}

TEST_F(Lifecycle, ObjectMadeOutsideABuildIsCreatedAndEnabledAtOnce) {
  GameObject* a = make("A");
  EXPECT_EQ(log.take(), (Lines{"A:onCreate", "A:onEnable"}));
  make("UnderActive", a);
  make("Orphan", world.createObject("Off", nullptr, false));
  EXPECT_EQ(log.take(), (Lines{"UnderActive:onCreate", "UnderActive:onEnable"}));
}

TEST_F(Lifecycle, DisablingTheComponentDiffersFromDeactivatingAnAncestor) {
  log.perFrame = false;
  GameObject* parent = make("Parent");
  GameObject* child = make("Child", parent);
  ctx.frames(1);
  log.take();

  // The component alone: its object stays active, its per-frame calls stop.
  recorder(child).setEnabled(false);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_FALSE(recorder(child).isActiveAndEnabled());
  log.perFrame = true;
  ctx.frames(1);
  EXPECT_EQ(log.take(),
            (Lines{"Child:onDisable", "Parent:fixedUpdate", "Parent:update", "Parent:lateUpdate"}));
  log.perFrame = false;

  // The ancestor: the child keeps its own flag but leaves the hierarchy; the disabled
  // component gets no second disable call.
  parent->setActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(log.take(), (Lines{"Parent:onDisable"}));

  // Enabling a component of an inactive object waits for the object.
  recorder(child).setEnabled(true);
  EXPECT_TRUE(log.lines.empty());
  parent->setActive(true);
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Parent:onEnable", "Child:onEnable"}));
}

TEST_F(Lifecycle, ComponentEnabledDuringAnotherStartStartsInThatFrame) {
  GameObject* late = make("Late");
  recorder(late).setEnabled(false);
  make("First");
  log.take();
  hook("First:onStart", [&](Recorder&) { recorder(late).setEnabled(true); });
  ctx.frames(1);
  // Late was created before First but starts after it, because its enabling joins the start pass
  // already under way. The update passes go by creation, so there Late comes first.
  EXPECT_EQ(log.take(), (Lines{"First:onStart", "Late:onEnable", "Late:onStart", "Late:update",
                               "First:update", "Late:lateUpdate", "First:lateUpdate"}));
}

TEST_F(Lifecycle, ComponentEnabledDuringUpdateStartsNextFrameBeforeItsUpdate) {
  GameObject* late = make("Late");
  recorder(late).setEnabled(false);
  make("First");
  ctx.frames(1);
  log.take();
  hook("First:update", [&](Recorder&) {
    log.hooks.clear();
    recorder(late).setEnabled(true);
  });
  ctx.frames(2);
  // Late gets no call in the first frame's lateUpdate although it is enabled by then: per-frame
  // calls wait for onStart, and the next start pass comes before fixedUpdate.
  EXPECT_EQ(log.take(),
            (Lines{"First:fixedUpdate", "First:update", "Late:onEnable", "First:lateUpdate",
                   "Late:onStart", "Late:fixedUpdate", "First:fixedUpdate", "Late:update",
                   "First:update", "Late:lateUpdate", "First:lateUpdate"}));
}

// Deactivation from inside a life-cycle call, by the object itself or by another one.
struct InsideCase {
  // Becomes part of the test's name, so it must be unique in the list and free of spaces and
  // punctuation.
  const char* name;
  const char* hookAt;
  const char* target;  // the object the hook turns off (and back on, when toggling)
  bool toggle;
  Lines frame;  // the first frame's calls, per-frame ones included
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so it must stay in the
// namespace of InsideCase; otherwise failures show the struct's raw bytes.
void PrintTo(const InsideCase& c, std::ostream* out) {
  *out << c.name;
}

class DeactivateInside : public Lifecycle, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(DeactivateInside, CallsStayConsistent) {
  const InsideCase& c = GetParam();
  GameObject* a = make("A");
  GameObject* b = make("B");
  log.take();
  // Compared as std::string, because == on two const char* compares addresses. Anything but "A"
  // means B.
  GameObject* target = std::string(c.target) == "A" ? a : b;
  hook(c.hookAt, [&, target](Recorder&) {
    log.hooks.clear();
    target->setActive(false);
    if (c.toggle) target->setActive(true);
  });
  ctx.frames(1);
  EXPECT_EQ(log.take(), c.frame);
}

// A component that toggles itself in its own onStart or update is not started again and keeps its
// remaining calls of the frame. One turned off by another loses its pending calls at once: in
// EarlierStartTurnsLaterOff, B gets onDisable without ever having had onStart, and in
// UpdateTurnsLaterOff it misses the update pass that is already running.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeactivateInside,
    ::testing::Values(
        InsideCase{"OwnStartTogglesSelf",
                   "A:onStart",
                   "A",
                   true,
                   {"A:onStart", "A:onDisable", "A:onEnable", "B:onStart", "A:update", "B:update",
                    "A:lateUpdate", "B:lateUpdate"}},
        InsideCase{"OwnStartTurnsSelfOff",
                   "A:onStart",
                   "A",
                   false,
                   {"A:onStart", "A:onDisable", "B:onStart", "B:update", "B:lateUpdate"}},
        InsideCase{"EarlierStartTurnsLaterOff",
                   "A:onStart",
                   "B",
                   false,
                   {"A:onStart", "B:onDisable", "A:update", "A:lateUpdate"}},
        InsideCase{"UpdateTurnsLaterOff",
                   "A:update",
                   "B",
                   false,
                   {"A:onStart", "B:onStart", "A:update", "B:onDisable", "A:lateUpdate"}},
        InsideCase{"UpdateTogglesSelf",
                   "A:update",
                   "A",
                   true,
                   {"A:onStart", "B:onStart", "A:update", "A:onDisable", "A:onEnable", "B:update",
                    "A:lateUpdate", "B:lateUpdate"}}),
    [](const ::testing::TestParamInfo<InsideCase>& p) { return std::string(p.param.name); });

TEST_F(Lifecycle, EnableCallTurningItsObjectOffLeavesNothingToStart) {
  hook("A:onEnable", [](Recorder& self) { self.object().setActive(false); });
  GameObject* a = make("A");
  log.hooks.clear();
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"A:onCreate", "A:onEnable", "A:onDisable"}));
  a->setActive(true);
  ctx.frames(1);
  // The frame with nothing active still counted towards the fixed step, so this second frame owes
  // one.
  EXPECT_EQ(log.take(),
            (Lines{"A:onEnable", "A:onStart", "A:fixedUpdate", "A:update", "A:lateUpdate"}));
}

TEST_F(Lifecycle, CreationCallTurningALaterObjectOffDefersItsCreation) {
  world.beginBuild();
  make("D");
  GameObject* e = make("E");
  // Set during the build, before endBuild() runs the creation calls in order; E is off by the time
  // its turn comes.
  hook("D:onCreate", [&](Recorder&) { e->setActive(false); });
  world.endBuild();
  EXPECT_EQ(log.take(), (Lines{"D:onCreate", "D:onEnable"}));
  e->setActive(true);
  EXPECT_EQ(log.take(), (Lines{"E:onCreate", "E:onEnable"}));
}

TEST_F(Lifecycle, ObjectsThatExistReactAtOnceDuringABuild) {
  log.perFrame = false;
  GameObject* a = make("A");
  ctx.frames(1);
  log.take();
  world.beginBuild();
  recorder(a).setEnabled(false);
  a->addComponent<Recorder>();
  make("Built");
  EXPECT_EQ(log.take(), (Lines{"A:onDisable", "A:onCreate", "A:onEnable"}));
  world.endBuild();
  ctx.frames(1);
  // The A:onStart is the second Recorder's; the first was started before the build and is now
  // disabled.
  EXPECT_EQ(log.take(), (Lines{"Built:onCreate", "Built:onEnable", "A:onStart", "Built:onStart"}));
}

TEST_F(Lifecycle, StartCallMayUnloadTheScene) {
  make("A");
  make("B");
  log.take();
  // Unloading takes effect in the middle of the start pass. B was enabled and waiting for its
  // onStart, but goes straight to onDisable and onDestroy.
  hook("A:onStart", [&](Recorder&) { world.unloadScene(); });
  ctx.frames(2);
  // Separate roots are torn down one after the other, each with both its calls, unlike the parent
  // and child in DestroyIsDeferredToTheEndOfTheFrame, where both disable calls come first.
  EXPECT_EQ(log.take(),
            (Lines{"A:onStart", "A:onDisable", "A:onDestroy", "B:onDisable", "B:onDestroy"}));
  EXPECT_TRUE(world.roots().empty());
}

// A panel whose first script hides it while being created: the other scripts, enabled or
// not, are created when the panel is first shown, before any of its enable calls.
TEST_F(Lifecycle, CreationCutShortByADeactivationResumesOnActivation) {
  hook("Panel:onCreate", [&](Recorder& self) {
    // All three Recorders log the same line, as it carries the object's name, so the hook must be
    // gone before the second one's onCreate.
    log.hooks.clear();
    self.object().setActive(false);
  });
  world.beginBuild();
  GameObject* panel = make("Panel");
  panel->addComponent<Recorder>();
  panel->addComponent<Recorder>()->setEnabled(false);
  world.endBuild();
  EXPECT_EQ(log.take(), (Lines{"Panel:onCreate"}));
  panel->setActive(true);
  // The two creations belong to the second and third Recorder; the first is not created twice. The
  // two enable calls belong to the first and second, since the third is disabled.
  EXPECT_EQ(log.take(),
            (Lines{"Panel:onCreate", "Panel:onCreate", "Panel:onEnable", "Panel:onEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* a = make("A");
  GameObject* child = make("Child", a);
  make("B");
  ctx.frames(1);
  log.take();
  ObjectRef objectRef = a;
  ObjectRef childRef = child;
  Ref<Recorder> componentRef = &recorder(child);
  hook("A:update", [&](Recorder&) {
    // Only marks the tree here: A and Child still get the rest of this frame's passes, and their
    // disable and destroy calls follow its last lateUpdate.
    world.destroy(*a);
    EXPECT_TRUE(objectRef) << "still there until the frame ends";
    EXPECT_EQ(world.find("A"), a);
  });
  ctx.frames(1);
  EXPECT_EQ(log.take(),
            (Lines{"A:fixedUpdate", "Child:fixedUpdate", "B:fixedUpdate", "A:update",
                   "Child:update", "B:update", "A:lateUpdate", "Child:lateUpdate", "B:lateUpdate",
                   "A:onDisable", "Child:onDisable", "A:onDestroy", "Child:onDestroy"}));
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(objectRef.get(), nullptr);
  EXPECT_EQ(world.find("A"), nullptr);
  EXPECT_EQ(world.find("Child"), nullptr);
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"B:fixedUpdate", "B:update", "B:lateUpdate"}));
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
  log.perFrame = false;
  GameObject* a = make("A");
  Ref<Recorder> ref = &recorder(a);
  log.take();
  world.destroy(recorder(a));
  EXPECT_TRUE(ref);
  ctx.frames(1);
  // The component was marked before its first frame and still gets its onStart, because removal
  // waits for the end of that frame.
  EXPECT_EQ(log.take(), (Lines{"A:onStart", "A:onDisable", "A:onDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(a->getComponent<Recorder>(), nullptr);
  EXPECT_EQ(world.find("A"), a);
}

TEST_F(Lifecycle, ObjectNeverActivatedIsDestroyedWithoutCalls) {
  GameObject* hidden = make("Hidden", nullptr, false);
  world.destroy(*hidden);
  ctx.frames(1);
  EXPECT_TRUE(log.lines.empty()) << "no destroy call without a creation call";
  EXPECT_EQ(world.findPath("Hidden"), nullptr);
}

// A single instance kept in process-wide state, as scripts keep `instance` fields.
struct Singleton {
  Ref<Recorder> instance;
  ObjectRef holder;
};

TEST_F(Lifecycle, UnloadEmptiesHandlesIntoTheSceneAndKeepsPersistentObjects) {
  log.perFrame = false;
  GameObject* kept = make("Kept");
  make("KeptChild", kept);
  // One mark on the root covers KeptChild too, which is never marked itself.
  world.markPersistent(*kept);
  GameObject* gone = make("Gone");
  // global<Singleton>() gives the same object on each call, so the handles stored here are the
  // ones read after the unload.
  ctx->global<Singleton>().instance = &recorder(gone);
  ctx->global<Singleton>().holder = gone;
  ObjectRef keptRef = kept;
  ctx.frames(1);
  log.take();

  world.unloadScene();
  // Logged with no frame in between: unloadScene() acts at once, while destroy() waits.
  EXPECT_EQ(log.take(), (Lines{"Gone:onDisable", "Gone:onDestroy"}));
  EXPECT_FALSE(ctx->global<Singleton>().instance);
  EXPECT_FALSE(ctx->global<Singleton>().holder);
  EXPECT_EQ(ctx->global<Singleton>().instance.get(), nullptr);
  ASSERT_TRUE(keptRef);
  EXPECT_NE(world.find("KeptChild"), nullptr);

  log.perFrame = true;
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Kept:fixedUpdate", "KeptChild:fixedUpdate", "Kept:update",
                               "KeptChild:update", "Kept:lateUpdate", "KeptChild:lateUpdate"}));
}

TEST_F(Lifecycle, OnlyRootsCanBePersistent) {
  GameObject* root = make("Root");
  GameObject* child = make("Child", root);
  world.markPersistent(*child);
  EXPECT_FALSE(child->persistent());
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("Root/Child"), std::string::npos) << ctx.errors[0];
}

TEST_F(Lifecycle, ActiveSelfAndActiveInHierarchy) {
  GameObject* root = make("Root");
  GameObject* mid = make("Mid", root);
  GameObject* leaf = make("Leaf", mid);
  // One change and the flags expected after it. The steps build on one another, so their order
  // matters.
  struct Step {
    GameObject* object;
    bool active;
    bool rootSelf, rootHier, midSelf, midHier, leafSelf, leafHier;
  };
  // In the third step Mid's own flag returns, but it stays inactive under Root; the fourth then
  // brings back all three with one call. Leaf's own flag holds until the last step.
  const Step steps[] = {
      {mid, false, true, true, false, false, true, false},
      {root, false, false, false, false, false, true, false},
      {mid, true, false, false, true, false, true, false},
      {root, true, true, true, true, true, true, true},
      {leaf, false, true, true, true, true, false, false},
  };
  for (const Step& s : steps) {
    s.object->setActive(s.active);
    SCOPED_TRACE(s.object->name() + (s.active ? " on" : " off"));
    EXPECT_EQ(root->activeSelf(), s.rootSelf);
    EXPECT_EQ(root->activeInHierarchy(), s.rootHier);
    EXPECT_EQ(mid->activeSelf(), s.midSelf);
    EXPECT_EQ(mid->activeInHierarchy(), s.midHier);
    EXPECT_EQ(leaf->activeSelf(), s.leafSelf);
    EXPECT_EQ(leaf->activeInHierarchy(), s.leafHier);
  }
}

TEST_F(Lifecycle, ActiveTraceEventsFollowOwnFlagChangesOnly) {
  GameObject* root = world.createObject("Root");
  GameObject* mid = world.createObject("Mid", root);
  world.createObject("Leaf", mid);
  ctx.trace.lines.clear();
  root->setActive(false);
  root->setActive(false);
  // Mid is already inactive through Root, but its own flag changes, and that is what is traced.
  mid->setActive(false);
  root->setActive(true);
  EXPECT_EQ(ctx.trace.linesOf("active"),
            (Lines{"active path=Root value=false", "active path=Root/Mid value=false",
                   "active path=Root value=true"}));
}

TEST_F(Lifecycle, ReparentingChangesActivityWithTheNewParent) {
  log.perFrame = false;
  GameObject* off = world.createObject("Off", nullptr, false);
  GameObject* on = world.createObject("On");
  GameObject* a = make("A", on);
  log.take();
  world.setParent(*a, off);
  EXPECT_FALSE(a->activeInHierarchy());
  world.setParent(*a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(log.take(), (Lines{"A:onDisable", "A:onEnable"}));
  world.setParent(*a, on);
  // A now sits under On, so this would close a loop; the call is refused and reported, and On
  // stays a root.
  world.setParent(*on, a);
  EXPECT_EQ(on->parent(), nullptr) << "an object cannot go under its own descendant";
  EXPECT_EQ(ctx.errors.size(), 1u);
}

}  // namespace
}  // namespace cradle::test
