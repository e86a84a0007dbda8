#pragma once
// A slider element: a value kept inside [min, max] whoever writes it (scene file, script or
// range change). A range written with max below min acts as [min, min]. Changing the value
// is traced as a "slider" event with the value after clamping.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class Slider final : public Script<Slider> {
 public:
  static const ComponentType& staticType();

  float minValue() const { return min_; }
  float maxValue() const { return max_ < min_ ? min_ : max_; }
  float value() const { return clamped(value_); }
  void setValue(float next);
  void setRange(float min, float max);

  void onCreate() override;

 private:
  float clamped(float value) const;
  void commit(float before, float after);

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace cradle
