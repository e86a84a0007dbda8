#pragma once
// The legacy clip player: named clips with lengths, one playing at a time.
//
// Scene component:
//   {"type": "ClipAnimation", "clips": ["Take 001", "Excited"], "lengths": [3.0, 1.5],
//    "looping": ["Take 001"], "autoPlay": "Take 001"}
// "lengths" pairs with "clips" (seconds, >= 0); "looping" names the clips that repeat;
// "autoPlay" is played when the component is created. A clip that does not loop stops at
// its end. Time is game time: it stops at time scale 0.
//
// Trace event "anim" {path, op, name, value}: op "clip" when a clip is played and op "stop"
// when a playing clip is stopped by stop(); name = value = the clip.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class ClipAnimation final : public Script<ClipAnimation> {
 public:
  static const ComponentType& staticType();

  // Adds or replaces a clip (code-built objects; scene files use the fields).
  void addClip(std::string name, double length, bool loop = false);
  // Restarts the clip; an unknown clip is logged as an error and changes nothing.
  bool play(std::string_view clip);
  void stop();
  bool isPlaying() const { return playing_ >= 0; }
  bool isPlaying(std::string_view clip) const;
  // The clip playing, empty when none.
  const std::string& clipName() const;
  double clipTime() const { return time_; }

  void onCreate() override;
  void update() override;

 private:
  struct Clip {
    std::string name;
    double length = 0;
    bool loop = false;
  };

  int indexOf(std::string_view clip) const;
  void emit(const char* op, const std::string& clip);
  void playOp(std::string clip) { play(clip); }

  std::vector<std::string> clipNames_;
  std::vector<double> lengths_;
  std::vector<std::string> looping_;
  std::string autoPlay_;
  std::vector<Clip> clips_;
  int playing_ = -1;
  double time_ = 0;
};

}  // namespace cradle
