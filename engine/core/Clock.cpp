#include "engine/core/Clock.h"

#include <algorithm>

#include "engine/core/Trace.h"

namespace cradle {

void Clock::beginFrame(double realDt) {
  ++frame_;
  realDt_ = std::max(0.0, realDt);
  realTime_ += realDt_;
  gameDt_ = std::min(realDt_, kMaxFrameTime) * timeScale_;
  gameTime_ += gameDt_;
  accumulator_ += gameDt_;
  inFixedStep_ = false;
}

bool Clock::takeFixedStep() {
  // A small tolerance keeps 0.02 s steps from slipping a frame through rounding.
  if (accumulator_ + 1e-9 < kFixedStep) {
    inFixedStep_ = false;
    return false;
  }
  accumulator_ -= kFixedStep;
  fixedTime_ += kFixedStep;
  inFixedStep_ = true;
  return true;
}

void Clock::setTimeScale(double scale) {
  // NaN reads as 0; an unbounded scale would owe endless fixed steps in one frame.
  scale = scale > 0 ? std::min(scale, kMaxTimeScale) : 0.0;
  if (scale == timeScale_) return;
  timeScale_ = scale;
  if (trace_ && trace_->on()) trace_->emit("timescale", {{"value", scale}});
}

}  // namespace cradle
