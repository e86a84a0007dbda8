#pragma once
// The finish trigger: once armed, the mother walking into it completes the level.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class Collider;
class ComponentType;
class GameManager;
class UIManage;

class FinishPointScript final : public Script<FinishPointScript> {
 public:
  static const ComponentType& staticType();

  void onTriggerEnter(Collider& other) override;

  Ref<GameManager> gamemanager;
  Ref<UIManage> uiManage;
  bool canFinish = false;
};

}  // namespace cradle
