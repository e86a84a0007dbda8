/*
 * Keeps a slider's number inside its range and traces changes to it. Both setters pass the
 * effective value from before the change and the clamped new one to commit, which stores the value
 * and emits an event only when the two differ. Creation clamps the scene's value directly, without
 * an event.
 */
#include "engine/ui/Slider.h"

#include <charconv>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace cradle {

namespace {
// The double whose shortest text is the float's, so a trace shows 0.14 rather than the
// float's exact binary value 0.14000000059604645.
double traceNumber(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double out = value;
  std::from_chars(text, end, out);
  return out;
}
}  // namespace

const ComponentType& Slider::staticType() {
  static const ComponentType type = describe<Slider>("Slider")
                                        .field("min", &Slider::min_)
                                        .field("max", &Slider::max_)
                                        .field("value", &Slider::value_)
                                        .build();
  return type;
}

void Slider::onCreate() {
  if (max_ < min_)
    context().log().error("slider '" + object().path() + "': max " + std::to_string(max_) +
                          " is below min " + std::to_string(min_) + "; the range is [min, min]");
  value_ = clamped(value_);
}

float Slider::clamped(float value) const {
  // With min 5 and max 2 the effective maximum is 5, so 7 and 3 both become 5.
  if (!(value > min_)) return min_;  // NaN lands on min too
  const float max = maxValue();
  return value > max ? max : value;
}

void Slider::setValue(float next) {
  commit(value(), clamped(next));
}

void Slider::setRange(float min, float max) {
  // Must be read before the range changes, because value() clamps with the current range. Going
  // from [0, 10] at 8 to [0, 5] then compares 8 with 5 and traces 5.
  const float before = value();
  min_ = min;
  max_ = max;
  commit(before, clamped(before));
}

void Slider::commit(float before, float after) {
  value_ = after;
  if (after == before) return;
  Trace& trace = context().trace();
  if (trace.on()) trace.emit("slider", {{"path", object().path()}, {"value", traceNumber(after)}});
}

}  // namespace cradle
