/*
 * A small vector of three floats with the arithmetic, products and lengths that other code builds
 * on. Values are passed by copy, and only the compound assignments and the writable index change a
 * vector in place.
 */
#pragma once

#include <cmath>

namespace cradle {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  // Exact comparison without tolerance, so results that differ by rounding are unequal.
  constexpr bool operator==(const Vec3&) const = default;
  // Coordinate 0 (x), 1 (y) or 2 (z).
  constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
  // Any index other than 0 or 1 reaches z.
  constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }

  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 normalized() const {
    float len = length();
    // Vectors too short to have a reliable direction become zero, so the result isn't always of
    // length 1.
    return len > 1e-6f ? *this / len : Vec3{};
  }
};

constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}
constexpr float dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Order matters: x cross y is z, y cross x is -z.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float distance(Vec3 a, Vec3 b) {
  return (a - b).length();
}

}  // namespace cradle
