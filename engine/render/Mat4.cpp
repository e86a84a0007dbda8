/*
 * Builds and combines the matrices that carry points from object to world, camera and clip space.
 * Points are column vectors, so in a product the right-hand matrix acts first. Each builder starts
 * from the identity a new Mat4 holds and writes just the cells that differ.
 */
#include "engine/render/Mat4.h"

#include <cmath>
#include <numbers>

namespace cradle {

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k)
        sum += at(r, k) * o.at(k, c);
      out.at(r, c) = sum;
    }
  return out;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  float v[4] = {p.x, p.y, p.z, 1};
  float out[4] = {};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k)
      out[r] += at(r, k) * v[k];
  // A w of 0 has no finite projection; dividing by 1 instead keeps infinities out of the result.
  const float w = out[3] != 0 ? out[3] : 1;
  return {out[0] / w, out[1] / w, out[2] / w};
}

Mat4 Mat4::translation(Vec3 t) {
  Mat4 out;
  out.at(0, 3) = t.x;
  out.at(1, 3) = t.y;
  out.at(2, 3) = t.z;
  return out;
}

Mat4 Mat4::rotation(Quat q) {
  Mat4 out;
  // The columns of a rotation matrix are the turned unit axes.
  const Vec3 axes[3] = {q * Vec3{1, 0, 0}, q * Vec3{0, 1, 0}, q * Vec3{0, 0, 1}};
  for (int c = 0; c < 3; ++c) {
    out.at(0, c) = axes[c].x;
    out.at(1, c) = axes[c].y;
    out.at(2, c) = axes[c].z;
  }
  return out;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 out;
  out.at(0, 0) = s.x;
  out.at(1, 1) = s.y;
  out.at(2, 2) = s.z;
  return out;
}

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
  return translation(t) * rotation(q) * scaling(s);
}

Mat4 Mat4::view(Vec3 position, Quat rotation) {
  // The inverse of placing the camera: the world is first moved so the camera sits at the origin,
  // then turned back.
  return Mat4::rotation(rotation.inverse()) * translation(-position);
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  // 360 rather than 180 halves the angle while converting to radians: 90 degrees gives tan(45) and
  // f = 1.
  const float f = 1.f / std::tan(fovYDegrees * std::numbers::pi_v<float> / 360.f);
  Mat4 out;
  out.at(0, 0) = f / (aspect > 0 ? aspect : 1);
  out.at(1, 1) = f;
  // Camera space is left-handed (+Z ahead): w takes +z, and depth grows with z.
  out.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
  // With near 1 and far 3 the row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
  out.at(2, 3) = -2 * farPlane * nearPlane / (farPlane - nearPlane);
  out.at(3, 2) = 1;
  out.at(3, 3) = 0;
  return out;
}

std::array<float, 9> normalMatrix(const Mat4& model) {
  const float a = model.at(0, 0), b = model.at(0, 1), c = model.at(0, 2);
  const float d = model.at(1, 0), e = model.at(1, 1), f = model.at(1, 2);
  const float g = model.at(2, 0), h = model.at(2, 1), i = model.at(2, 2);
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // A model flattened to no volume has no inverse; it gets an all-zero matrix instead of
  // infinities.
  const float s = std::abs(det) > 1e-12f ? 1 / det : 0;
  // Cofactors of the 3x3 divided by the determinant: the inverse's transpose, column-major.
  return {(e * i - f * h) * s,  -(b * i - c * h) * s, (b * f - c * e) * s,
          -(d * i - f * g) * s, (a * i - c * g) * s,  -(a * f - c * d) * s,
          (d * h - e * g) * s,  -(a * h - b * g) * s, (a * e - b * d) * s};
}

}  // namespace cradle
