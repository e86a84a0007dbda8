#pragma once
// The ad test panel: each button makes one call on the ad scheduler.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;

class Demo final : public Script<Demo> {
 public:
  static const ComponentType& staticType();

  void onCreate() override;
  void onStart() override;
  void hide();
  void show();

  void showInsert();
  void showInsertid(std::string id);
  void showInsertSize();
  void showInsertVideo();
  void showVideo();
  void showBanner();
  void hideBanner();
  void showNative();
  void hidNative();
  void showNativeImg();
  void nativeImageBtnClicked();
  void onEvent();
  void haoping();
  void slts();
  void more();
  void yszc();
  void exitgame();
  void enterGameCenter();

  // Callbacks handed to the scheduler.
  void onReward();
  void onBannerClosed();
  void onGameCenterEntered();

 private:
  ObjectRef menu_;
  ObjectRef nativeImg_;
};

// A placeholder the scenes carry; its operation does nothing.
class newad final : public Script<newad> {
 public:
  static const ComponentType& staticType();
  void newAD();
};

}  // namespace cradle
