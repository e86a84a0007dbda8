#pragma once
// The two sound switches of the settings, as every scene with music applies them when its
// objects are created: "Music" mutes the scene's own music source, "Sound" pauses all game
// audio. The absence of "Sound" marks the first run.

namespace cradle {

class AudioSource;
class Context;

namespace sound {

// Writes "Music" := 1 and "Sound" := 1 when "Sound" is missing; returns whether it did.
bool writeFirstRunDefaults(Context& context);
bool musicOn(Context& context);
bool soundOn(Context& context);
// Mutes `music` (when there is one) unless "Music" is 1; pauses all game audio unless
// "Sound" is 1.
void applyStored(Context& context, AudioSource* music);

}  // namespace sound
}  // namespace cradle
