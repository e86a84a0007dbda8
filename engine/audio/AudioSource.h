#pragma once
// Plays clips for its object: one main clip (play/stop/isPlaying) and any number of
// overlapping one-shots. Volume and mute apply to both, and changes reach sounds already
// playing. Disabling the source stops everything it plays.

#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class AudioSource final : public Script<AudioSource> {
 public:
  static const ComponentType& staticType();

  // Restarts the main clip from its beginning.
  void play();
  // Stops the main clip and the one-shots.
  void stop();
  // volume scales the source's own volume.
  void playOneShot(const std::string& clip, float volume = 1);
  // The main clip only, as one-shots are fire-and-forget.
  bool isPlaying() const;

  const std::string& clip() const { return clip_; }
  void setClip(std::string clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  // Plays the clip when the source is enabled for the first time.
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool value) { playOnAwake_ = value; }

  void onEnable() override;
  void onDisable() override;

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };

  void playOneShotAtFullVolume(std::string clip) { playOneShot(clip); }
  VoiceSettings mainSettings() const;
  VoiceSettings oneShotSettings(float scale) const;
  void reconfigure();

  std::string clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace cradle
