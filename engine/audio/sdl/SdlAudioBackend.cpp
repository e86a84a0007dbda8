#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <span>

#include "engine/audio/Mixer.h"

namespace cradle {

namespace {
constexpr int kDeviceFrames = 1024;  // about 23 ms per callback at 44.1 kHz

void fill(void* mixer, Uint8* stream, int bytes) {
  std::span<float> out(reinterpret_cast<float*>(stream),
                       static_cast<size_t>(bytes) / sizeof(float));
  static_cast<Mixer*>(mixer)->mix(out);
}
}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
  close();
}

std::string SdlAudioBackend::open(Mixer& mixer) {
  close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return std::string(kInitFailed) + ": " + SDL_GetError();
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = kMixChannels;
  want.samples = kDeviceFrames;
  want.callback = fill;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts from exactly this format to the device's own.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    std::string error = std::string("cannot open an audio device (driver ") +
                        (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none") +
                        "): " + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
  }
  SDL_PauseAudioDevice(device_, 0);
  return {};
}

void SdlAudioBackend::close() {
  if (device_ == 0) return;
  // Waits for a running callback, so the mixer is free once this returns.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::driver() const {
  const char* name = device_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return name ? name : "";
}

}  // namespace cradle
