/*
 * Fills the linked Text with kWelcome once at creation, and logs an error with the object's path
 * when no widget is linked.
 */
#include "game/props/abc.h"

#include "engine/context/Context.h"
#include "engine/ui/Text.h"

namespace cradle {

const ComponentType& abc::staticType() {
  static const ComponentType type = describe<abc>("abc").field("a", &abc::a_).build();
  return type;
}

void abc::onCreate() {
  if (Text* text = a_.get())
    text->setText(kWelcome);
  else
    context().log().error("abc on '" + object().path() + "' has no text widget");
}

}  // namespace cradle
