/*
 * Splits the work between frames and physics steps. update() counts down the boost, turns the view
 * and latches a jump press; fixedUpdate() refreshes the ground state, then walks, jumps, rests or
 * holds the body to the ground from it. The ground normal found by groundCheck() steers the
 * walking direction and scales the push. The tutorial advances through the same calls: the first
 * footstep unlocks looking, and the first turn brings up the footprints. onStart() must run first,
 * as it fetches the body and capsule that the physics code needs.
 */
#include "game/character/RigidbodyFirstPersonController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/character/GroundProbe.h"
#include "game/core/PrefKeys.h"

namespace cradle {

namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr float kGroundDrag = 5;
constexpr float kStandStillSpeed = 1;
constexpr float kSteepestStickSlope = 85;
// The tutorial waits for the first turn away from the first level's spawn yaw; a spawn
// written as 270 degrees reads back within float rounding of it.
constexpr float kTutorialSpawnYaw = 270;
constexpr float kYawTolerance = 1e-3f;

float angleFromUp(Vec3 normal) {
  // Rounding can carry the dot product of two unit vectors just past 1, where acos returns NaN.
  const float c = std::clamp(dot(normal.normalized(), kUp), -1.f, 1.f);
  return std::acos(c) * 180 / std::numbers::pi_v<float>;
}

// Removes the part of v along the normal; the normal need not have unit length.
Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 n = normal.normalized();
  return v - n * dot(v, n);
}

