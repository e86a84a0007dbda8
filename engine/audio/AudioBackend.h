#pragma once
// Where mixed sound goes. A back end pulls samples from the mixer it was opened with until it
// is closed; the mixer itself (voices, pause) belongs to the AudioSystem.

#include <string>
#include <string_view>

namespace cradle {

class Mixer;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  // Returns an error, empty on success. The mixer outlives the back end's use of it.
  virtual std::string open(Mixer& mixer) = 0;
  // Stops pulling; no mixer call is in progress or follows once this returns.
  virtual void close() = 0;
  // Brings the mixer up to the present before the game reads or changes it. Back ends that
  // a device thread drives have nothing to do.
  virtual void sync() {}
};

}  // namespace cradle
