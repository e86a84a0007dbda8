#pragma once
// Plays the mix through an SDL audio device. SDL's callback thread pulls from the mixer;
// SDL converts our float stereo to whatever the device wants. The driver is SDL's choice
// unless SDL_AUDIODRIVER names one ("disk" and "dummy" need no sound card).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace cradle {

class SdlAudioBackend final : public AudioBackend {
 public:
  // open() errors that mean SDL audio is unavailable here, not that opening went wrong.
  static constexpr std::string_view kInitFailed = "SDL audio init failed";

  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::string_view name() const override { return "SDL"; }
  std::string open(Mixer& mixer) override;
  void close() override;

  bool isOpen() const { return device_ != 0; }
  // The SDL driver in use while open ("pulseaudio", "disk", ...).
  std::string driver() const;

 private:
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID
};

}  // namespace cradle