void setShown(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

const ComponentType& RigidbodyFirstPersonController::staticType() {
  using C = RigidbodyFirstPersonController;
  using M = MovementSettings;
  using A = AdvancedSettings;
  constexpr auto move = &C::movementSettings_;
  constexpr auto advanced = &C::advancedSettings_;
  static const ComponentType type =
      describe<C>("RigidbodyFirstPersonController")
          .field("cam", &C::cam_)
          .field("movementSettings.BuffTime", move, &M::BuffTime)
          .field("movementSettings.ForwardSpeed", move, &M::ForwardSpeed)
          .field("movementSettings.BackwardSpeed", move, &M::BackwardSpeed)
          .field("movementSettings.StrafeSpeed", move, &M::StrafeSpeed)
          .field("movementSettings.RunMultiplier", move, &M::RunMultiplier)
          .field("movementSettings.JumpForce", move, &M::JumpForce)
          .field("movementSettings.CurrentTargetSpeed", move, &M::CurrentTargetSpeed)
          .field("advancedSettings.groundCheckDistance", advanced, &A::groundCheckDistance)
          .field("advancedSettings.stickToGroundHelperDistance", advanced,
                 &A::stickToGroundHelperDistance)
          .field("advancedSettings.slowDownRate", advanced, &A::slowDownRate)
          .field("advancedSettings.airControl", advanced, &A::airControl)
          .field("advancedSettings.shellOffset", advanced, &A::shellOffset)
          .field("footstepdelay", &C::footstepdelay_)
          .field("joyStickTutorial", &C::joyStickTutorial_)
          .field("swipeToRotate", &C::swipeToRotate_)
          .field("followFootprints", &C::followFootprints_)
          .field("rotation", &C::rotation_)
          .field("m_FootstepSounds", &C::m_FootstepSounds)
          .build();
  return type;
}

RigidbodyFirstPersonController* RigidbodyFirstPersonController::instance(Context& context) {
  return context.global<RigidbodyFirstPersonControllerInstance>().instance.get();
}

void RigidbodyFirstPersonController::startSpeedBoost() {
  movementSettings_.BuffTime = MovementSettings::kSpeedBoostSeconds;
}

Vec3 RigidbodyFirstPersonController::Velocity() const {
  RigidBody* body = m_RigidBody.get();
  return body ? body->velocity() : Vec3{};
}

// Runs as long as the stored unlock level reads 0, so saving another value there ends every
// tutorial branch.
bool RigidbodyFirstPersonController::tutorialRunning() {
  return unlockedLevel_.get(context().prefs()) == 0;
}

void RigidbodyFirstPersonController::onStart() {
  auto& single = context().global<RigidbodyFirstPersonControllerInstance>();
  // The first controller keeps the place while its reference holds; later ones do not replace it.
  if (!single.instance) single.instance = this;

  if (tutorialRunning() && joyStickTutorial_) {
    setShown(joyStickTutorial_, true);
    // Blocks looking during the tutorial until footstep() sets it again.
    rotation_ = false;
  }

  m_AudioSource = object().getComponent<AudioSource>();
  m_RigidBody = object().getComponent<RigidBody>();
  m_Capsule = object().getComponent<CapsuleCollider>();
  if (!m_RigidBody || !m_Capsule)
    context().log().error("RigidbodyFirstPersonController on '" + object().path() +
                          "': needs a RigidBody and a CapsuleCollider on its object");
  // The look turns the body; the simulation must not.
  if (RigidBody* body = m_RigidBody.get()) body->setFreezeRotation({true, true, true});
  mouseLook_.updateCursorLock(context().input());

  // footstepdelay_ is both the configured interval and the running countdown, so the configured
  // value is kept here for restarting it.
  tempdelay_ = footstepdelay_;
}

void RigidbodyFirstPersonController::update() {
  // The last subtraction may leave a value slightly below zero, which boosted() treats as no
  // boost.
  if (movementSettings_.BuffTime > 0)
    movementSettings_.BuffTime -= static_cast<float>(context().clock().deltaTime());
  lookRotation();
  // Latched here because a frame may pass without a physics step; fixedUpdate() consumes it.
  if (context().input().buttonDown(VirtualButton::Jump) && !m_Jump) m_Jump = true;
}

void RigidbodyFirstPersonController::lookRotation() {
  if (tutorialRunning() && !rotation_) return;
  // With time stopped the view must not turn either, since the look axes do not depend on the time
  // scale here.
  if (context().clock().timeScale() == 0) return;

  Transform& body = object().transform();
  const float yawBefore = body.eulerAngles().y;
  Camera* camera = cam_.get();
  mouseLook_.lookRotation(context().input(), body,
                          camera ? &camera->object().transform() : nullptr);

  RigidBody* rigidBody = m_RigidBody.get();
  if (rigidBody && (m_IsGrounded || advancedSettings_.airControl)) {
    // Carries the momentum round with the view. Crossing north needs no special case: going from
    // 359 to 1 gives -358 degrees, the same rotation as +2.
    const Quat turn = Quat::angleAxis(body.eulerAngles().y - yawBefore, kUp);
    rigidBody->setVelocity(turn * rigidBody->velocity());
  }

  // Tests the yaw from before this frame's turn, so the first turn away from the spawn direction
  // is noticed one frame later.
  if (std::abs(yawBefore - kTutorialSpawnYaw) > kYawTolerance && tutorialRunning() &&
      swipeToRotate_) {
    setShown(swipeToRotate_, false);
    setShown(followFootprints_, true);
  }
}

void RigidbodyFirstPersonController::fixedUpdate() {
  RigidBody* body = m_RigidBody.get();
  if (!body || !m_Capsule) return;

  // Must come first: walking, drag, jumping and sticking below all read the state it sets.
  groundCheck();
  const Input& input = context().input();
  const float h = input.axis(InputAxis::Horizontal);
  const float v = input.axis(InputAxis::Vertical);
  const bool moving = h != 0 || v != 0;
  movementSettings_.updateTargetSpeed(h, v);

  if (moving && (m_IsGrounded || advancedSettings_.airControl)) walk(h, v);

  if (m_IsGrounded) {
    body->setDrag(kGroundDrag);
    if (m_Jump) {
      // Undoes the ground drag set just above, which would otherwise slow the take-off.
      body->setDrag(0);
      const Vec3 velocity = body->velocity();
      // Clears vertical speed so the impulse gives the same lift whether the body was moving up or
      // down a slope.
      body->setVelocity({velocity.x, 0, velocity.z});
      body->addForce({0, movementSettings_.JumpForce, 0}, ForceMode::Impulse);
      m_Jumping = true;
    } else if (!m_Jumping && !moving && body->velocity().length() < kStandStillSpeed) {
      // Resting the nearly still body keeps it from creeping down a slope. Input or a jump in
      // progress prevents this.
      body->sleep();
    }
  } else {
    body->setDrag(0);
    // Applies only on the first step off the ground, and not after a jump, which it would pull
    // back down.
    if (m_PreviouslyGrounded && !m_Jumping) stickToGround();
  }
  // Dropped even in the air, so a press made in mid-air does not fire on landing.
  m_Jump = false;
}

void RigidbodyFirstPersonController::walk(float h, float v) {
  RigidBody* body = m_RigidBody.get();
  const Camera* camera = cam_.get();
  const Transform& view = camera ? camera->object().transform() : object().transform();
  // Follows the slope instead of pushing into it. Normalizing makes diagonals no faster and
  // cancels the shortening from a tilted camera, but also means a half-tilted stick pushes as hard
  // as a full one.
  const Vec3 direction =
      projectOnPlane(view.forward() * v + view.right() * h, m_GroundContactNormal).normalized();

  // Counts down only while walking, so standing still neither plays steps nor uses up the delay.
  if (footstepdelay_ > 0)
    footstepdelay_ -= static_cast<float>(context().clock().deltaTime());
  else
    footstep();

  const float boost = movementSettings_.boosted() ? MovementSettings::kBoostedPush : 1;
  const float target = movementSettings_.CurrentTargetSpeed;
  const Vec3 velocity = body->velocity();
  // Compares squares to avoid a root. The boost strengthens the push but not this limit: with
  // target 8 on a 45 degree slope the impulse is 8 * 1.2 * 0.5 = 4.8, and none is given once the
  // speed reaches 8.
  if (dot(velocity, velocity) < target * target)
    body->addForce(direction * (target * boost * slopeFactor()), ForceMode::Impulse);
}

void RigidbodyFirstPersonController::footstep() {
  // Leaves the expired delay as it is, so a step is due as soon as the body walks on ground again.
  if (!m_IsGrounded) return;
  // A visible joystick hint means the walking lesson is open; this step closes it and starts the
  // looking lesson.
  if (GameObject* hint = joyStickTutorial_.get(); hint && hint->activeSelf()) {
    hint->setActive(false);
    rotation_ = true;
    setShown(swipeToRotate_, true);
  }
  if (AudioSource* source = m_AudioSource.get(); source && !m_FootstepSounds.empty()) {
    const int pick = context().random().range(0, static_cast<int>(m_FootstepSounds.size()));
    source->playOneShot(m_FootstepSounds[static_cast<size_t>(pick)]);
  }
  // Restarted even when there was no source or sound to play.
  footstepdelay_ = tempdelay_;
}

void RigidbodyFirstPersonController::groundCheck() {
  m_PreviouslyGrounded = m_IsGrounded;
  RaycastHit hit;
  // A capsule of height 2 and radius 0.5 gives 0.5 + 0.01: the sphere reaches the lower cap's
  // place, then probes slightly beyond it.
  const float distance = capsuleHalfSpan() + advancedSettings_.groundCheckDistance;
  if (sweepDown(context().physics(), capsuleCentre(), castRadius(), distance, hit,
                m_RigidBody.get())) {
    m_IsGrounded = true;
    m_GroundContactNormal = hit.normal;
  } else {
    m_IsGrounded = false;
    m_GroundContactNormal = kUp;
  }
  // Only a change from air to ground ends a jump, so a step that still touches ground just after
  // take-off does not clear the flag.
  if (!m_PreviouslyGrounded && m_IsGrounded && m_Jumping) m_Jumping = false;
}

void RigidbodyFirstPersonController::stickToGround() {
  RaycastHit hit;
  const float distance = capsuleHalfSpan() + advancedSettings_.stickToGroundHelperDistance;
  if (!sweepDown(context().physics(), capsuleCentre(), castRadius(), distance, hit,
                 m_RigidBody.get()))
    return;
  // A surface this steep counts as a wall, and the velocity is left alone.
  if (std::abs(angleFromUp(hit.normal)) >= kSteepestStickSlope) return;
  RigidBody* body = m_RigidBody.get();
  // Bends the motion along the ground: (4, 0, 0) over a 45 degree descent becomes (2, -2, 0).
  body->setVelocity(projectOnPlane(body->velocity(), hit.normal));
}

float RigidbodyFirstPersonController::slopeFactor() const {
  return movementSettings_.SlopeCurveModifier.evaluate(angleFromUp(m_GroundContactNormal));
}

float RigidbodyFirstPersonController::castRadius() const {
  // An offset of 0.1 turns a radius of 0.5 into 0.45.
  return m_Capsule->radius() * (1 - advancedSettings_.shellOffset);
}

float RigidbodyFirstPersonController::capsuleHalfSpan() const {
  return m_Capsule->height() / 2 - m_Capsule->radius();
}

Vec3 RigidbodyFirstPersonController::capsuleCentre() const {
  return object().transform().transformPoint(m_Capsule->center());
}

}  // namespace cradle
