#pragma once
// How interface values are written in scene files: points and sizes as [x, y], colours as
// [r, g, b] or [r, g, b, a] in 0..1, and settings chosen by name.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Describe.h"
#include "engine/ui/UiGeometry.h"

namespace cradle {

template <>
struct FieldTraits<UiVec2> {
  static constexpr FieldKind kind = FieldKind::List;
  static constexpr FieldKind element = FieldKind::Float;
  static std::string assign(UiVec2& m, const FieldValue& v) {
    const auto& list = std::get<FieldValue::List>(v.v);
    if (list.size() != 2) return "expected 2 numbers [x, y], got " + std::to_string(list.size());
    m = {static_cast<float>(std::get<double>(list[0].v)),
         static_cast<float>(std::get<double>(list[1].v))};
    return {};
  }
};

template <>
struct FieldTraits<Rgba> {
  static constexpr FieldKind kind = FieldKind::List;
  static constexpr FieldKind element = FieldKind::Float;
  static std::string assign(Rgba& m, const FieldValue& v) {
    const auto& list = std::get<FieldValue::List>(v.v);
    if (list.size() != 3 && list.size() != 4)
      return "expected a colour [r, g, b] or [r, g, b, a], got " + std::to_string(list.size()) +
             " numbers";
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < list.size(); ++i) {
      double x = std::get<double>(list[i].v);
      if (!(x >= 0 && x <= 1))
        return "colour component [" + std::to_string(i) + "] is " + std::to_string(x) +
               ", outside 0..1";
      c[i] = static_cast<float>(x);
    }
    m = {c[0], c[1], c[2], c[3]};
    return {};
  }
};

// A setting written as one of a fixed set of names.
template <class E>
using NamedValues = std::span<const std::pair<std::string_view, E>>;

template <class E>
std::string assignNamed(E& m, const FieldValue& v, NamedValues<E> names) {
  const auto& text = std::get<std::string>(v.v);
  std::string known;
  for (const auto& [name, value] : names) {
    if (name == text) {
      m = value;
      return {};
    }
    known += (known.empty() ? "" : ", ") + std::string(name);
  }
  return "unknown value '" + text + "' (expected one of: " + known + ")";
}

}  // namespace cradle
