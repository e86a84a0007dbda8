#pragma once
// A rigid body: moves its object and the colliders on it and on descendants that have no
// body of their own (one compound shape). Dynamic bodies are moved by the simulation;
// kinematic ones by their object's transform or movePosition/moveRotation. The body exists
// while the component is enabled on an object active in the hierarchy: adding the
// component to an active object creates it at once, destroying the component removes it.
//
// Velocities are in world units per second (angular: radians per second, world axes).
// Freezes are per world axis. Drag slows the body by 1 / (1 + drag * dt) each step.

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace cradle {

class ComponentType;

// Which of a body's settings a setter changed.
enum class BodySetting { Mass, Kinematic, Gravity, Drag, Freeze };

enum class ForceMode {
  Force,           // continuous, over the next step, mass-dependent
  Acceleration,    // continuous, over the next step, mass-independent
  Impulse,         // instant, mass-dependent
  VelocityChange,  // instant, mass-independent
};

struct AxisFlags {
  bool x = false, y = false, z = false;
  bool operator==(const AxisFlags&) const = default;
};

class RigidBody final : public Script<RigidBody> {
 public:
  static const ComponentType& staticType();

  float mass() const { return mass_; }
  void setMass(float mass);
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  AxisFlags frozenPosition() const {
    return {freezePositionX_, freezePositionY_, freezePositionZ_};
  }
  void setFreezePosition(AxisFlags axes);
  AxisFlags frozenRotation() const {
    return {freezeRotationX_, freezeRotationY_, freezeRotationZ_};
  }
  void setFreezeRotation(AxisFlags axes);

  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 velocity);
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  // Where the body goes in the next step (kinematic bodies sweep there, pushing dynamic
  // ones; dynamic bodies are placed there).
  void movePosition(Vec3 position);
  void moveRotation(Quat rotation);

  void sleep();
  void wakeUp();
  bool isSleeping() const;

  void onEnable() override;
  void onDisable() override;

 private:
  void changed(BodySetting what);

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezePositionX_ = false, freezePositionY_ = false, freezePositionZ_ = false;
  bool freezeRotationX_ = false, freezeRotationY_ = false, freezeRotationZ_ = false;
  // Velocities a body starts with (from the scene file, or set while it was not in the
  // simulation); a body that leaves the simulation comes back at rest.
  Vec3 velocity_{};
  Vec3 angularVelocity_{};
  bool registered_ = false;
};

}  // namespace cradle
