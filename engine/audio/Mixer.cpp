/*
 * Keeps a list of voices, each a clip pointer with a frame position, and turns it into samples on
 * demand. Control calls edit the list; mix() and advance() move its voices forward and then drop
 * the ended ones, after which their ids match nothing. One non-recursive mutex guards the list,
 * the id counter and the pause flag. step() and dropFinished() take no lock themselves and must
 * run with it held.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace cradle {

namespace {
VoiceSettings clamped(VoiceSettings settings) {
  settings.gain = std::clamp(settings.gain, 0.f, 1.f);
  return settings;
}
}  // namespace

VoiceId Mixer::play(const AudioClip& clip, VoiceSettings settings) {
  // A zero-length voice would also make advance() take a remainder by zero when it loops.
  if (clip.frameCount() == 0) return 0;
  std::lock_guard lock(mutex_);
  const VoiceId id = nextId_++;
  voices_.push_back({id, &clip, 0, clamped(settings)});
  return id;
}

void Mixer::stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::configure(VoiceId id, VoiceSettings settings) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.id == id) v.settings = clamped(settings);
}

bool Mixer::playing(VoiceId id) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

size_t Mixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void Mixer::setPaused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

bool Mixer::paused() const {
  std::lock_guard lock(mutex_);
  return paused_;
}

void Mixer::mix(std::span<float> out) {
  // Silence goes in first because voices are added on top of it, and because a paused mixer
  // returns without writing anything else.
  std::fill(out.begin(), out.end(), 0.f);
  std::lock_guard lock(mutex_);
  if (paused_) return;
  const size_t frames = out.size() / kMixChannels;
  for (Voice& v : voices_)
    step(v, frames, v.settings.muted ? nullptr : out.data());
  for (float& s : out)
    s = std::clamp(s, -1.f, 1.f);
  dropFinished();
}

void Mixer::advance(std::uint64_t frames) {
  std::lock_guard lock(mutex_);
  if (paused_) return;
  for (Voice& v : voices_) {
    // With length 100, position 90 and 250 frames, a loop lands on (90 + 50) % 100 = 40; without
    // looping the position stops at 100 and the voice is dropped. Reducing frames first keeps the
    // sum small.
    const std::uint64_t length = v.clip->frameCount();
    const std::uint64_t at = v.frame;
    // Whole laps of a loop are skipped arithmetically: a long gap costs nothing.
    v.frame = static_cast<size_t>(v.settings.loop ? (at + frames % length) % length
                                                  : std::min(length, at + frames));
  }
  dropFinished();
}

void Mixer::step(Voice& voice, size_t frames, float* out) {
  const size_t length = voice.clip->frameCount();
  size_t done = 0;
  // Each pass runs to the clip's end or the request's end. A loop of 100 frames at 90 asked for
  // 250 takes 10, 100, 100 and 40, ending at 40 as in advance().
  while (done < frames && voice.frame < length) {
    const size_t n = std::min(frames - done, length - voice.frame);
    if (out) voice.clip->mixInto(voice.frame, n, voice.settings.gain, out + done * kMixChannels);
    voice.frame += n;
    done += n;
    // Wrapping at once, even when no frames are left to fill, keeps dropFinished() from taking a
    // looping voice for an ended one.
    if (voice.frame == length && voice.settings.loop) voice.frame = 0;
  }
}

void Mixer::dropFinished() {
  std::erase_if(voices_, [](const Voice& v) { return v.frame >= v.clip->frameCount(); });
}

}  // namespace cradle
