#pragma once
// A blinking light: from each enable it shows and hides its own object in turn every 0.5 s.

#include "engine/core/Describe.h"

namespace cradle {

class PointLighter final : public Script<PointLighter> {
 public:
  static constexpr double kPeriod = 0.5;

  static const ComponentType& staticType();

  void onEnable() override;

  void ONOFF();

 private:
  bool isTrue_ = true;     // the visibility the next ONOFF applies
  bool blinking_ = false;  // inside ONOFF: the object's own re-enable is not a restart
};

}  // namespace cradle
