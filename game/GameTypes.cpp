/*
 * Fills a type registry with the descriptions of the game's script types, so that scene files can
 * refer to them. Each script class supplies its description through its own staticType(), and the
 * single function here passes those descriptions on one after another. It keeps no state of its
 * own: what a script exposes is decided in that script's source, and this list decides only
 * whether the registry hears of it.
 */
#include "game/GameTypes.h"

#include "engine/core/ComponentType.h"
#include "game/ads/ADManager.h"
#include "game/ads/Demo.h"
#include "game/ads/InterstitialTriggers.h"
#include "game/ads/IronSource.h"
#include "game/ads/Native_Selfad.h"
#include "game/ads/PageButtons.h"
#include "game/ads/VivoScript.h"
#include "game/ads/ZentrixAdsManager.h"
#include "game/ads/myadmanager.h"
#include "game/autopilot/Waypoint.h"
#include "game/character/CameraRotator.h"
#include "game/character/ControladorDePersonagem.h"
#include "game/character/ControleOrbital.h"
#include "game/character/FollowCamera.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "game/character/playerball.h"
#include "game/core/Phrases.h"
#include "game/frontend/ClosePanel.h"
#include "game/frontend/LevelManager.h"
#include "game/frontend/Levelscript.h"
#include "game/frontend/LoadingSlider.h"
#include "game/frontend/LockedLevel.h"
#include "game/frontend/MenuManager.h"
#include "game/frontend/SelectionFrame.h"
#include "game/frontend/ShareAndRate.h"
#include "game/frontend/Splash.h"
#include "game/frontend/loadingEnable.h"
#include "game/frontend/newLevelManagerForGameplay.h"
#include "game/guidance/ArrowRotator.h"
#include "game/guidance/DialogText.h"
#include "game/guidance/InputHint.h"
#include "game/guidance/InstructionButton.h"
#include "game/guidance/InstructionTextPanel.h"
#include "game/guidance/MissionTextTyping.h"
#include "game/guidance/TimedHide.h"
#include "game/guidance/TouchObject.h"
#include "game/guidance/footIndicator.h"
#include "game/props/BabyAnimationController.h"
#include "game/props/BillBoard.h"
#include "game/props/Dispanser.h"
#include "game/props/DoorOpen.h"
#include "game/props/EnvScript.h"
#include "game/props/FoodAction.h"
#include "game/props/ImagePanel.h"
#include "game/props/MilkDispanser.h"
#include "game/props/NewBehaviourScript.h"
#include "game/props/ObjectFalseOnActive.h"
#include "game/props/OpenD.h"
#include "game/props/PointLighter.h"
#include "game/props/SwitchOnOff.h"
#include "game/props/WaterTap.h"
#include "game/props/abc.h"
#include "game/props/coffee.h"
#include "game/props/level4.h"
#include "game/props/offsetScript.h"
#include "game/props/painting.h"
#include "game/props/pipe.h"
#include "game/props/toiletACtion.h"
#include "game/props/trashScript.h"
#include "game/runtime/FailedPanelGrades.h"
#include "game/runtime/FinishPointScript.h"
#include "game/runtime/GameManager.h"
#include "game/runtime/GradePoints.h"
#include "game/runtime/SurvivalModeManagerScrit.h"
#include "game/runtime/UIManage.h"
#include "game/tasks/DestroyPickupPoints.h"
#include "game/tasks/PickPointScript.h"
#include "game/tasks/PlayerController.h"
#include "game/tasks/StepsArrowTrigger.h"
#include "game/tasks/TriggerScript.h"
#include "game/tasks/checkPointScript.h"

