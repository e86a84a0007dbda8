#pragma once
// Scripts that ask for an interstitial when their object becomes active. The counts of
// enables are process-wide and never reset, so the scheduler's `startAdtime` sets how many
// enables must happen after the app starts before they ask.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

// Each enable counts; then asks for the gated interstitial at once, after `incd` game
// seconds, or (with `istime`) through the periodic ad manager's real-time one-shot delay.
class showinertad final : public Script<showinertad> {
 public:
  static const ComponentType& staticType();
  // Enables of every showinertad object since the process started.
  static int intime(Context& context);

  void onEnable() override;
  void iv();

 private:
  bool isdelay_ = true;
  float incd_ = 0.5f;
  bool istime_ = false;
};

// Each enable counts (its own count); then asks for the interstitial 0.5 s later.
class InertEnable final : public Script<InertEnable> {
 public:
  static const ComponentType& staticType();
  static int intime(Context& context);

  void onEnable() override;
  void iv();

 private:
  bool isdelay_ = false;
};

// Asks for the interstitial 0.5 s later each time its object is enabled.
class ShowVideo final : public Script<ShowVideo> {
 public:
  static const ComponentType& staticType();
  void onEnable() override;
};

}  // namespace cradle
