#pragma once
// The front end's survival-mode button: locked until three levels are unlocked, then stores
// the survival level and opens the loading panel.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class AudioSource;
class ComponentType;

class SurvivalModeManagerScrit final : public Script<SurvivalModeManagerScrit> {
 public:
  static const ComponentType& staticType();

  void Level(int Lev);
  void play();

  ObjectRef loadingPanel;
  Ref<AudioSource> audioSource;
  ObjectRef survivalLockImg;
  ObjectRef lockedPopup;
};

}  // namespace cradle
