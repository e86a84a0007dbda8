#pragma once
// Buttons for the privacy-policy and more-games pages, shown only in the domestic market.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class yizc final : public Script<yizc> {
 public:
  static const ComponentType& staticType();
  void yizcBtn();
  void moreBtn();
};

// The more-games button: hidden unless domestic, more-games offers are on and the build is
// not the application variant.
class MoreScript final : public Script<MoreScript> {
 public:
  static const ComponentType& staticType();
  void onStart() override;
  void clickMore();
};

// The privacy-policy button: hidden outside the domestic market.
class YszcScripte final : public Script<YszcScripte> {
 public:
  static const ComponentType& staticType();
  void onStart() override;
  void clickMore();
};

}  // namespace cradle
