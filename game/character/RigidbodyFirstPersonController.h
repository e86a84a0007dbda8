#pragma once
// The mother's first-person body: walks by the joystick axes, looks by the look axes, jumps
// on "Jump", plays footsteps while walking, pushes harder during a speed boost, and runs the
// movement tutorial of the very first level.

#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "engine/prefs/CachedPref.h"
#include "game/character/MouseLook.h"
#include "game/character/MovementSettings.h"
#include "game/core/PrefKeys.h"

namespace cradle {

class AudioSource;
class Camera;
class CapsuleCollider;
class Context;
class RigidBody;
class RigidbodyFirstPersonController;

struct RigidbodyFirstPersonControllerInstance {
  Ref<RigidbodyFirstPersonController> instance;
};

class RigidbodyFirstPersonController final : public Script<RigidbodyFirstPersonController> {
 public:
  static const ComponentType& staticType();
  // The first controller that started in the current scene, or nullptr.
  static RigidbodyFirstPersonController* instance(Context& context);

  MovementSettings& movementSettings() { return movementSettings_; }
  const MovementSettings& movementSettings() const { return movementSettings_; }
  AdvancedSettings& advancedSettings() { return advancedSettings_; }
  MouseLook& mouseLook() { return mouseLook_; }

  // Grants (or restarts) the speed boost: BuffTime := 20 s of game time.
  void startSpeedBoost();

  Vec3 Velocity() const;
  bool Grounded() const { return m_IsGrounded; }
  bool Jumping() const { return m_Jumping; }
  bool Running() const { return false; }
  bool rotationAllowed() const { return rotation_; }

  void onStart() override;
  void update() override;
  void fixedUpdate() override;

 private:
  bool tutorialRunning();
  void lookRotation();
  void groundCheck();
  void walk(float h, float v);
  void stickToGround();
  void footstep();
  float slopeFactor() const;
  float castRadius() const;
  float capsuleHalfSpan() const;  // from the capsule's centre to the centre of its lower cap
  Vec3 capsuleCentre() const;

  Ref<Camera> cam_;
  MovementSettings movementSettings_;
  MouseLook mouseLook_;
  AdvancedSettings advancedSettings_;
  Ref<RigidBody> m_RigidBody;
  Ref<CapsuleCollider> m_Capsule;
  Vec3 m_GroundContactNormal{0, 1, 0};
  bool m_Jump = false;
  bool m_PreviouslyGrounded = false;
  bool m_Jumping = false;
  bool m_IsGrounded = false;
  float footstepdelay_ = 0;
  float tempdelay_ = 0;
  ObjectRef joyStickTutorial_;
  ObjectRef swipeToRotate_;
  ObjectRef followFootprints_;
  bool rotation_ = true;
  CachedPrefInt unlockedLevel_{prefkey::kUnlockLevel};
  Ref<AudioSource> m_AudioSource;
  std::vector<std::string> m_FootstepSounds;
};

}  // namespace cradle
