#pragma once
// A key-driven character: held movement keys pick one movement state, the state moves the
// object in its own frame and drives the animator's "Estado", and holding the aim key
// narrows the camera's field of view.

#include <string>

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class Animator;
class Camera;
class Input;

// Values of ControladorDePersonagem::estado.
namespace estado {
inline constexpr int kIdle = 0;
inline constexpr int kWalkForward = 1;
inline constexpr int kRunForward = 2;
inline constexpr int kWalkBackward = 3;
inline constexpr int kStepRight = 4;
inline constexpr int kStepLeft = 5;
}  // namespace estado

class ControladorDePersonagem final : public Script<ControladorDePersonagem> {
 public:
  static constexpr float kRunSpeed = 5;           // units per second; walking is 1
  static constexpr float kAimedFieldOfView = 37;  // degrees
  static constexpr float kOpenFieldOfView = 60;
  static constexpr float kZoomRate = 65;  // degrees per second

  static const ComponentType& staticType();

  bool RetornaMirando() const { return mirando_; }
  int estadoAtual() const { return estado_; }
  // The object's yaw when the scene started, in degrees.
  float horizontal() const { return horizontal_; }

  void onStart() override;
  void update() override;

 private:
  void readKeys(const Input& input);
  void move(float dt);
  void zoom(float dt);

  int estado_ = estado::kIdle;
  bool mirando_ = false;
  float velocidadeDeGiro_ = 4;
  float horizontal_ = 0;
  Ref<Animator> animacao_;
  std::string mouseTrancado_;  // the scene's cursor lock wish; the controller always locks
  bool bloqueiaControle_ = false;
  Ref<Camera> camera_;
};

}  // namespace cradle
