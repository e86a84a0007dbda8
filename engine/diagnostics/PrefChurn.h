#pragma once
// A diagnostic writer of preferences: every frame it raises the integer "churn" by one and
// writes `keys` more entries derived from it (integers and strings), so a fixture scene keeps
// the preference file changing while a crash test kills the run at random moments.
// Every write changes a value, so each traced write is one change of the store.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class PrefChurn final : public Script<PrefChurn> {
 public:
  static const ComponentType& staticType();

  void update() override;

 private:
  int keys_ = 4;
};

}  // namespace cradle
