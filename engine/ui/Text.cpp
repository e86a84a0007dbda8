/*
 * Describes a text element's fields for scene files, including the names of its alignments, and
 * traces text changes made at run time.
 */
#include "engine/ui/Text.h"

#include <array>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/UiFields.h"

namespace cradle {

namespace {
// An alignment missing from this table cannot be named in a scene file; adding one also means
// raising the array size.
constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kAlignments{{
    {"upperLeft", TextAlignment::UpperLeft},
    {"upperCenter", TextAlignment::UpperCenter},
    {"upperRight", TextAlignment::UpperRight},
    {"middleLeft", TextAlignment::MiddleLeft},
    {"middleCenter", TextAlignment::MiddleCenter},
    {"middleRight", TextAlignment::MiddleRight},
    {"lowerLeft", TextAlignment::LowerLeft},
    {"lowerCenter", TextAlignment::LowerCenter},
    {"lowerRight", TextAlignment::LowerRight},
}};
}  // namespace

// Has to stand above staticType, since a specialization must be declared before its first use.
template <>
struct FieldTraits<TextAlignment> {
  static constexpr FieldKind kind = FieldKind::String;
  static std::string assign(TextAlignment& m, const FieldValue& v) {
    return assignNamed<TextAlignment>(m, v, kAlignments);
  }
};

const ComponentType& Text::staticType() {
  static const ComponentType type = describe<Text>("Text")
                                        .field("text", &Text::text_)
                                        .field("fontSize", &Text::fontSize_)
                                        .field("color", &Text::color_)
                                        .field("alignment", &Text::alignment_)
                                        .build();
  return type;
}

void Text::setText(std::string text) {
  // Setting the same text again adds no event, so a script may do so every frame without filling
  // the trace.
  if (text == text_) return;
  text_ = std::move(text);
  Trace& trace = context().trace();
  // Reads text_ because the parameter has been moved from by now.
  if (trace.on()) trace.emit("text", {{"path", object().path()}, {"value", text_}});
}

}  // namespace cradle
