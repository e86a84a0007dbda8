#pragma once
// Game and real time. The loop owns time: it feeds each frame's real duration in, and
// nothing in the simulation reads the wall clock.

namespace cradle {

class Trace;

class Clock {
 public:
  static constexpr double kFixedStep = 0.02;        // game seconds per physics step
  static constexpr double kMaxFrameTime = 1.0 / 3;  // game time per frame is capped at this
  static constexpr double kMaxTimeScale = 100;

  // Starts a frame that lasted realDt seconds of real time.
  void beginFrame(double realDt);
  // True while a fixed step is owed; each call consumes one step of game time.
  bool takeFixedStep();

  long long frame() const { return frame_; }
  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  // Game time of this frame (the fixed step while fixed steps run).
  double deltaTime() const { return inFixedStep_ ? kFixedStep : gameDt_; }
  double realDeltaTime() const { return realDt_; }
  // Game time at which the current fixed step ends (physics-side "now").
  double fixedTime() const { return fixedTime_; }
  bool inFixedStep() const { return inFixedStep_; }

  double timeScale() const { return timeScale_; }
  // Clamped to [0, kMaxTimeScale]; emits a "timescale" trace event when the value changes.
  void setTimeScale(double scale);
  void attachTrace(Trace* trace) { trace_ = trace; }

 private:
  Trace* trace_ = nullptr;
  long long frame_ = 0;
  double gameTime_ = 0;
  double realTime_ = 0;
  double gameDt_ = 0;
  double realDt_ = 0;
  double timeScale_ = 1;
  double accumulator_ = 0;
  double fixedTime_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace cradle
