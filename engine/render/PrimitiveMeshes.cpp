#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace cradle {

namespace {

// Steps around the Y axis and from pole to pole of a sphere (half of them per capsule cap).
struct Tessellation {
  int segments, latitudes;
};

Tessellation tessellationFor(MeshDetail detail) {
  return detail == MeshDetail::Full ? Tessellation{12, 8} : Tessellation{8, 6};
}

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
void addLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto ring = static_cast<std::uint32_t>(segments + 1);  // the seam repeats for its own u
  for (const ProfilePoint& p : profile)
    for (int j = 0; j <= segments; ++j) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / segments;
      const float c = std::cos(angle), s = std::sin(angle);
      mesh.vertices.push_back({{p.radius * c, p.y, p.radius * s},
                               Vec3{p.normalRadial * c, p.normalY, p.normalRadial * s}.normalized(),
                               static_cast<float>(j) / segments,
                               p.v,
                               {}});
    }
  // A ring of radius 0 (a pole, a cap's centre) is one point: the triangle with two corners
  // on it has no area and is left out.
  for (std::uint32_t i = 0; i + 1 < profile.size(); ++i)
    for (std::uint32_t j = 0; j + 1 < ring; ++j) {
      const std::uint32_t a = base + i * ring + j, b = a + ring, c = a + 1, d = b + 1;
      if (profile[i].radius > 0) mesh.indices.insert(mesh.indices.end(), {a, b, c});
      if (profile[i + 1].radius > 0) mesh.indices.insert(mesh.indices.end(), {c, b, d});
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

MeshData sphere(Tessellation t) {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  addSphereBand(profile, 0, 0, std::numbers::pi_v<float>, t.latitudes, 0, 1);
  addLathe(mesh, profile, t.segments);
  return mesh;
}

MeshData capsule(Tessellation t) {
  MeshData mesh;
  const float half = std::numbers::pi_v<float> / 2;
  std::vector<ProfilePoint> profile;
  addSphereBand(profile, -0.5f, 0, half, t.latitudes / 2, 0, 0.25f);
  addSphereBand(profile, 0.5f, half, 2 * half, t.latitudes / 2, 0.75f, 1);
  addLathe(mesh, profile, t.segments);
  return mesh;
}

MeshData cylinder(Tessellation t) {
  MeshData mesh;
  addLathe(mesh, {{0.5f, -1, 1, 0, 0}, {0.5f, 1, 1, 0, 1}}, t.segments);
  addLathe(mesh, {{0, -1, 0, -1, 0}, {0.5f, -1, 0, -1, 1}}, t.segments);
  addLathe(mesh, {{0.5f, 1, 0, 1, 0}, {0, 1, 0, 1, 1}}, t.segments);
  return mesh;
}

// Each face a grid, dense only near its edges, whose points are pulled in to a rounded
// edge: the point's nearest point on a smaller inner box, then `radius` out along the way
// to it. A small box's edges get one step across instead of two.
MeshData roundedBox(MeshDetail detail) {
  constexpr float kRadius = 0.1f, kInner = 0.5f - kRadius;
  static constexpr std::array<float, 6> kFullSteps{-1, -0.9f, -0.8f, 0.8f, 0.9f, 1};
  static constexpr std::array<float, 4> kSmallSteps{-1, -0.8f, 0.8f, 1};
  const std::span<const float> steps =
      detail == MeshDetail::Full ? std::span<const float>(kFullSteps) : kSmallSteps;
  const auto cells = static_cast<std::uint32_t>(steps.size() - 1);
  MeshData mesh;
  const Vec3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
  const Vec3 faces[6][3] = {{x, y, z}, {-x, z, y}, {y, z, x}, {-y, x, z}, {z, x, y}, {-z, y, x}};
  for (const auto& [centre, s, t] : faces) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (float a : steps)
      for (float b : steps) {
        const Vec3 p = centre + s * a + t * b;
        const Vec3 inner{std::clamp(p.x, -kInner, kInner), std::clamp(p.y, -kInner, kInner),
                         std::clamp(p.z, -kInner, kInner)};
        const Vec3 out = (p - inner).normalized();
        mesh.vertices.push_back({inner + out * kRadius, out, (a + 1) / 2, (b + 1) / 2, {}});
      }
    for (std::uint32_t i = 0; i < cells; ++i)
      for (std::uint32_t j = 0; j < cells; ++j) {
        const std::uint32_t q = base + i * (cells + 1) + j;
        mesh.indices.insert(mesh.indices.end(),
                            {q, q + cells + 1, q + cells + 2, q, q + cells + 2, q + 1});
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

MeshData makePrimitiveMesh(PrimitiveMesh mesh, MeshDetail detail) {
  const Tessellation t = tessellationFor(detail);
  switch (mesh) {
    case PrimitiveMesh::Box:
      return box();
    case PrimitiveMesh::Capsule:
      return capsule(t);
    case PrimitiveMesh::Sphere:
      return sphere(t);
    case PrimitiveMesh::Cylinder:
      return cylinder(t);
    case PrimitiveMesh::Plane:
      return plane();
    case PrimitiveMesh::RoundedBox:
      return roundedBox(detail);
    default:
      return {};
  }
}

}  // namespace cradle
