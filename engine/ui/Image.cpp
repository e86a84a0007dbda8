/*
 * Describes an image's fields for scene files and lets a sprite be written there as a plain
 * texture name.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiFields.h"

namespace cradle {

// Scene files name the texture.
template <>
struct FieldTraits<Sprite> {
  static constexpr FieldKind kind = FieldKind::String;
  static std::string assign(Sprite& m, const FieldValue& v) {
    // Replaces the whole sprite, so an earlier run-time handle is reset to 0. std::get throws if
    // the value holds something other than a string.
    m = Sprite{std::get<std::string>(v.v), 0};
    return {};
  }
};

const ComponentType& Image::staticType() {
  static const ComponentType type = describe<Image>("Image")
                                        .field("sprite", &Image::sprite_)
                                        .field("color", &Image::color_)
                                        .field("catchesPointer", &Image::catchesPointer_)
                                        .build();
  return type;
}

}  // namespace cradle
