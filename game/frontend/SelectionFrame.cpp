/*
 * Follows the selection each frame and lays the frame over the remembered button of one group. The
 * choice is kept in chosen_, apart from the current selection, so the frame holds its place when
 * something outside the group is selected.
 */
#include "game/frontend/SelectionFrame.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace cradle {

const ComponentType& SelectionFrame::staticType() {
  static const ComponentType type = describe<SelectionFrame>("SelectionFrame")
                                        .field("group", &SelectionFrame::group)
                                        .field("margin", &SelectionFrame::margin)
                                        .build();
  return type;
}

void SelectionFrame::update() {
  Image* image = object().getComponent<Image>();
  UiRect* own = object().getComponent<UiRect>();
  if (!image || !own) return;
  GameObject* selected = context().ui().selected().get();
  // The frame shares the buttons' parent, so it has to be kept from choosing itself.
  if (selected && selected->parent() == group.get() && selected != &object()) chosen_ = selected;
  GameObject* chosen = chosen_.get();
  const UiRect* target = chosen ? chosen->getComponent<UiRect>() : nullptr;
  // Only the image is disabled, not the object, so update keeps running and can show the frame
  // again.
  image->setEnabled(target != nullptr);
  if (!target) return;
  own->setAnchors(target->anchorMin(), target->anchorMax());
  own->setPivot(target->pivot());
  own->setPosition(target->position());
  // The margin counts on both sides: with 8, a button of 100 by 40 gets a frame of 116 by 56.
  own->setSize({target->size().x + 2 * margin, target->size().y + 2 * margin});
}

}  // namespace cradle
