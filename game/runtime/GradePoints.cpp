/*
 * Turns the disabling of an object into points. UIManage holds the running total, which is then
 * written to the store and to the score text.
 */
#include "game/runtime/GradePoints.h"

#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/runtime/UIManage.h"

namespace cradle {

namespace {
constexpr int kPointsPerObject = 25;
}

const ComponentType& GradePoints::staticType() {
  static const ComponentType type = describe<GradePoints>("GradePoints").build();
  return type;
}

void GradePoints::onDisable() {
  UIManage* ui = UIManage::instance(context());
  Text* shown = ui ? ui->gradeText.get() : nullptr;
  // Without a UIManage or its score text, no points are added or stored.
  if (!shown) return;
  ui->gradepoints += kPointsPerObject;
  PrefStore& prefs = context().prefs();
  prefs.setInt(prefkey::kYourScore, ui->gradepoints);
  // The best score only rises: a stored 100 survives a total of 75.
  if (prefs.getInt(prefkey::kGrade) < ui->gradepoints)
    prefs.setInt(prefkey::kGrade, ui->gradepoints);
  shown->setText(std::to_string(ui->gradepoints));
}

}  // namespace cradle
