#pragma once
// Value types of the render components and how scene files write them:
//   "color": [r, g, b] or [r, g, b, a]       "textureOffset": [x, y]
//   "mesh": "box" | "capsule" | "sphere" | "cylinder" | "plane" | "roundedBox" | a prop model
//           ("baby", "crib", "bottle", "pacifier", "diaper", "toilet", "tub",
//            "washingMachine", "couch", "duck", "elephant", "tears"; see PropModels.h)
//   "lightType": "directional" | "point"

#include <string>
#include <string_view>

#include "engine/core/Describe.h"

namespace cradle {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

struct TextureOffset {
  float x = 0, y = 0;
  constexpr bool operator==(const TextureOffset&) const = default;
};

enum class PrimitiveMesh {
  Box,
  Capsule,
  Sphere,
  Cylinder,
  Plane,
  RoundedBox,
  Baby,
  Crib,
  Bottle,
  Pacifier,
  Diaper,
  Toilet,
  Tub,
  WashingMachine,
  Couch,
  Duck,
  Elephant,
  Tears,
};
inline constexpr int kPrimitiveMeshCount = static_cast<int>(PrimitiveMesh::Tears) + 1;
enum class LightType { Directional, Point };

std::string_view primitiveMeshName(PrimitiveMesh mesh);
std::string_view lightTypeName(LightType type);

// Each returns an error message, empty on success.
std::string readColor(const FieldValue& value, Color& out);
std::string readTextureOffset(const FieldValue& value, TextureOffset& out);
std::string readPrimitiveMesh(const FieldValue& value, PrimitiveMesh& out);
std::string readLightType(const FieldValue& value, LightType& out);

template <>
struct FieldTraits<Color> {
  static constexpr FieldKind kind = FieldKind::List;
  static constexpr FieldKind element = FieldKind::Float;
  static std::string assign(Color& m, const FieldValue& v) { return readColor(v, m); }
};
template <>
struct FieldTraits<TextureOffset> {
  static constexpr FieldKind kind = FieldKind::List;
  static constexpr FieldKind element = FieldKind::Float;
  static std::string assign(TextureOffset& m, const FieldValue& v) {
    return readTextureOffset(v, m);
  }
};
template <>
struct FieldTraits<PrimitiveMesh> {
  static constexpr FieldKind kind = FieldKind::String;
  static std::string assign(PrimitiveMesh& m, const FieldValue& v) {
    return readPrimitiveMesh(v, m);
  }
};
template <>
struct FieldTraits<LightType> {
  static constexpr FieldKind kind = FieldKind::String;
  static std::string assign(LightType& m, const FieldValue& v) { return readLightType(v, m); }
};

}  // namespace cradle
