#pragma once
// Game audio: clips, the sources that play them, and the global pause.

namespace cradle {

class Context;

class AudioSystem {
 public:
  explicit AudioSystem(Context& context);
  ~AudioSystem();

 private:
  Context& context_;
};

}  // namespace cradle
