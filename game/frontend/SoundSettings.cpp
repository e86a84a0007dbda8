/*
 * Reads and applies two stored switches, each on only when its value is exactly 1.
 */
#include "game/frontend/SoundSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/context/Context.h"
#include "game/core/PrefKeys.h"

namespace cradle::sound {

bool writeFirstRunDefaults(Context& context) {
  PrefStore& prefs = context.prefs();
  // When this key is missing, both switches are written, so a music value stored earlier is
  // replaced by 1.
  if (prefs.hasKey(prefkey::kSound)) return false;
  prefs.setInt(prefkey::kMusic, 1);
  prefs.setInt(prefkey::kSound, 1);
  return true;
}

bool musicOn(Context& context) {
  return context.prefs().getInt(prefkey::kMusic) == 1;
}

bool soundOn(Context& context) {
  return context.prefs().getInt(prefkey::kSound) == 1;
}

void applyStored(Context& context, AudioSource* music) {
  // This only mutes or pauses; a switch that is on leaves the current state untouched.
  if (music && !musicOn(context)) music->setMute(true);
  if (!soundOn(context)) context.audio().setPaused(true);
}

}  // namespace cradle::sound
