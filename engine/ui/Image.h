#pragma once
// An image element: a sprite tinted by a colour. A disabled image is not drawn. An image
// that catches the pointer (the default) keeps clicks from reaching buttons beneath it.

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGeometry.h"

namespace cradle {

class ComponentType;

class Image final : public Script<Image> {
 public:
  static const ComponentType& staticType();

  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Rgba color() const { return color_; }
  void setColor(Rgba color) { color_ = color; }
  bool catchesPointer() const { return catchesPointer_; }
  void setCatchesPointer(bool catches) { catchesPointer_ = catches; }

 private:
  Sprite sprite_;
  Rgba color_;
  bool catchesPointer_ = true;
};

}  // namespace cradle
