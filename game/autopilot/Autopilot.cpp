#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string_view>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/session/RunOptions.h"
#include "engine/session/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/autopilot/AutopilotResult.h"
#include "game/autopilot/Steering.h"
#include "game/autopilot/Throwing.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "game/core/ItemSlots.h"
#include "game/core/LevelNumber.h"
#include "game/core/Tags.h"
#include "game/props/FoodAction.h"
#include "game/props/MilkDispanser.h"
#include "game/props/WaterTap.h"
#include "game/props/coffee.h"
#include "game/props/pipe.h"
#include "game/props/trashScript.h"
#include "game/runtime/GameManager.h"
#include "game/runtime/UIManage.h"
#include "game/tasks/PlayerController.h"

namespace cradle {

namespace {

constexpr const char* kTextOk = "UIManage.TextOK";
// Prompts that can come up during play, closed as a player closes them: the hint panel, the
// full-meter popup, the rating request.
constexpr std::array<const char*, 3> kPromptCloses = {
    "UIManage.Panelhide", "UIManage.barrfullclose", "UIManage.RateLater"};
constexpr double kBetweenPromptCloses = 0.5;
// A level scene has its interface and mother from its first frame; past this, there is none.
constexpr double kLevelGraceSeconds = 1;
// After the result the game goes on a little, so that what the panel sets off (the
// interstitial after a finished level) still happens in the run.
constexpr double kSettleSeconds = 1;
constexpr float kWaypointReach = 0.8f;
constexpr float kReplanDistance = 1;
// Held: pushing forward for a sample period without moving; then the autopilot lets go for
// a while, as a player would at the tap or the dispenser.
constexpr double kSamplePeriod = 0.25;
constexpr float kStillDistance = 0.05f;
constexpr double kHeldWait = 0.5;
constexpr int kTriesBeforeJump = 3;
// How near the lit point must lie to an appliance for the point to be reached through it.
constexpr float kApplianceReach = 1.5f;

// Whether a station still has something to take: a food or cup not yet eaten or drunk.
template <class T, GameObject* (T::*item)() const>
bool stocked(const GameObject& station) {
  const T* script = station.getComponent<T>();
  const GameObject* left = script ? (script->*item)() : nullptr;
  return !left || left->activeInHierarchy();
}
bool always(const GameObject&) {
  return true;
}

// A needs meter: how full it is (1 = no need), where it refills and the button to press.
struct MeterRow {
  Ref<Slider> GameManager::*meter;
  bool fillsUp;  // the toilet meter rises to its limit; the others drain to nothing
  std::string_view stationTag;
  bool (*usable)(const GameObject& station);
  const char* clickOp;
};
constexpr std::array kMeters = {
    MeterRow{&GameManager::hungerS, false, tag::kFood, &stocked<FoodAction, &FoodAction::food>,
             "FoodAction.newButton"},
    MeterRow{&GameManager::coffeeS, false, tag::kCoffee, &stocked<coffee, &coffee::coffee1>,
             "coffee.newButton"},
    MeterRow{&GameManager::toiletS, true, tag::kToilet, &always, nullptr},
};
constexpr float kRefillBelow = 0.3f;
constexpr float kRefilledAbove = 0.6f;
// The vacuum nozzle sits this far ahead of her; she aims past a pamper by as much.
constexpr float kPastPamper = 0.8f;
constexpr float kPastPamperReached = 0.4f;
// Close to the pamper, the passes to and fro are walked straight, not along the graph.
constexpr float kSweepStraight = 3;
constexpr float kSweepAimedDegrees = 10;
// A refill lands a moment after the press; pressing again at once would take a second one.
constexpr double kAfterHandButton = 0.5;

// The throw: the diaper leaves the hand at this speed; aiming a little over the middle of
// the mouth keeps the arc clear of the basket's near rim.
constexpr const char* kThrowOp = "PlayerController.ThrowButton";
constexpr float kThrowSpeed = 10;
constexpr float kAimAboveMouth = 0.2f;
constexpr float kAimedDegrees = 0.5f;
constexpr float kAimShare = 0.3f;
constexpr float kMaxAimDegrees = 6;

// Appliances and the carried items they take. A dirty item is taken to the tap whatever
// point is lit, since her capsule passes the washing point before the item reaches the
// basin; the clean feeder goes to the dispenser only for a point inside it, as carrying it
// there on other steps would fill it a second time.
struct ApplianceRow {
  GameObject* (*find)(World& world);
  std::array<std::string_view, 2> items;
  bool onlyForPointAtIt;
};
template <class T>
GameObject* applianceOf(World& world) {
  T* found = world.findFirst<T>();
  return found ? &found->object() : nullptr;
}
const std::array kAppliances = {
    ApplianceRow{&applianceOf<WaterTap>, {tag::kFeeder, tag::kPacifier}, false},
    ApplianceRow{&applianceOf<MilkDispanser>, {tag::kCleanFeeder, {}}, true},
};
static_assert(kAppliances.size() == Autopilot::kApplianceCount);

float floorDistance(Vec3 a, Vec3 b) {
  return Vec3{a.x - b.x, 0, a.z - b.z}.length();
}

bool shown(const ObjectRef& object) {
  GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

// One walk over her shown objects.
void gatherHeld(const GameObject& object, Autopilot::Held& held) {
  if (!object.activeInHierarchy()) return;
  for (size_t row = 0; row < kAppliances.size(); ++row)
    for (std::string_view item : kAppliances[row].items)
      if (!item.empty() && object.compareTag(item)) held.forAppliance[row] = true;
  for (const auto& c : object.components())
    if (componentAs<pipe>(c.get()) && c->enabled()) held.pipe = true;
  for (const auto& child : object.children())
    gatherHeld(*child, held);
}

GameObject* litPoint(PlayerController& player) {
  GameObject* parent = player.checkPointParent();
  if (!parent || !parent->activeInHierarchy()) return nullptr;
  for (const auto& child : parent->children())
    if (child->activeSelf() &&
        (child->compareTag(tag::kCheckPoint) || child->compareTag(tag::kFinalPoint)))
      return child.get();
  return nullptr;
}

float fullness(const MeterRow& row, const Slider& slider) {
  return row.fillsUp ? 1 - slider.value() : slider.value();
}

void release(Input& input) {
  input.setAxis(InputAxis::Vertical, 0);
  input.setAxis(InputAxis::Horizontal, 0);
  input.setAxis(InputAxis::MouseX, 0);
  input.setAxis(InputAxis::MouseY, 0);
}

}  // namespace

void Autopilot::afterFrame(Context& context) {
  if (finished_) {
    if (quitWhenDone_ && context.clock().realTime() >= finishedAt_ + kSettleSeconds)
      context.requestQuit();
    return;
  }
  if (startedAt_ < 0) startedAt_ = context.clock().realTime();
  Input& input = context.input();
  UIManage* ui = UIManage::instance(context);
  PlayerController* player = PlayerController::instance(context);
  const GameManager* manager = GameManager::instance(context);
  // A stored level outside the table sets nothing up and leaves game time frozen.
  const bool levelSetUp = manager && isValidLevel(manager->level());
  if (!ui || !player || !levelSetUp) {
    release(input);
    if (context.clock().realTime() - startedAt_ < kLevelGraceSeconds) return;
    context.log().error(
        "autopilot: scene '" + context.scenes().current() + "' has no level to play (" +
        (!ui || !player ? "no UIManage or PlayerController" : "no level set up") + ")");
    return finish(context, ui, player, false);
  }
  if (shown(ui->completePanel) || shown(ui->failedPanel))
    return finish(context, ui, player, shown(ui->completePanel));
  release(input);
  if (shown(ui->TextPanel)) {
    if (Button* ok = buttons_.find(context, kTextOk)) ok->click();
    return;
  }
  // Closing a prompt does not stop her; a prompt that stays up is not pressed every frame.
  if (context.clock().realTime() >= promptClosedAt_ + kBetweenPromptCloses)
    for (const char* close : kPromptCloses)
      if (Button* button = buttons_.find(context, close); button && button->click())
        promptClosedAt_ = context.clock().realTime();
  if (context.clock().timeScale() == 0 || context.clock().gameTime() < waitUntil_) return;
  if (throwAtBasket(context, *player)) return;
  if (std::optional<Goal> goal = chooseGoal(context, *player))
    walkTo(context, player->object(), *goal);
}

std::optional<Autopilot::Goal> Autopilot::chooseGoal(Context& context, PlayerController& player) {
  GameObject& mother = player.object();
  if (std::optional<Goal> refill = refillGoal(context, mother.transform().position()))
    return refill;
  World& world = context.world();
  const Held& held = heldBy(world, mother);
  if (held.pipe)
    if (std::optional<Goal> pamper = pamperGoal(context, mother)) return pamper;
  GameObject* point = litPoint(player);
  if (!point) return std::nullopt;
  Goal goal{point, point->transform().position()};
  for (size_t i = 0; i < kAppliances.size(); ++i) {
    const ApplianceRow& row = kAppliances[i];
    if (!held.forAppliance[i]) continue;
    GameObject* appliance = appliances_[i].get(world, [&] { return row.find(world); });
    if (!appliance || (row.onlyForPointAtIt && floorDistance(appliance->transform().position(),
                                                             goal.position) > kApplianceReach))
      continue;
    return Goal{appliance, appliance->transform().position()};
  }
  return goal;
}

const Autopilot::Held& Autopilot::heldBy(const World& world, const GameObject& mother) {
  if (heldVersion_ != world.treeVersion()) {
    held_ = {};
    gatherHeld(mother, held_);
    heldVersion_ = world.treeVersion();
  }
  return held_;
}

std::optional<Autopilot::Goal> Autopilot::refillGoal(Context& context, Vec3 mother) {
  GameManager* manager = GameManager::instance(context);
  if (!manager) return std::nullopt;
  auto meterOf = [manager](const MeterRow& row) -> Slider* {
    Slider* slider = (manager->*row.meter).get();
    return slider && slider->object().activeInHierarchy() ? slider : nullptr;
  };
  if (refilling_ >= 0) {
    Slider* slider = meterOf(kMeters[refilling_]);
    if (!slider || fullness(kMeters[refilling_], *slider) >= kRefilledAbove) refilling_ = -1;
  }
  for (size_t i = 0; refilling_ < 0 && i < kMeters.size(); ++i)
    if (Slider* slider = meterOf(kMeters[i]);
        slider && fullness(kMeters[i], *slider) < kRefillBelow) {
      refilling_ = static_cast<int>(i);
      refillStation_ = {};
    }
  if (refilling_ < 0) return std::nullopt;

  GameObject* station = refillStation(context, mother);
  if (!station) {
    refilling_ = -1;  // nothing left to refill at: the task chain goes on
    return std::nullopt;
  }
  return Goal{station, station->transform().position(), kMeters[refilling_].clickOp};
}

GameObject* Autopilot::refillStation(Context& context, Vec3 mother) {
  const MeterRow& row = kMeters[refilling_];
  if (GameObject* kept = refillStation_.get();
      kept && kept->activeInHierarchy() && row.usable(*kept))
    return kept;
  // By the walk, not the straight line: a station behind a table is further than it looks,
  // and choosing by sight flips between two stations as she walks.
  const WaypointGraph graph = waypointGraphOf(context.world());
  GameObject* best = nullptr;
  float bestLength = 0;
  for (GameObject* station : context.world().findAllWithTag(row.stationTag)) {
    if (!station->activeInHierarchy() || !row.usable(*station)) continue;
    const Vec3 at = station->transform().position();
    float length = walkLength(graph, mother, at);
    if (graph.size() == 0) length = floorDistance(mother, at);
    if (!best || length < bestLength) {
      best = station;
      bestLength = length;
    }
  }
  refillStation_ = best;
  return best;
}

std::optional<Autopilot::Goal> Autopilot::pamperGoal(Context& context, GameObject& mother) {
  const Vec3 at = mother.transform().position();
  GameObject* target = pamper_.get();
  if (!target || !target->activeInHierarchy()) {
    target = nullptr;
    for (GameObject* pamper : context.world().findAllWithTag(tag::kPamper)) {
      if (!pamper->activeInHierarchy()) continue;
      if (!target || floorDistance(pamper->transform().position(), at) <
                         floorDistance(target->transform().position(), at))
        target = pamper;
    }
    if (!target) return std::nullopt;
    pamper_ = target;
    pamperAim_.reset();
  }
  // The nozzle reaches ahead of her: she walks through the pamper to a point beyond it, so
  // the nozzle passes over it on a straight line; a miss turns her round for another pass.
  if (!pamperAim_ || floorDistance(at, *pamperAim_) < kPastPamperReached) {
    const Vec3 p = target->transform().position();
    const Vec3 toward{p.x - at.x, 0, p.z - at.z};
    const float length = toward.length();
    pamperAim_ = length > 1e-3f ? p + toward * (kPastPamper / length) : p;
  }
  const bool near = floorDistance(at, target->transform().position()) < kSweepStraight;
  return Goal{target, *pamperAim_, nullptr, near};
}

bool Autopilot::throwAtBasket(Context& context, PlayerController& player) {
  GameObject* diaper = player.slot(slot::kThrowableDiaper);
  if (!diaper || !diaper->activeInHierarchy()) return false;
  // In flight, or lying where it fell until the floor hands it back.
  if (diaper->getComponent<RigidBody>()) return true;
  Button* throwButton = buttons_.find(context, kThrowOp);
  if (!throwButton) return false;
  if (GameObject* point = litPoint(player); point && point->compareTag(tag::kCheckPoint))
    return false;
  GameObject* mouth = nullptr;
  for (GameObject* basket : context.world().findAllWithTag(tag::kBasket))
    if (basket->activeInHierarchy() && basket->getComponent<trashScript>()) {
      mouth = basket;
      break;
    }
  if (!mouth) return false;

  GameObject& mother = player.object();
  auto* body = mother.getComponent<RigidbodyFirstPersonController>();
  Camera* camera = nullptr;
  for (const auto& child : mother.children())
    if (!camera) camera = child->getComponent<Camera>();
  if (!body || !camera) return false;

  const Vec3 from = diaper->transform().position();
  const Vec3 target = mouth->transform().position() + Vec3{0, kAimAboveMouth, 0};
  const float gravity = -context.physics().gravity().y;
  const std::optional<float> elevation = throwElevation(from, target, kThrowSpeed, gravity);
  if (!elevation) return false;  // out of reach from here

  const float yawError =
      headingError(mother.transform().forward(), mother.transform().position(), target);
  const float pitchError = *elevation - elevationOf(camera->object().transform().forward());
  if (std::abs(yawError) < kAimedDegrees && std::abs(pitchError) < kAimedDegrees) {
    throwButton->click();
    return true;
  }
  auto aimAxis = [](float error, float sensitivity) {
    const float turn = std::clamp(error * kAimShare, -kMaxAimDegrees, kMaxAimDegrees);
    return sensitivity > 0 ? turn / sensitivity : 0;
  };
  Input& input = context.input();
  input.setAxis(InputAxis::MouseX, aimAxis(yawError, body->mouseLook().XSensitivity));
  input.setAxis(InputAxis::MouseY, aimAxis(pitchError, body->mouseLook().YSensitivity));
  return true;
}

void Autopilot::walkTo(Context& context, GameObject& mother, const Goal& goal) {
  const Vec3 at = mother.transform().position();
  // The hand button shows only while she stands at a station, so seeing it means arrival.
  if (goal.clickOp)
    if (Button* hand = buttons_.find(context, goal.clickOp)) {
      hand->click();
      waitUntil_ = context.clock().gameTime() + kAfterHandButton;
      return;
    }
  if (goal.straight) {
    plannedFor_ = {};  // whatever comes next is planned afresh
    path_.clear();
  } else if (goal.object.get() != plannedFor_.get() ||
             floorDistance(goal.position, plannedGoal_) > kReplanDistance) {
    plannedFor_ = goal.object;
    plannedGoal_ = goal.position;
    graph_ = waypointGraphOf(context.world());
    path_ = planPath(graph_, nearestNode(graph_, at), nearestNode(graph_, goal.position));
    // One waypoint for both ends: the goal is in her room, and the waypoint may lie beyond it.
    if (path_.size() == 1) path_.clear();
    nextNode_ = 0;
  }
  while (nextNode_ < path_.size() &&
         floorDistance(at, graph_.positions[path_[nextNode_]]) < kWaypointReach)
    ++nextNode_;
  const Vec3 aim = nextNode_ < path_.size() ? graph_.positions[path_[nextNode_]] : goal.position;

  auto* body = mother.getComponent<RigidbodyFirstPersonController>();
  const float sensitivity = body ? body->mouseLook().XSensitivity : 0;
  const float heading = headingError(mother.transform().forward(), at, aim);
  SteerAxes axes = steerToward(heading, sensitivity);
  // A small target needs a straight run: she turns on the spot first, or she would circle it.
  if (goal.straight && std::abs(heading) > kSweepAimedDegrees) axes.vertical = 0;
  // The first level's tutorial lets her turn only once she has walked.
  if (body && !body->rotationAllowed()) axes.vertical = 1;
  Input& input = context.input();
  if (held(context, at, axes.vertical > 0)) {
    // Still after several tries with her body free: she is caught on an edge, so hop off it.
    if (stillTries_ >= kTriesBeforeJump && body && body->enabled()) {
      input.pressButton("Jump");
      stillTries_ = 0;
    }
    return;
  }
  input.setAxis(InputAxis::MouseX, axes.mouseX);
  input.setAxis(InputAxis::Vertical, axes.vertical);
}

bool Autopilot::held(Context& context, Vec3 mother, bool pushing) {
  const double now = context.clock().gameTime();
  if (!pushing || sampledAt_ < 0) {
    lastSample_ = mother;
    sampledAt_ = pushing ? now : -1;
    return false;
  }
  if (now - sampledAt_ < kSamplePeriod) return false;
  const bool still = floorDistance(mother, lastSample_) < kStillDistance;
  lastSample_ = mother;
  sampledAt_ = -1;
  stillTries_ = still ? stillTries_ + 1 : 0;
  if (still) waitUntil_ = now + kHeldWait;
  return still;
}

void Autopilot::finish(Context& context, const UIManage* ui, const PlayerController* player,
                       bool complete) {
  release(context.input());
  finished_ = true;
  AutopilotResult result;
  result.complete = complete;
  if (ui)
    for (const ObjectRef& star : ui->levelStars)
      if (shown(star)) ++result.stars;
  if (GameManager* manager = GameManager::instance(context)) {
    result.level = manager->level();
    result.ticksLeft = manager->timeCount;
  }
  result.gameSeconds = context.clock().gameTime() - gameTimeOrigin_;
  if (player) result.steps = player->counter();
  out_ << resultLine(result) << std::endl;
  result_ = result;
  finishedAt_ = context.clock().realTime();
}

std::function<void(Context&)> withAutopilot(const RunOptions& options,
                                            std::function<void(Context&)> hook, std::ostream& out) {
  if (!options.autopilot) return hook;
  auto pilot = std::make_shared<Autopilot>(out, !options.seconds && !options.frames);
  return [pilot, hook = std::move(hook)](Context& context) {
    if (hook) hook(context);
    pilot->afterFrame(context);
  };
}

}  // namespace cradle