namespace cradle {

// A script class that is missing from this list is not registered by this function, even if its
// header is included above. Adding a script therefore takes two edits here, the include and the
// add() call. ADManager and ADGGType build their description in a function-local static, so the
// first staticType() call creates it and the reference stays valid until the program exits.
void registerGameTypes(TypeRegistry& registry) {
  // There are more types than headers in this group, because one header may declare several
  // scripts: ADGGType, for example, comes from ADManager.h. Looking for a header with the name of
  // each type is therefore not enough when checking the list. ADCallback is absent because it is a
  // plain C++ interface without a staticType().
  registry.add(ADGGType::staticType());
  registry.add(ADManager::staticType());
  registry.add(Demo::staticType());
  registry.add(ImageDownloadHelper::staticType());
  registry.add(InertEnable::staticType());
  registry.add(IronSourceEvents::staticType());
  registry.add(MoreScript::staticType());
  registry.add(Native_Selfad::staticType());
  registry.add(ShowVideo::staticType());
  registry.add(VivoScript::staticType());
  registry.add(YszcScripte::staticType());
  registry.add(ZentrixAdsManager::staticType());
  registry.add(myadmanager::staticType());
  registry.add(newad::staticType());
  registry.add(showinertad::staticType());
  // This is the script class yizc, separate from the ADManager operation of the same name.
  registry.add(yizc::staticType());

  // The autopilot's marker is registered like the other scripts, with no check for whether an
  // autopilot is in use.
  registry.add(Waypoint::staticType());

  registry.add(CameraRotator::staticType());
  registry.add(ControladorDePersonagem::staticType());
  registry.add(ControleOrbital::staticType());
  registry.add(FollowCamera::staticType());
  registry.add(RigidbodyFirstPersonController::staticType());
  registry.add(playerball::staticType());

  // No included header carries this type's name, so a search for the class has to go by its
  // declaration rather than by file name.
  registry.add(MarketObject::staticType());

  registry.add(ClosePanel::staticType());
  registry.add(LevelManager::staticType());
  registry.add(Levelscript::staticType());
  registry.add(LoadingSlider::staticType());
  registry.add(MenuManager::staticType());
  registry.add(ShareAndRate::staticType());
  registry.add(Splash::staticType());
  registry.add(loadingEnable::staticType());
  registry.add(newLevelManagerForGameplay::staticType());

  // LockedLevel and SelectionFrame, added within this block, have their headers under
  // game/frontend, so the blocks do not follow the folders exactly.
  registry.add(ArrowRotator::staticType());
  registry.add(DialogText::staticType());
  registry.add(InputHint::staticType());
  registry.add(TimedHide::staticType());
  registry.add(LockedLevel::staticType());
  registry.add(SelectionFrame::staticType());
  registry.add(InstructionButton::staticType());
  registry.add(InstructionTextPanel::staticType());
  registry.add(MissionTextTyping::staticType());
  registry.add(TouchObject::staticType());
  registry.add(footIndicator::staticType());

  // Type names are case-sensitive C++ identifiers, and their odd spellings, such as Dispanser or
  // toiletACtion, have to match the class declarations. Renaming a class here means changing its
  // declaration as well; the name given to describe(), as in ADManager, is a separate string that
  // the compiler does not compare with it.
  registry.add(BabyAnimationController::staticType());
  registry.add(BillBoard::staticType());
  registry.add(Dispanser::staticType());
  registry.add(DoorOpen::staticType());
  registry.add(EnvScript::staticType());
  registry.add(FoodAction::staticType());
  registry.add(ImagePanel::staticType());
  registry.add(MilkDispanser::staticType());
  registry.add(NewBehaviourScript::staticType());
  registry.add(ObjectFalseOnActive::staticType());
  registry.add(OpenD::staticType());
  registry.add(PointLighter::staticType());
  registry.add(SwitchOnOff::staticType());
  registry.add(WaterTap::staticType());
  registry.add(abc::staticType());
  registry.add(coffee::staticType());
  registry.add(level4::staticType());
  registry.add(offsetScript::staticType());
  registry.add(painting::staticType());
  registry.add(pipe::staticType());
  registry.add(toiletACtion::staticType());
  registry.add(trashScript::staticType());

  // GameManager and the other runtime scripts get no special order or treatment; they are added
  // through the same call as a simple prop.
  registry.add(FailedPanelGrades::staticType());
  registry.add(FinishPointScript::staticType());
  registry.add(GameManager::staticType());
  registry.add(GradePoints::staticType());
  registry.add(SurvivalModeManagerScrit::staticType());
  registry.add(UIManage::staticType());

  // PlayerController here and RigidbodyFirstPersonController above are separate types, and both
  // are registered.
  registry.add(DestroyPickupPoints::staticType());
  registry.add(PickPointScript::staticType());
  registry.add(PlayerController::staticType());
  registry.add(StepsArrowTrigger::staticType());
  registry.add(TriggerScript::staticType());
  registry.add(checkPointScript::staticType());
}

}  // namespace cradle
