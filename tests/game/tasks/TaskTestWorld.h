/*
 * Builds a complete playable scene out of plain engine calls and lets tests drive it by calling
 * trigger handlers and reading back objects, fields and trace lines. The constructor writes the
 * sound and scene files, sets the sound preference and calls build(), which creates the objects in
 * dependency order, runs one frame and clears the trace. Private links between components are
 * filled through the reflected fields with set(), ref() and refs(). A test then usually chooses a
 * level, prepares a point with hold() and sends the mother in with enter(). The pointer members
 * are the shared state, and rebuildIn() replaces them all.
 */
#pragma once
// A small gameplay world built in code for the task-chain tests: the mother with her item
// slots, the level runtime's cues, the baby, the in-level interface, a finish point and a
// chain of task points under "checkPointParent" ending in the final point.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ControllerFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/ItemSlots.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/props/BabyAnimationController.h"
#include "game/runtime/FinishPointScript.h"
#include "game/runtime/GameManager.h"
#include "game/runtime/UIManage.h"
#include "game/tasks/PickPointScript.h"
#include "game/tasks/PlayerController.h"
#include "game/tasks/TaskAction.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestContext.h"

namespace cradle::test {

// Only Pickup is reached by a trigger, and it falls back to Idle after 0.5 s, which is four frames
// of kDt. Throw, Powder and wateranim have neither a loop nor a next state.
inline constexpr const char* kMotherStates = R"({
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Pickup", "length": 0.5, "next": "Idle"},
    {"name": "Throw", "length": 1.0}, {"name": "Powder", "length": 1.0},
    {"name": "wateranim", "length": 1.0}
  ],
  "transitions": [{"trigger": "pickup", "to": "Pickup"}]
})";

// There are no transitions here, so no trigger can move the baby between these states.
inline constexpr const char* kBabyStates = R"({
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Excited", "length": 1.0}, {"name": "Sitting Clap", "length": 1.0}
  ]
})";

// Frames of 1/8 s add up exactly in game time.
inline constexpr double kDt = 0.125;

// Members are public so that table cases (lambdas) can reach them.
class TaskWorld : public ::testing::Test {
 public:
  // Counts the ordinary points only. buildChain() loops up to and including this index, so
  // pickPoints holds 21 entries and pickPoints[kChainPoints] is the final point.
  static constexpr int kChainPoints = 20;

  // The files must exist before build() runs its first frame. These two scenes are the only ones
  // written here, so they are the names to pass to rebuildIn() unless a test writes more.
  TaskWorld() {
    assets.writeSound("pick", constantWav(64));
    assets.writeSound("laugh", constantWav(64));
    assets.write("scenes/SurvivalMode.json", R"({"objects": []})");
    assets.write("scenes/Other.json", R"({"objects": []})");
    ctx->prefs().setInt(prefkey::kSound, 1);
    build();
  }

  // Loads an empty scene of that name and builds the world in it again.
  void rebuildIn(const std::string& sceneName) {
    // The load comes first so that build() creates its objects in the new scene. Every pointer
    // member is assigned again, so a test must read them afresh afterwards and not keep copies
    // from before. build() sets no preferences.
    ctx->scenes().loadNow(sceneName);
    build();
  }

  // Looks the field up by its registered name, so a renamed field shows up as a test failure
  // naming it. The ASSERT leaves only this function; the caller carries on with the field unset.
  static void set(Component& c, std::string_view field, FieldValue value) {
    const FieldInfo* info = c.type().field(field);
    ASSERT_NE(info, nullptr) << field;
    std::string error = info->assign(c, value);
    EXPECT_EQ(error, "") << field;
  }
  // Component fields are filled this way too: the value is the object that carries the component,
  // as with "finishPoint" or "anim".
  static FieldValue ref(GameObject* object) { return {object}; }
  static FieldValue refs(const std::vector<GameObject*>& objects) {
    FieldValue::List list;
    for (GameObject* o : objects)
      list.push_back({o});
    return {list};
  }

