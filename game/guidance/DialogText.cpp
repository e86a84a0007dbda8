/*
 * Steps through a list of sentences and types each into a text widget. NextSentence clears the
 * widget, advances index and starts Type, which reads the sentence at that index and adds one unit
 * per wait. The shared instance reference is set in onStart.
 */
#include "game/guidance/DialogText.h"

#include <algorithm>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"
#include "game/guidance/LetterTyping.h"

namespace cradle {

const ComponentType& DialogText::staticType() {
  static const ComponentType type = describe<DialogText>("DialogText")
                                        .field("sentences", &DialogText::sentences)
                                        .field("index", &DialogText::index)
                                        .field("text", &DialogText::text)
                                        .field("typingSpeed", &DialogText::typingSpeed)
                                        .op("NextSentence", &DialogText::NextSentence)
                                        .op("Type", &DialogText::Type)
                                        .build();
  return type;
}

DialogText* DialogText::instance(Context& context) {
  return context.global<DialogTextInstance>().instance.get();
}

void DialogText::onStart() {
  // The last dialogue to start replaces any earlier one.
  context().global<DialogTextInstance>().instance = this;
}

void DialogText::NextSentence() {
  Text* widget = text.get();
  if (!widget) {
    context().log().warning("DialogText: no text widget on '" + object().path() + "'");
    return;
  }
  widget->setText("");
  // The cast to int matters for an empty list: the limit becomes -1 instead of wrapping to a huge
  // unsigned value.
  if (index >= static_cast<int>(sentences.size()) - 1) return;
  // A negative index from the scene steps to the first line rather than before it.
  index = std::max(index + 1, 0);
  startSequence(Type());
}

Routine DialogText::Type() {
  if (index < 0 || static_cast<size_t>(index) >= sentences.size()) {
    context().log().warning("DialogText: no sentence " + std::to_string(index) + " on '" +
                            object().path() + "'");
    co_return;
  }
  // A copy, so changes to sentences during the waits cannot affect the line being typed.
  const std::string line = sentences[static_cast<size_t>(index)];
  // Not a number or below zero: one letter per frame.
  const double pause = std::max(0.0, static_cast<double>(typingSpeed));
  const size_t units = utf16Length(line);
  for (size_t unit = 0; unit < units; ++unit) {
    // Fetched anew after each wait, as the widget may have gone meanwhile; typing then ends.
    Text* widget = text.get();
    if (!widget) co_return;
    appendUnit(*widget, line, unit);
    co_await seconds(pause);
  }
}

}  // namespace cradle
