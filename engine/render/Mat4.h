#pragma once
// 4x4 matrices for drawing, column-major as OpenGL reads them. The scene is left-handed
// and Y-up (a camera looks along its +Z); the projection maps that view to OpenGL's clip
// space, so no mirroring happens anywhere else.

#include <array>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace cradle {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
  float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;  // with the perspective divide
  // Column c's first three rows: an axis of a model matrix, or (c = 3) its translation.
  Vec3 column(int c) const { return {at(0, c), at(1, c), at(2, c)}; }
  bool operator==(const Mat4&) const = default;

  static Mat4 translation(Vec3 t);
  static Mat4 rotation(Quat q);
  static Mat4 scaling(Vec3 s);
  // Translation * rotation * scale: an object's local-to-world matrix.
  static Mat4 trs(Vec3 t, Quat q, Vec3 s);
  // World to camera space for a camera at `position` turned by `rotation`.
  static Mat4 view(Vec3 position, Quat rotation);
  // Vertical field of view in degrees; camera +Z (in front) maps to depth -1..1 between
  // the near and far planes.
  static Mat4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
};

// The matrix that turns normals of the given model matrix: the inverse transpose of its
// upper 3x3, so non-uniformly scaled boxes keep their faces' normals perpendicular.
std::array<float, 9> normalMatrix(const Mat4& model);

}  // namespace cradle
