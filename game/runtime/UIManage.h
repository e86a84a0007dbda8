#pragma once
// The in-level interface: the level text panel that holds game time until dismissed, pause,
// failure with a one-time revive, the speed-boost offer, the completion panel with its
// stars, and the buttons that restart, go on or return to the menu.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;
class Context;
class GameManager;
class Text;

class UIManage final : public Script<UIManage> {
 public:
  static const ComponentType& staticType();

  // The single instance, nullptr when there is none.
  static UIManage* instance(Context& context);
  // The objects tagged "Husband" and "Husband1" found 3 s after the scene started
  // (class-wide, like the instance).
  static ObjectRef& husbandActive(Context& context);
  static ObjectRef& husband1(Context& context);

  // Operations (registered under these names; `invoke` is findHusbands).
  void LevelTextPanel(int level);
  void TextOK();
  void Failed();
  void barfull() { Failed(); }
  void barrfullclose();
  void FailWait();
  void ReviveClick();
  void Revive();
  void OFFPanel();
  void showSpeed();
  void videoSpeed(int isFree);
  void Paused();
  void ys();
  void Resume();
  void Restart();
  void FailedRestart();
  void Next();
  void Home();
  void RateNow();
  void RateLater();
  void Panelhide();
  void TimeS();
  void Complete();
  void CompleteWait();
  void findHusbands();

  // The 20-s speed boost itself, also granted by the publisher's video callback.
  void grantSpeedBoost();

  void onCreate() override;
  void onStart() override;
  void update() override;

  ObjectRef completePanel;
  ObjectRef failedPanel;
  ObjectRef pausedPanel;
  ObjectRef rateUsPanel;
  ObjectRef speedPanel;
  Ref<GameManager> gamemanager;
  ObjectRef TextPanel;
  std::vector<ObjectRef> levelText;
  std::vector<ObjectRef> InterText;
  ObjectRef InterPanel;
  ObjectRef Conversation;
  ObjectRef touchobj;    // the object carrying the scene's tap handler
  std::string btnClick;  // clip name
  ObjectRef revivePanel;
  int num = 0;
  ObjectRef reviveBtn;
  int revive_count = 0;
  ObjectRef fillbarPopup;
  Ref<Text> fillbarText;
  std::vector<ObjectRef> levelStars;
  ObjectRef _levelManager;  // the in-level loader of the Next button
  bool reviveOneTime = false;
  Ref<Text> gradeText;
  int gradepoints = 0;
  bool oneTime = false;

 private:
  GameManager* runtime() const;
  int storedLevel() const;
  void playClick();
  void setTouchEnabled(bool enabled);
  void loadLevelScene();
  void showStars(int stars);
};

}  // namespace cradle
