#pragma once
// The loader inside the gameplay scene: the completion panel's Next button prepares it and
// shows its loading panel, whose bar then loads the level.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class AudioSource;
class ComponentType;

class newLevelManagerForGameplay final : public Script<newLevelManagerForGameplay> {
 public:
  static const ComponentType& staticType();

  void onCreate() override;
  void onStart() override;

  // Called by the interface's Next: confirms the stored level and allows play.
  void Level();
  void play();
  void BackBtn();

  bool play1 = false;
  ObjectRef levelPanel;
  ObjectRef loadingPanel;
  std::string btnClips;  // clip name
  Ref<AudioSource> audioSource;
};

}  // namespace cradle
