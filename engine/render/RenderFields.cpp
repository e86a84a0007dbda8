/*
 * Turns scene field values into colours, texture offsets, mesh kinds and light types, and gives
 * the two enums back their names. Each name table is indexed by enum value, so it serves both
 * directions. The readers write their output only after the value passes its check.
 */
#include "engine/render/RenderFields.h"

#include <array>
#include <span>
#include <vector>

namespace cradle {

namespace {

// Must keep the order of PrimitiveMesh. A name too few still compiles and leaves an empty last
// entry.
constexpr std::array<std::string_view, kPrimitiveMeshCount> kMeshNames{
    "box",  "capsule",        "sphere", "cylinder", "plane",    "roundedBox",
    "baby", "crib",           "bottle", "pacifier", "diaper",   "toilet",
    "tub",  "washingMachine", "couch",  "duck",     "elephant", "tears"};
constexpr std::array<std::string_view, 2> kLightTypeNames{"directional", "point"};

// The scene reader has already checked that every element is a number.
std::vector<float> numbers(const FieldValue& value) {
  std::vector<float> out;
  for (const FieldValue& element : std::get<FieldValue::List>(value.v))
    out.push_back(static_cast<float>(std::get<double>(element.v)));
  return out;
}

// Matches exactly, including case; `index` is left alone when no name fits.
std::string readName(const FieldValue& value, std::span<const std::string_view> names,
                     std::string_view what, int& index) {
  const std::string& text = std::get<std::string>(value.v);
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) {
      index = static_cast<int>(i);
      return {};
    }
  }
  // Two names give "directional or point"; longer lists put commas before the final "or".
  std::string expected;
  for (size_t i = 0; i < names.size(); ++i)
    expected += std::string(i == 0                  ? ""
                            : i + 1 == names.size() ? " or "
                                                    : ", ") +
                std::string(names[i]);
  return "unknown " + std::string(what) + " '" + text + "' (expected " + expected + ")";
}

}  // namespace

// The cast is unchecked, so `mesh` must be a declared enumerator.
std::string_view primitiveMeshName(PrimitiveMesh mesh) {
  return kMeshNames[static_cast<size_t>(mesh)];
}

std::string_view lightTypeName(LightType type) {
  return kLightTypeNames[static_cast<size_t>(type)];
}

std::string readColor(const FieldValue& value, Color& out) {
  const std::vector<float> n = numbers(value);
  if (n.size() != 3 && n.size() != 4)
    return "a colour needs 3 or 4 numbers (r, g, b[, a]), got " + std::to_string(n.size());
  // Three numbers mean alpha 1: [1, 0, 0] becomes {1, 0, 0, 1}. Values are not clamped.
  out = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.f};
  return {};
}

std::string readTextureOffset(const FieldValue& value, TextureOffset& out) {
  const std::vector<float> n = numbers(value);
  if (n.size() != 2)
    return "a texture offset needs 2 numbers (x, y), got " + std::to_string(n.size());
  out = {n[0], n[1]};
  return {};
}

std::string readPrimitiveMesh(const FieldValue& value, PrimitiveMesh& out) {
  int index = 0;
  std::string error = readName(value, kMeshNames, "mesh", index);
  // After a failed lookup `index` is still 0, which would turn an unknown name into Box.
  if (error.empty()) out = static_cast<PrimitiveMesh>(index);
  return error;
}

std::string readLightType(const FieldValue& value, LightType& out) {
  int index = 0;
  std::string error = readName(value, kLightTypeNames, "light type", index);
  // Likewise keeps the caller's light type on failure, where 0 would mean Directional.
  if (error.empty()) out = static_cast<LightType>(index);
  return error;
}

}  // namespace cradle
