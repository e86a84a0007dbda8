#pragma once
// A text element: UTF-8 content, font size, colour and where the text sits in its
// rectangle. Changing the content is traced as a "text" event.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiGeometry.h"

namespace cradle {

class ComponentType;

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text final : public Script<Text> {
 public:
  static const ComponentType& staticType();

  const std::string& text() const { return text_; }
  void setText(std::string text);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  Rgba color() const { return color_; }
  void setColor(Rgba color) { color_ = color; }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

 private:
  std::string text_;
  int fontSize_ = 14;
  Rgba color_{0, 0, 0, 1};
  TextAlignment alignment_ = TextAlignment::UpperLeft;
};

}  // namespace cradle
