#pragma once
// A script for exercising the engine's rules from a scene file: it logs what runs and
// exposes time, scene, preference and quit controls as operations, so a fixture scene and
// an input script can show each rule in the trace without any game code.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace cradle {

class ComponentType;

class Probe final : public Script<Probe> {
 public:
  static const ComponentType& staticType();

  void onStart() override;

  void tick();
  void beat();
  Routine sequence();
  void setTimeScale(float scale);
  void loadScene(const std::string& name);
  // "KEY=VALUE": an integer when VALUE is one, else a string.
  void writePref(const std::string& assignment);
  void quit();

 private:
  void say(const std::string& what);

  std::string delayed_;  // operation to call once, `delay` seconds after start
  double delay_ = 0;
  std::string repeating_;  // operation to call every `period`, first after `repeatDelay`
  double repeatDelay_ = 0;
  double period_ = 1;
  std::string sequence_;  // operation to start as a timed sequence at start
  int ticks_ = 0;
  int beats_ = 0;
};

}  // namespace cradle
