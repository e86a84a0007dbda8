#include "game/GameTypes.h"

#include "engine/core/ComponentType.h"
#include "game/ads/ADManager.h"
#include "game/ads/IronSource.h"
#include "game/ads/ZentrixAdsManager.h"
#include "game/autopilot/Waypoint.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "game/props/BabyAnimationController.h"
#include "game/props/Dispanser.h"
#include "game/props/FoodAction.h"
#include "game/props/MilkDispanser.h"
#include "game/props/WaterTap.h"
#include "game/props/coffee.h"
#include "game/runtime/FailedPanelGrades.h"
#include "game/runtime/FinishPointScript.h"
#include "game/runtime/GameManager.h"
#include "game/runtime/GradePoints.h"
#include "game/runtime/SurvivalModeManagerScrit.h"
#include "game/runtime/UIManage.h"
#include "game/tasks/PickPointScript.h"
#include "game/tasks/PlayerController.h"

namespace cradle {

void registerGameTypes(TypeRegistry& registry) {
  registry.add(ADGGType::staticType());
  registry.add(ADManager::staticType());
  registry.add(IronSourceEvents::staticType());
  registry.add(ZentrixAdsManager::staticType());

  registry.add(Waypoint::staticType());

  registry.add(RigidbodyFirstPersonController::staticType());

  registry.add(BabyAnimationController::staticType());
  registry.add(Dispanser::staticType());
  registry.add(FoodAction::staticType());
  registry.add(MilkDispanser::staticType());
  registry.add(WaterTap::staticType());
  registry.add(coffee::staticType());

  registry.add(FailedPanelGrades::staticType());
  registry.add(FinishPointScript::staticType());
  registry.add(GameManager::staticType());
  registry.add(GradePoints::staticType());
  registry.add(SurvivalModeManagerScrit::staticType());
  registry.add(UIManage::staticType());

  registry.add(PickPointScript::staticType());
  registry.add(PlayerController::staticType());
}

}  // namespace cradle