  GameObject* make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    return ctx.world().createObject(name, parent, active);
  }

  // A mistake in a state table is reported as a failure here, at its source, and not later as an
  // animation that never plays.
  std::shared_ptr<const AnimatorController> controllerOf(const char* name, const char* text) {
    std::vector<std::string> problems;
    auto parsed = parseController(name, text, "inline", problems);
    EXPECT_TRUE(problems.empty());
    return parsed;
  }

  // The order matters: the mother's fields refer to the interface, and the chain's fields refer to
  // the finish point and the baby, so those have to exist first.
  void build() {
    GameObject* sound = make("picksound");
    pickSource = sound->addComponent<AudioSource>();
    // Keeps the source silent in the frame that build() runs, so a sound heard later comes from
    // the code under test.
    pickSource->setPlayOnAwake(false);

    GameObject* runtimeObject = make("Runtime");
    runtime = runtimeObject->addComponent<GameManager>();
    // The instance is set on creation; the level set-up is not part of these tests.
    runtime->setEnabled(false);
    // Drops timed calls that are already pending, so none of them can fire in the middle of a
    // test.
    runtime->cancelInvoke();
    for (int i = 0; i < kCueCount; ++i) {
      // The loop number doubles as the enum value and the array index, so Cue values must run from
      // 0 to kCueCount - 1 without gaps. Only the baby's cry and the cloud panel start active.
      Cue cue = static_cast<Cue>(i);
      cues[i] = make(std::string(cueName(cue)), runtimeObject,
                     cue == Cue::kBabyCry || cue == Cue::kCloudPanel);
      // cueObject() gives access to the runtime's own field, so the runtime and cues[i] end up
      // pointing at the same object.
      cueObject(*runtime, cue) = cues[i];
    }
    machine = make("machine", runtimeObject);
    machine->addComponent<Animator>()->setEnabled(false);
    runtime->machine = machine;

    GameObject* uiObject = make("UI");
    ui = uiObject->addComponent<UIManage>();
    ui->setEnabled(false);
    completePanel = make("completePanel", uiObject, false);
    speedPanel = make("speedPanel", uiObject, false);
    ui->completePanel = completePanel;
    ui->speedPanel = speedPanel;

    finish = make("Finish")->addComponent<FinishPointScript>();

    buildMother();
    buildBaby();
    buildChain();
    // One frame lets the new components do their start-up work. The trace is cleared after it, so
    // lines() reports only what the test itself causes.
    ctx.frames(1, kDt);
    ctx.trace.lines.clear();
  }

  void buildMother() {
    mother = make("Mother");
    mother->setTag(std::string(tag::kPlayer));
    motherAnimator = mother->addComponent<Animator>();
    motherAnimator->useController(controllerOf("Mother", kMotherStates));
    motherBody = mother->addComponent<RigidBody>();
    // Kinematic and without gravity, the mother is not moved by the physics step and stays where a
    // test puts her.
    motherBody->setKinematic(true);
    motherBody->setUseGravity(false);
    motherCollider = mother->addComponent<CapsuleCollider>();
    controller = mother->addComponent<PlayerController>();
    slots.clear();
    // The controller's list and the slots member share one order, so slots[i] is the object the
    // controller finds at index i. All slots start inactive, that is, empty hands.
    std::vector<GameObject*> slotObjects;
    for (int i = 0; i < slot::kCount; ++i)
      slotObjects.push_back(make("Slot" + std::to_string(i), mother, false));
    slots = slotObjects;
    points = make("Points", mother, false);
    powder = make("Powder", mother, false);
    powderCat = make("PowderCat", mother, false);
    bubbles = make("Bubbles", mother, false);
    // Water1 and OpenFeeder start active, unlike the particle and powder objects around them;
    // tests must take that as the starting state.
    water1 = make("Water1", mother, true);
    openfeeder = make("OpenFeeder", mother, true);
    milkParticle = make("MilkParticle", mother, false);
    camera = make("Camera", mother);
    // Info sits at the scene root, not under the mother, and this one object fills both the
    // infoImage and the infoText field.
    infoImage = make("Info", nullptr, false);
    infoText = infoImage->addComponent<Text>();
    set(*controller, "objects", refs(slotObjects));
    set(*controller, "points", ref(points));
    set(*controller, "powder", ref(powder));
    set(*controller, "powderCat", ref(powderCat));
    set(*controller, "bubblearticles", ref(bubbles));
    set(*controller, "water1", ref(water1));
    set(*controller, "openfeeder", ref(openfeeder));
    set(*controller, "milkParticle", ref(milkParticle));
    set(*controller, "playercamera", ref(camera));
    set(*controller, "player", ref(mother));
    set(*controller, "infoImage", ref(infoImage));
    set(*controller, "infoText", ref(infoImage));
    set(*controller, "uiManage", ref(&ui->object()));
    set(*controller, "anim", ref(mother));
  }

  // One object carries both an Animator and a ClipAnimation. "Excited" exists in each of them with
  // a length of 1 s, so a test has to look at the right one.
  void buildBaby() {
    GameObject* baby = make("Baby");
    babyAnimator = baby->addComponent<Animator>();
    babyAnimator->useController(controllerOf("Baby", kBabyStates));
    babyClips = baby->addComponent<ClipAnimation>();
    babyClips->addClip("Excited", 1.0);
    babyClips->addClip("Take 001", 1.0, true);
    babyController = baby->addComponent<BabyAnimationController>();
  }

  // Only the first point starts active. The points stand 10 units apart along x: P0 at 100, P1 at
  // 110 and the final point at 100 + 10 * 20 = 300.
  void buildChain() {
    chainParent = make("checkPointParent");
    pickPoints.clear();
    placed.clear();
    cleanPacifier = make("CleanPacifier");
    dirtyPacifier = make("DirtyPacifier", nullptr, false);
    choosni = make("choosni");
    for (int i = 0; i <= kChainPoints; ++i) {
      bool final = i == kChainPoints;
      GameObject* point = make(final ? "Final" : "P" + std::to_string(i), chainParent, i == 0);
      point->setTag(std::string(final ? tag::kFinalPoint : tag::kCheckPoint));
      point->transform().setPosition({100.f + 10.f * static_cast<float>(i), 0, 0});
      auto* box = point->addComponent<BoxCollider>();
      box->setTrigger(true);
      auto* pick = point->addComponent<PickPointScript>();
      // Each point gets an item of its own, while the pacifiers, choosni, the finish point and the
      // baby are shared by the whole chain. A change one point makes to them is therefore visible
      // to the next.
      GameObject* item = make("Placed" + std::to_string(i));
      set(*pick, "placedObject", ref(item));
      set(*pick, "finishPoint", ref(&finish->object()));
      set(*pick, "babyanim", ref(&babyController->object()));
      set(*pick, "cleanPacifier", ref(cleanPacifier));
      set(*pick, "dirtyPacifier", ref(dirtyPacifier));
      set(*pick, "choosni", ref(choosni));
      set(*pick, "pickSound", {std::string("pick")});
      set(*pick, "babyLaugh", {std::string("laugh")});
      // Both lists grow together, so placed[i] is the item of pickPoints[i].
      pickPoints.push_back(pick);
      placed.push_back(item);
    }
  }

  // Changes the stored preference only; objects already built are not told about it.
  void setLevel(int level) { ctx->prefs().setInt(prefkey::kLevel, level); }
  // Both flags are written on each call, so the value from an earlier call never lingers.
  void hold(PickPointScript& pick, bool onetime, bool gotoNext) {
    set(pick, "mypickUpOneTime", {onetime});
    set(pick, "gotoNextPoint", {gotoNext});
  }

  // The point must carry a collider, as every point from buildChain() does.
  Collider& colliderOf(PickPointScript& pick) { return *pick.object().getComponent<Collider>(); }

  // The mother walks into a point: its scripts hear the entry first, then hers.
  void enter(PickPointScript& pick) {
    // The handlers are called directly, without a physics step, so positions and the point's
    // active state play no part. Whatever the point's script changes is already in place when the
    // controller's handler runs.
    pick.onTriggerEnter(*motherCollider);
    controller->onTriggerEnter(colliderOf(pick));
  }

  GameObject* cue(Cue c) const { return cues[static_cast<size_t>(c)]; }

  std::vector<std::string> lines(std::string_view ev) const { return ctx.trace.linesOf(ev); }

  // Must stay declared before ctx, which is constructed from assets.dir and, being destroyed
  // first, never outlives the files.
  TempAssets assets;
  TestContext ctx{assets.dir};
  // This and the pointers below do not own anything: the objects are created in the context's
  // world, and build() fills the pointers.
  AudioSource* pickSource = nullptr;
  GameManager* runtime = nullptr;
  std::array<GameObject*, kCueCount> cues{};
  GameObject* machine = nullptr;
  UIManage* ui = nullptr;
  GameObject* completePanel = nullptr;
  GameObject* speedPanel = nullptr;
  FinishPointScript* finish = nullptr;
  GameObject* mother = nullptr;
  Animator* motherAnimator = nullptr;
  RigidBody* motherBody = nullptr;
  CapsuleCollider* motherCollider = nullptr;
  PlayerController* controller = nullptr;
  std::vector<GameObject*> slots;
  GameObject* points = nullptr;
  GameObject* powder = nullptr;
  GameObject* powderCat = nullptr;
  GameObject* bubbles = nullptr;
  GameObject* water1 = nullptr;
  GameObject* openfeeder = nullptr;
  GameObject* milkParticle = nullptr;
  GameObject* camera = nullptr;
  GameObject* infoImage = nullptr;
  Text* infoText = nullptr;
  Animator* babyAnimator = nullptr;
  ClipAnimation* babyClips = nullptr;
  BabyAnimationController* babyController = nullptr;
  GameObject* chainParent = nullptr;
  GameObject* cleanPacifier = nullptr;
  GameObject* dirtyPacifier = nullptr;
  GameObject* choosni = nullptr;
  std::vector<PickPointScript*> pickPoints;
  std::vector<GameObject*> placed;
};

}  // namespace cradle::test
