/*
 * Copies the two stored scores and the level's tick count into text fields when the component is
 * enabled. Nothing here refreshes them afterwards, so the values must be up to date before the
 * panel is shown.
 */
#include "game/runtime/FailedPanelGrades.h"

#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/runtime/ClockText.h"
#include "game/runtime/GameManager.h"

namespace cradle {

const ComponentType& FailedPanelGrades::staticType() {
  static const ComponentType type = describe<FailedPanelGrades>("FailedPanelGrades")
                                        .field("gradePoints", &FailedPanelGrades::gradePoints)
                                        .field("highScore", &FailedPanelGrades::highScore)
                                        .field("time", &FailedPanelGrades::time)
                                        .build();
  return type;
}

void FailedPanelGrades::onEnable() {
  PrefStore& prefs = context().prefs();
  if (Text* t = gradePoints.get()) t->setText(std::to_string(prefs.getInt(prefkey::kYourScore)));
  if (Text* t = highScore.get()) t->setText(std::to_string(prefs.getInt(prefkey::kGrade)));
  GameManager* manager = GameManager::instance(context());
  // The scores come from the store and appear without a GameManager; only the clock needs one, and
  // otherwise its text is left as it was.
  if (Text* t = time.get(); t && manager) t->setText(clockText(manager->timeCount));
}

}  // namespace cradle
