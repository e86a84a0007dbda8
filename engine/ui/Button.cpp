/*
 * Resolves a button's written binding into a component and an operation when the button is
 * created, and calls that pair on a click. Clicks never parse the text again, so a binding that
 * could not be resolved is logged once and then makes each accepted click select the button but
 * return false.
 */
#include "engine/ui/Button.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace cradle {

const ComponentType& Button::staticType() {
  static const ComponentType type = describe<Button>("Button")
                                        .field("target", &Button::target_)
                                        .field("op", &Button::op_)
                                        .field("arg", &Button::arg_)
                                        .field("interactable", &Button::interactable_)
                                        .op("Click", &Button::click)
                                        .build();
  return type;
}

void Button::onCreate() {
  if (op_.empty()) return;  // a button that only gets selected
  GameObject* target = target_ ? target_.get() : &object();
  // Splits at the first dot: "UIManage.TextOK" gives "UIManage" and "TextOK", and later dots stay
  // in the operation name.
  auto dot = op_.find('.');
  auto fail = [&](const std::string& why) {
    context().log().error("button '" + object().path() + "' bound to " + op_ + ": " + why);
  };
  if (dot == std::string::npos) return fail("expected Type.operation");
  std::string typeName = op_.substr(0, dot), opName = op_.substr(dot + 1);
  for (const auto& c : target->components()) {
    // The first component of the named type decides; a second one is not tried even when the first
    // lacks the operation.
    if (c->type().name() != typeName) continue;
    boundOp_ = c->type().op(opName);
    if (!boundOp_) return fail(typeName + " has no operation '" + opName + "'");
    bound_ = c.get();
    return;
  }
  fail("no " + typeName + " on '" + target->path() + "'");
}

bool Button::click() {
  // A refused click leaves the selection as it was.
  if (!isActiveAndEnabled() || !interactable_) return false;
  context().ui().setSelected(&object());
  if (op_.empty()) return true;
  Component* bound = bound_.get();
  if (!bound || !boundOp_) return false;
  return callOperation(*bound, *boundOp_, arg_, "button");
}

UiRect* Button::rect() const {
  return object().getComponent<UiRect>();
}

}  // namespace cradle
