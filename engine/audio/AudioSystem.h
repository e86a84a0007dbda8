#pragma once
// Game audio: the clip cache, the mixer every source plays through, the back end that hears
// it, and the global pause. Headless runs and tests keep the silent null back end (see
// NullAudioBackend.h); the windowed client swaps in SdlAudioBackend.
//
// Clips are named by file stem under <assetDir>/sounds/: "pick" is sounds/pick.wav.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace cradle {

class Context;
class GameObject;
class World;

class AudioSystem {
 public:
  explicit AudioSystem(Context& context);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Closes the current back end and opens this one; playing voices carry over. When it
  // fails to open, the error is logged, the null back end takes over and false is returned.
  // nullptr goes back to the null back end.
  bool useBackend(std::unique_ptr<AudioBackend> backend);
  std::string_view backendName() const { return backend_->name(); }

  // Loaded on first use and kept. A clip that cannot be loaded is reported once and gives
  // nullptr from then on.
  const AudioClip* clip(std::string_view name);
  // Loads the clip of every audio source in the world, active or not: a clip read in the
  // frame that first plays it would make that a slow frame. A scene load ends with it.
  void preloadClipsOf(const World& world);

  // Starts a voice for the object and emits the "sound" trace event (path, clip).
  VoiceId play(const AudioClip& clip, const GameObject& from, VoiceSettings settings);
  // A fire-and-forget sound. While the sound is paused it is traced but not started (0):
  // heard only when the pause ends it would come late, and held ones would pile up.
  VoiceId playOneShot(const AudioClip& clip, const GameObject& from, VoiceSettings settings);
  void stop(VoiceId id);
  void configure(VoiceId id, VoiceSettings settings);
  bool isPlaying(VoiceId id);
  // Voices the mixer holds, playing or paused.
  size_t voiceCount();

  void setPaused(bool paused);
  bool paused() const { return mixer_.paused(); }

 private:
  void traceSound(const AudioClip& clip, const GameObject& from);

  Context& context_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  Mixer mixer_;
  // Last, so it stops pulling before the mixer and the clips go.
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace cradle
