#pragma once
// Shows a native ad periodically (real time) and fires one-shot delayed interstitials, one
// counted in game time and one in real time. The first one created in a scene is the
// single instance that `showinertad` hands its real-time delays to.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class myadmanager final : public Script<myadmanager> {
 public:
  static const ComponentType& staticType();
  static myadmanager* instance(Context& context);

  void onCreate() override;
  void onStart() override;
  void update() override;
  void onDestroy() override;

  // 2.5 s after the scene starts: starts the native-ad cycle when more-games offers are on.
  void text();

  float icontime() const { return icontime_; }
  float insertdelay() const { return insertdelay_; }
  float insertdelay1() const { return insertdelay1_; }
  void setInsertdelay(float seconds) { insertdelay_ = seconds; }
  void setInsertdelay1(float seconds) { insertdelay1_ = seconds; }

 private:
  void showNative();
  void showInterstitial();

  float icontime_ = 0;
  float icontimecd_ = 0;
  int x_ = 0;
  int y_ = 0;
  int s_ = 0;
  float insertdelay_ = 0;
  float insertdelay1_ = 0;
};

}  // namespace cradle
