#pragma once
// Scores 25 points for the attempt each time its object is deactivated while the interface
// shows a score; keeps the latest score and the best score in the store.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class GradePoints final : public Script<GradePoints> {
 public:
  static const ComponentType& staticType();

  void onDisable() override;
};

}  // namespace cradle
