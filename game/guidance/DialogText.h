#pragma once
// Dialogue lines stepped by a button: each press types the next line letter by letter (one
// UTF-16 unit, then `typingSpeed` seconds of game time); after the last line a press only
// clears the widget. The line at the scene's starting `index` is never typed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class Context;
class Text;

class DialogText final : public Script<DialogText> {
 public:
  static const ComponentType& staticType();
  // The most recently started dialogue, or null.
  static DialogText* instance(Context& context);

  // Named operations.
  void NextSentence();
  Routine Type();

  void onStart() override;

  std::vector<std::string> sentences;
  int index = 0;
  Ref<Text> text;
  float typingSpeed = 0;
};

// Process-wide home of the single instance.
struct DialogTextInstance {
  Ref<DialogText> instance;
};

}  // namespace cradle
