/*
 * Turns an object's sound settings into voices of the audio system. The main clip has a single
 * voice id, while each one-shot is remembered with its own scale so that its loudness can be
 * worked out again later. The volume, loop and mute setters store the value first and then push it
 * to the remembered voices through reconfigure.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"

namespace cradle {

const ComponentType& AudioSource::staticType() {
  // A member pointer carries no default arguments, so PlayOneShot is bound to a one-parameter
  // wrapper that leaves the volume at 1.
  static const ComponentType type = describe<AudioSource>("AudioSource")
                                        .field("clip", &AudioSource::clip_)
                                        .field("volume", &AudioSource::volume_)
                                        .field("loop", &AudioSource::loop_)
                                        .field("mute", &AudioSource::mute_)
                                        .field("playOnAwake", &AudioSource::playOnAwake_)
                                        .op("Play", &AudioSource::play)
                                        .op("Stop", &AudioSource::stop)
                                        .op("PlayOneShot", &AudioSource::playOneShotAtFullVolume)
                                        .build();
  return type;
}

void AudioSource::play() {
  AudioSystem& audio = context().audio();
  // The old voice is stopped before the clip is checked, so play also silences the source when the
  // clip is empty or cannot be loaded.
  audio.stop(voice_);
  voice_ = 0;
  if (clip_.empty()) {
    context().log().warning("audio: AudioSource on '" + object().path() + "' has no clip to play");
    return;
  }
  if (const AudioClip* found = audio.clip(clip_))
    voice_ = audio.play(*found, object(), mainSettings());
}

void AudioSource::stop() {
  AudioSystem& audio = context().audio();
  audio.stop(voice_);
  voice_ = 0;
  for (const OneShot& shot : oneShots_)
    audio.stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::playOneShot(const std::string& clip, float volume) {
  AudioSystem& audio = context().audio();
  // Finished one-shots are dropped here, when a new one is requested, so the list does not grow
  // with every shot ever played.
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !audio.isPlaying(shot.voice); });
  const AudioClip* found = audio.clip(clip);
  if (!found) return;
  // Negative volumes become silence, but there is no upper limit: 2 on a source at volume 0.4
  // gives 0.8.
  const float scale = std::max(volume, 0.f);
  // An id of 0 means no voice was started, as happens while the mixer is paused, so there is
  // nothing to remember.
  if (VoiceId voice = audio.playOneShot(*found, object(), oneShotSettings(scale)))
    oneShots_.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
  // voice_ keeps its id after the clip has run out, so a nonzero id alone does not prove that it
  // still sounds.
  return voice_ && context().audio().isPlaying(voice_);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  reconfigure();
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  reconfigure();
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  reconfigure();
}

void AudioSource::onEnable() {
  // Every activation replays, so showing an object again replays its sound.
  // A source without a clip of its own is a one-shot player: nothing to start.
  if (playOnAwake_ && !clip_.empty()) play();
}

void AudioSource::onDisable() {
  stop();
}

VoiceSettings AudioSource::mainSettings() const {
  return {volume_, loop_, mute_};
}

VoiceSettings AudioSource::oneShotSettings(float scale) const {
  // Looping is off whatever loop_ says, so a shot ends by itself and can be pruned.
  return {volume_ * scale, false, mute_};
}

void AudioSource::reconfigure() {
  // Before the source is attached (a scene file's fields) nothing plays yet.
  if (!voice_ && oneShots_.empty()) return;
  AudioSystem& audio = context().audio();
  // The settings are rebuilt from the current fields, so one call serves all three setters.
  audio.configure(voice_, mainSettings());
  for (const OneShot& shot : oneShots_)
    audio.configure(shot.voice, oneShotSettings(shot.scale));
}

}  // namespace cradle
