/*
 * Reads the object's UiRect once at start and writes its corners to the info log, or logs an error
 * and stops when the object has none.
 */
#include "game/props/NewBehaviourScript.h"

#include <array>
#include <sstream>

#include "engine/context/Context.h"
#include "engine/ui/UiRect.h"

namespace cradle {

const ComponentType& NewBehaviourScript::staticType() {
  static const ComponentType type = describe<NewBehaviourScript>("NewBehaviourScript").build();
  return type;
}

void NewBehaviourScript::onStart() {
  const UiRect* rect = object().getComponent<UiRect>();
  if (!rect) {
    context().log().error("NewBehaviourScript on '" + object().path() + "' has no UiRect");
    return;
  }
  const UiBox box = rect->screenRect();
  // The corners run round the edge from (x, y): a box at 10, 20 sized 100 by 50 gives (10, 20),
  // (10, 70), (110, 70), (110, 20).
  const std::array<UiVec2, 4> corners{UiVec2{box.x, box.y}, UiVec2{box.x, box.y + box.h},
                                      UiVec2{box.x + box.w, box.y + box.h},
                                      UiVec2{box.x + box.w, box.y}};
  for (size_t i = 0; i < corners.size(); ++i) {
    std::ostringstream line;
    line << "World Corner " << i << " : (" << corners[i].x << ", " << corners[i].y << ", 0)";
    context().log().info(line.str());
  }
}

}  // namespace cradle
