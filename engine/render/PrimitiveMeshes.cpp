#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cradle {

namespace {

constexpr int kSegments = 16;   // around the Y axis
constexpr int kLatitudes = 10;  // pole to pole of a sphere (half of them per capsule cap)

// A point of a profile turned around the Y axis: its radius and height, the normal's
// radial and vertical parts, and the texture's v there.
struct ProfilePoint {
  float radius, y, normalRadial, normalY, v;
};

// Appends a flat quad: centre, two half-extent axes s and t with s x t along the normal.
void addQuad(MeshData& mesh, Vec3 centre, Vec3 s, Vec3 t) {
  const Vec3 normal = cross(s, t).normalized();
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({centre - s - t, normal, 0, 0, {}});
  mesh.vertices.push_back({centre + s - t, normal, 1, 0, {}});
  mesh.vertices.push_back({centre + s + t, normal, 1, 1, {}});
  mesh.vertices.push_back({centre - s + t, normal, 0, 1, {}});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Turns a profile (bottom to top) around the Y axis into a band of quads.
void addLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const std::uint32_t ring = kSegments + 1;  // the seam repeats for its own u
  for (const ProfilePoint& p : profile)
    for (int j = 0; j <= kSegments; ++j) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / kSegments;
      const float c = std::cos(angle), s = std::sin(angle);
      mesh.vertices.push_back({{p.radius * c, p.y, p.radius * s},
                               Vec3{p.normalRadial * c, p.normalY, p.normalRadial * s}.normalized(),
                               static_cast<float>(j) / kSegments,
                               p.v,
                               {}});
    }
  for (std::uint32_t i = 0; i + 1 < profile.size(); ++i)
    for (std::uint32_t j = 0; j < kSegments; ++j) {
      const std::uint32_t a = base + i * ring + j, b = a + ring, c = a + 1, d = b + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, c, c, b, d});
    }
}

// A half sphere of radius 0.5 centred at height `centre`, from `fromAngle` to `toAngle`
// (radians from the south pole), its v running from v0 to v1.
void addSphereBand(std::vector<ProfilePoint>& profile, float centre, float fromAngle, float toAngle,
                   int steps, float v0, float v1) {
  for (int i = 0; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    const float a = fromAngle + (toAngle - fromAngle) * f;
    const float radial = std::sin(a), vertical = -std::cos(a);
    profile.push_back(
        {0.5f * radial, centre + 0.5f * vertical, radial, vertical, v0 + (v1 - v0) * f});
  }
}

MeshData box() {
  MeshData mesh;
  const Vec3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
  addQuad(mesh, x, y, z);
  addQuad(mesh, -x, z, y);
  addQuad(mesh, y, z, x);
  addQuad(mesh, -y, x, z);
  addQuad(mesh, z, x, y);
  addQuad(mesh, -z, y, x);
  return mesh;
}

MeshData sphere() {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  addSphereBand(profile, 0, 0, std::numbers::pi_v<float>, kLatitudes, 0, 1);
  addLathe(mesh, profile);
  return mesh;
}

MeshData capsule() {
  MeshData mesh;
  const float half = std::numbers::pi_v<float> / 2;
  std::vector<ProfilePoint> profile;
  addSphereBand(profile, -0.5f, 0, half, kLatitudes / 2, 0, 0.25f);
  addSphereBand(profile, 0.5f, half, 2 * half, kLatitudes / 2, 0.75f, 1);
  addLathe(mesh, profile);
  return mesh;
}

MeshData cylinder() {
  MeshData mesh;
  addLathe(mesh, {{0.5f, -1, 1, 0, 0}, {0.5f, 1, 1, 0, 1}});
  addLathe(mesh, {{0, -1, 0, -1, 0}, {0.5f, -1, 0, -1, 1}});
  addLathe(mesh, {{0.5f, 1, 0, 1, 0}, {0, 1, 0, 1, 1}});
  return mesh;
}

// Each face a grid, dense only near its edges, whose points are pulled in to a rounded
// edge: the point's nearest point on a smaller inner box, then `radius` out along the way
// to it.
MeshData roundedBox() {
  constexpr float kRadius = 0.1f, kInner = 0.5f - kRadius;
  constexpr std::array<float, 6> kSteps{-1, -0.9f, -0.8f, 0.8f, 0.9f, 1};
  constexpr auto kCells = static_cast<std::uint32_t>(kSteps.size() - 1);
  MeshData mesh;
  const Vec3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
  const Vec3 faces[6][3] = {{x, y, z}, {-x, z, y}, {y, z, x}, {-y, x, z}, {z, x, y}, {-z, y, x}};
  for (const auto& [centre, s, t] : faces) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (float a : kSteps)
      for (float b : kSteps) {
        const Vec3 p = centre + s * a + t * b;
        const Vec3 inner{std::clamp(p.x, -kInner, kInner), std::clamp(p.y, -kInner, kInner),
                         std::clamp(p.z, -kInner, kInner)};
        const Vec3 out = (p - inner).normalized();
        mesh.vertices.push_back({inner + out * kRadius, out, (a + 1) / 2, (b + 1) / 2, {}});
      }
    for (std::uint32_t i = 0; i < kCells; ++i)
      for (std::uint32_t j = 0; j < kCells; ++j) {
        const std::uint32_t q = base + i * (kCells + 1) + j;
        mesh.indices.insert(mesh.indices.end(),
                            {q, q + kCells + 1, q + kCells + 2, q, q + kCells + 2, q + 1});
      }
  }
  return mesh;
}

MeshData plane() {
  MeshData mesh;
  addQuad(mesh, {0, 0, 0}, {0, 0, 5}, {5, 0, 0});
  return mesh;
}

}  // namespace

MeshData makePrimitiveMesh(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Box:
      return box();
    case PrimitiveMesh::Capsule:
      return capsule();
    case PrimitiveMesh::Sphere:
      return sphere();
    case PrimitiveMesh::Cylinder:
      return cylinder();
    case PrimitiveMesh::Plane:
      return plane();
    case PrimitiveMesh::RoundedBox:
      return roundedBox();
    default:
      return {};
  }
}

}  // namespace cradle
