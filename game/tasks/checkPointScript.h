#pragma once
// A second, simpler task-point counter: it hears the same "checkPoint" and "finalPoint"
// triggers as the mother's counter but only shows the next point and the notices. No pick
// point reads its counter, and reaching the final point through it completes nothing.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class Text;

class checkPointScript final : public Script<checkPointScript> {
 public:
  static const ComponentType& staticType();

  // Named operations.
  void infoOff();
  void gameComp();

  void onStart() override;
  void onTriggerEnter(Collider& other) override;

  ObjectRef checkPointParent;  // found by name when the scene starts
  int counter = 0;
  ObjectRef infoImage;
  Ref<Text> infoText;

 private:
  void passTaskPoint(GameObject& point);
  void passFinalPoint(GameObject& point);
  void showNotice(const char* text);
  void showChainPoint(int index);
};

}  // namespace cradle
