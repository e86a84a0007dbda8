#pragma once
// Fills the failure panel's score, best score and clock each time the panel shows.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;
class Text;

class FailedPanelGrades final : public Script<FailedPanelGrades> {
 public:
  static const ComponentType& staticType();

  void onEnable() override;

  Ref<Text> gradePoints;
  Ref<Text> highScore;
  Ref<Text> time;
};

}  // namespace cradle
