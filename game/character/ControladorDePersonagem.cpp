/*
 * Turns key presses and releases into one movement state through a rule table, then lets that
 * state choose both the velocity and the animator's number. Aiming is a separate flag that the
 * same rules set and that drives the camera zoom. Keys are read before moving, so a key takes
 * effect in the frame it is seen.
 */
#include "game/character/ControladorDePersonagem.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/character/CameraFieldOfView.h"

namespace cradle {

namespace {

// Shares -1 with kAny, which is free because states count up from 0.
constexpr int kKeep = -1;  // a rule that leaves the state alone
constexpr int kAny = -1;   // a rule that applies in every state

enum class Edge { Pressed, Released };
enum class Aim { Keep, Start, Stop };

struct Fallback {
  KeyCode held;
  int state;
};

// One line of the key reading: on this edge of this key, in this state, take the new state,
// then let still-held keys pick it instead (the last held one wins).
struct KeyRule {
  KeyCode key;
  Edge edge;
  int whenState;
  int newState;
  Aim aim = Aim::Keep;
  std::array<Fallback, 3> fallbacks{};
  // Entries of `fallbacks` from this count on are blank filler and must not be read.
  int fallbackCount = 0;
};

using namespace estado;

// Tested in order within one frame, so a later line overrides an earlier one.
constexpr std::array kKeyRules{
    KeyRule{KeyCode::W, Edge::Pressed, kAny, kWalkForward},
    KeyRule{KeyCode::W,
            Edge::Released,
            kWalkForward,
            kIdle,
            Aim::Keep,
            {{{KeyCode::S, kWalkBackward}, {KeyCode::A, kStepLeft}, {KeyCode::D, kStepRight}}},
            3},
    KeyRule{KeyCode::W, Edge::Released, kRunForward, kIdle},
    KeyRule{KeyCode::LeftShift, Edge::Pressed, kWalkForward, kRunForward, Aim::Stop},
    KeyRule{KeyCode::LeftShift, Edge::Released, kRunForward, kWalkForward},
    KeyRule{KeyCode::S, Edge::Pressed, kAny, kWalkBackward},
    KeyRule{KeyCode::S,
            Edge::Released,
            kWalkBackward,
            kIdle,
            Aim::Keep,
            {{{KeyCode::A, kStepLeft}, {KeyCode::D, kStepRight}, {KeyCode::W, kWalkForward}}},
            3},
    KeyRule{KeyCode::D, Edge::Pressed, kAny, kStepRight},
    KeyRule{KeyCode::D,
            Edge::Released,
            kStepRight,
            kIdle,
            Aim::Keep,
            {{{KeyCode::S, kWalkBackward}, {KeyCode::A, kStepLeft}, {KeyCode::W, kWalkForward}}},
            3},
    KeyRule{KeyCode::A, Edge::Pressed, kAny, kStepLeft},
    KeyRule{KeyCode::A,
            Edge::Released,
            kStepLeft,
            kIdle,
            Aim::Keep,
            {{{KeyCode::S, kWalkBackward}, {KeyCode::D, kStepRight}, {KeyCode::W, kWalkForward}}},
            3},
    KeyRule{KeyCode::Mouse1, Edge::Pressed, kAny, kKeep, Aim::Start},
    // No running while aiming.
    KeyRule{KeyCode::Mouse1, Edge::Pressed, kRunForward, kWalkForward},
    KeyRule{KeyCode::Mouse1, Edge::Released, kAny, kKeep, Aim::Stop},
};

// Local translation per second of each state.
constexpr std::array<Vec3, 6> kStateVelocity{
    Vec3{0, 0, 0},  Vec3{0, 0, 1}, Vec3{0, 0, ControladorDePersonagem::kRunSpeed},
    Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{-1, 0, 0},
};

bool fired(const Input& input, const KeyRule& rule) {
  return rule.edge == Edge::Pressed ? input.keyDown(rule.key) : input.keyUp(rule.key);
}

}  // namespace

const ComponentType& ControladorDePersonagem::staticType() {
  using C = ControladorDePersonagem;
  static const ComponentType type = describe<C>("ControladorDePersonagem")
                                        .field("velocidadeDeGiro", &C::velocidadeDeGiro_)
                                        .field("mouseTrancado", &C::mouseTrancado_)
                                        .field("bloqueiaControle", &C::bloqueiaControle_)
                                        .field("camera", &C::camera_)
                                        .build();
  return type;
}

void ControladorDePersonagem::onStart() {
  // May find nothing; update then leaves out the animation and the character still moves.
  animacao_ = object().getComponentInChildren<Animator>();
  estado_ = estado::kIdle;
  mirando_ = false;
  // Replaces whatever value the scene gave this field.
  bloqueiaControle_ = false;
  horizontal_ = object().transform().eulerAngles().y;
  if (!camera_)
    context().log().error("ControladorDePersonagem on '" + object().path() +
                          "': no camera set, aiming will not zoom");
}

void ControladorDePersonagem::update() {
  const float dt = static_cast<float>(context().clock().deltaTime());
  // The block covers cursor and keys alone. The last state and aim stay in force, so the object
  // goes on moving and zooming with them.
  if (!bloqueiaControle_) {
    Input& input = context().input();
    input.setCursorLock(CursorLock::Locked);
    input.setCursorVisible(false);
    readKeys(input);
  }
  move(dt);
  if (Animator* animator = animacao_.get()) animator->setInteger("Estado", estado_);
  zoom(dt);
}

// Rules act on the state left by earlier rules of the same frame. If W and LeftShift go down
// together, the W rule sets walking, and the shift rule then finds it and sets running.
void ControladorDePersonagem::readKeys(const Input& input) {
  for (const KeyRule& rule : kKeyRules) {
    if (!fired(input, rule)) continue;
    if (rule.whenState != kAny && rule.whenState != estado_) continue;
    if (rule.newState != kKeep) estado_ = rule.newState;
    // Releasing W while S and D are held sets idle, then backward for S, then a right step for D,
    // which stays because it is last.
    for (int i = 0; i < rule.fallbackCount; ++i) {
      const Fallback& fallback = rule.fallbacks[static_cast<size_t>(i)];
      if (input.key(fallback.held)) estado_ = fallback.state;
    }
    // Applies even where the rule leaves the state alone, so aiming can start or stop in the
    // middle of a walk.
    if (rule.aim == Aim::Start) mirando_ = true;
    if (rule.aim == Aim::Stop) mirando_ = false;
  }
}

// The state indexes kStateVelocity directly, so a new state needs a row there at the same
// position. The step is turned by the object's rotation, which makes forward the way it faces:
// running for 0.02 s moves it 0.1 units.
void ControladorDePersonagem::move(float dt) {
  Transform& transform = object().transform();
  const Vec3 local = kStateVelocity[static_cast<size_t>(estado_)] * dt;
  transform.setPosition(transform.position() + transform.rotation() * local);
}

// Going from 60 to 37 degrees at 65 per second takes about 0.35 s. At 37.5 a frame of 0.02 s
// subtracts 1.3 and lands on 36.2, where the comparison stops further narrowing. Letting go of the
// aim widens the view again from wherever it is.
void ControladorDePersonagem::zoom(float dt) {
  Camera* camera = camera_.get();
  if (!camera) return;
  const float fieldOfView = camera->fieldOfView();
  // Not clamped: the last step may pass the limit by less than one frame's worth.
  if (mirando_ && fieldOfView > kAimedFieldOfView)
    setFieldOfView(*camera, fieldOfView - dt * kZoomRate);
  else if (!mirando_ && fieldOfView < kOpenFieldOfView)
    setFieldOfView(*camera, fieldOfView + dt * kZoomRate);
}

}  // namespace cradle
