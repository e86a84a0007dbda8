#pragma once
// Writes the welcome line into a text widget when its object is created.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class Text;

class abc final : public Script<abc> {
 public:
  static constexpr const char* kWelcome = "Here we Welcome";

  static const ComponentType& staticType();

  void onCreate() override;

 private:
  Ref<Text> a_;
};

}  // namespace cradle
