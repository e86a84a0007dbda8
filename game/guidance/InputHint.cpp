/*
 * Keeps a text widget on the same object matched to the current kind of input, checking when
 * enabled and again on every update.
 */
#include "game/guidance/InputHint.h"

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/ui/Text.h"

namespace cradle {

const ComponentType& InputHint::staticType() {
  static const ComponentType type = describe<InputHint>("InputHint")
                                        .field("touchText", &InputHint::touchText)
                                        .field("desktopText", &InputHint::desktopText)
                                        .build();
  return type;
}

void InputHint::onEnable() {
  show(context().app().touchScreen());
}

void InputHint::update() {
  show(context().app().touchScreen());
}

void InputHint::show(bool touch) {
  const std::string& wanted = touch ? touchText : desktopText;
  // Comparing first means the widget is written only when its text differs, not every frame.
  // Without a text component nothing happens.
  if (Text* text = object().getComponent<Text>(); text && text->text() != wanted)
    text->setText(wanted);
}

}  // namespace cradle
