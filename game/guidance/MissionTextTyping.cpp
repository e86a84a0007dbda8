/*
 * Types one mission text, chosen by the stored level, as soon as its object is created. onCreate
 * settles which widget to use, empties it and starts PlayText, which checks its inputs and then
 * adds a unit, plays a sound and waits, until the line is done.
 */
#include "game/guidance/MissionTextTyping.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"
#include "game/core/PrefKeys.h"
#include "game/guidance/LetterTyping.h"

namespace cradle {

const ComponentType& MissionTextTyping::staticType() {
  static const ComponentType type =
      describe<MissionTextTyping>("MissionTextTyping")
          .field("txt", &MissionTextTyping::txt)
          .field("story", &MissionTextTyping::story)
          .field("typeSound", &MissionTextTyping::typeSound)
          .field("Typesoundsource", &MissionTextTyping::Typesoundsource)
          .op("PlayText", &MissionTextTyping::PlayText)
          .build();
  return type;
}

void MissionTextTyping::onCreate() {
  // A text component on this object wins over the one wired in the scene, which stays as the
  // fallback.
  if (Text* own = object().getComponent<Text>()) txt = own;
  // appendUnit adds to whatever the widget holds, so leftover text would end up in front of the
  // mission text.
  if (Text* widget = txt.get()) widget->setText("");
  startSequence("PlayText");
}

Routine MissionTextTyping::PlayText() {
  const int level = context().prefs().getInt(prefkey::kLevel);
  // The sign is tested before the cast, since a negative level would turn into a huge index.
  const bool hasEntry = level >= 0 && static_cast<size_t>(level) < story.size();
  if (!hasEntry || story[static_cast<size_t>(level)].empty()) {
    context().log().warning("MissionTextTyping: no mission text for level " +
                            std::to_string(level) + " on '" + object().path() + "'");
    co_return;
  }
  if (!txt) {
    context().log().warning("MissionTextTyping: no text widget on '" + object().path() + "'");
    co_return;
  }
  // A missing sound source is not fatal, unlike a missing text or widget.
  if (!Typesoundsource)
    context().log().warning("MissionTextTyping: no Typesoundsource on '" + object().path() +
                            "'; typing silently");
  const std::string line = story[static_cast<size_t>(level)];
  const size_t units = utf16Length(line);
  for (size_t unit = 0; unit < units; ++unit) {
    if (Text* widget = txt.get()) appendUnit(*widget, line, unit);
    if (AudioSource* source = Typesoundsource.get()) {
      if (!typeSound.empty()) source->setClip(typeSound);
      source->play();
    }
    co_await nextFrame();
    // Comes on top of the frame wait, so eight units take at least one second of game time.
    co_await seconds(kUnitPause);
  }
}

}  // namespace cradle
