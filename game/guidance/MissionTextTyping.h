#pragma once
// Types the mission text of the stored level into the text widget on the same object, one
// UTF-16 unit per frame plus 0.125 s of game time, with a typing sound per unit.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class AudioSource;
class Text;

class MissionTextTyping final : public Script<MissionTextTyping> {
 public:
  static constexpr double kUnitPause = 0.125;  // seconds of game time after each unit's frame

  static const ComponentType& staticType();

  // Named operation: the timed sequence that types story[Level].
  Routine PlayText();

  void onCreate() override;

  Ref<Text> txt;                   // found on the same object when it is created
  std::vector<std::string> story;  // one mission text per level 0..25
  std::string typeSound;           // clip name; empty keeps the source's own clip
  Ref<AudioSource> Typesoundsource;
};

}  // namespace cradle
