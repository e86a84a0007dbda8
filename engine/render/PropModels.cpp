#include "engine/render/PropModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/math/Quat.h"
#include "engine/render/Mat4.h"

namespace cradle {

namespace {

// A part keeps its own colour (alpha 0) or takes the renderer's tint (alpha 1).
constexpr Color own(float r, float g, float b) {
  return {r, g, b, 0};
}
constexpr Color tinted(float r, float g, float b) {
  return {r, g, b, 1};
}

constexpr Color kSkin = own(1.0f, 0.82f, 0.7f);
constexpr Color kCheek = own(1.0f, 0.6f, 0.6f);
constexpr Color kEye = own(0.15f, 0.1f, 0.1f);
constexpr Color kMouth = own(0.75f, 0.25f, 0.3f);
constexpr Color kHair = own(0.55f, 0.35f, 0.2f);
constexpr Color kPaint = own(0.97f, 0.96f, 0.93f);
constexpr Color kPorcelain = own(0.96f, 0.97f, 0.98f);
constexpr Color kChrome = own(0.75f, 0.78f, 0.82f);
constexpr Color kDarkGlass = own(0.2f, 0.25f, 0.35f);

Quat turn(float degrees, Vec3 axis) {
  return Quat::angleAxis(degrees, axis);
}
constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

Vec3 unitExtent(PrimitiveMesh shape) {
  return shape == PrimitiveMesh::Capsule || shape == PrimitiveMesh::Cylinder ? Vec3{1, 2, 1}
                                                                             : Vec3{1, 1, 1};
}

// Puts plain shapes together in authored units (metres of the real thing), then fits the
// authored frame onto the slot the model stands in for.
class ModelBuilder {
 public:
  ModelBuilder() {
    for (int i = 0; i <= static_cast<int>(PrimitiveMesh::RoundedBox); ++i) {
      const auto shape = static_cast<PrimitiveMesh>(i);
      shapes_[static_cast<size_t>(i)] = makePrimitiveMesh(shape);
      smallShapes_[static_cast<size_t>(i)] = makePrimitiveMesh(shape, MeshDetail::Small);
    }
  }

  // `size` is the part's whole extent before turning; `at` its centre.
  ModelBuilder& add(PrimitiveMesh shape, Vec3 at, Vec3 size, Color color, Quat rotation = {}) {
    const Vec3 unit = unitExtent(shape);
    const Mat4 placement =
        Mat4::trs(at, rotation, {size.x / unit.x, size.y / unit.y, size.z / unit.z});
    const std::array<float, 9> n = normalMatrix(placement);
    const MeshData& part =
        (isSmall(shape, size) ? smallShapes_ : shapes_)[static_cast<size_t>(shape)];
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (MeshVertex v : part.vertices) {
      const Vec3 p = v.position, q = v.normal;
      v.position = placement.transformPoint(p);
      v.normal = Vec3{n[0] * q.x + n[3] * q.y + n[6] * q.z, n[1] * q.x + n[4] * q.y + n[7] * q.z,
                      n[2] * q.x + n[5] * q.y + n[8] * q.z}
                     .normalized();
      v.color = color;
      mesh_.vertices.push_back(v);
    }
    for (std::uint32_t i : part.indices)
      mesh_.indices.push_back(base + i);
    return *this;
  }
  ModelBuilder& box(Vec3 at, Vec3 size, Color c, Quat r = {}) {
    return add(PrimitiveMesh::Box, at, size, c, r);
  }
  ModelBuilder& rounded(Vec3 at, Vec3 size, Color c, Quat r = {}) {
    return add(PrimitiveMesh::RoundedBox, at, size, c, r);
  }
  ModelBuilder& ball(Vec3 at, Vec3 size, Color c, Quat r = {}) {
    return add(PrimitiveMesh::Sphere, at, size, c, r);
  }
  ModelBuilder& tube(Vec3 at, Vec3 size, Color c, Quat r = {}) {
    return add(PrimitiveMesh::Cylinder, at, size, c, r);
  }
  ModelBuilder& pill(Vec3 at, Vec3 size, Color c, Quat r = {}) {
    return add(PrimitiveMesh::Capsule, at, size, c, r);
  }

  // Maps the parts' own bounding box onto the unit box.
  MeshData fit() {
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : mesh_.vertices) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y),
            std::min(lo.z, v.position.z)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y),
            std::max(hi.z, v.position.z)};
    }
    return fit(lo, hi);
  }

  // Maps the authored box [lo, hi] onto the slot centred on the origin with these half
  // extents; normals follow the stretch.
  MeshData fit(Vec3 lo, Vec3 hi, Vec3 half = {0.5f, 0.5f, 0.5f}) {
    const Vec3 s{2 * half.x / (hi.x - lo.x), 2 * half.y / (hi.y - lo.y),
                 2 * half.z / (hi.z - lo.z)};
    const Vec3 mid = (lo + hi) * 0.5f;
    for (MeshVertex& v : mesh_.vertices) {
      v.position = scale(v.position - mid, s);
      v.normal = Vec3{v.normal.x / s.x, v.normal.y / s.y, v.normal.z / s.z}.normalized();
    }
    return std::move(mesh_);
  }

 private:
  // A part is small when its cross-section (its second largest extent, in metres) is under
  // 4 cm for a round shape, under 8 cm for a rounded box (whose rounding is a tenth of that):
  // it covers a few pixels, and its coarser shape shows no difference there.
  static bool isSmall(PrimitiveMesh shape, Vec3 size) {
    std::array<float, 3> e{size.x, size.y, size.z};
    std::sort(e.begin(), e.end());
    if (shape == PrimitiveMesh::RoundedBox) return e[1] < 0.08f;
    return shape != PrimitiveMesh::Box && e[1] < 0.04f;
  }

  using Shapes = std::array<MeshData, static_cast<size_t>(PrimitiveMesh::RoundedBox) + 1>;
  Shapes shapes_, smallShapes_;
  MeshData mesh_;
};

// 1.3 m long (x), 0.9 m high, 1.0 m deep: corner posts, rails and bars all round a mattress
// whose top is at 0.6 m, a rounded board over the bars at the head and the foot.
MeshData crib() {
  ModelBuilder b;
  const float hx = 0.63f, hz = 0.48f, top = 0.9f;
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f})
      b.rounded({sx * hx, top / 2, sz * hz}, {0.07f, top, 0.07f}, kPaint);
  for (float sz : {-1.f, 1.f}) {
    b.rounded({0, top - 0.03f, sz * hz}, {2 * hx, 0.05f, 0.05f}, kPaint);
    b.box({0, 0.3f, sz * hz}, {2 * hx, 0.05f, 0.04f}, kPaint);
    for (int i = 1; i < 12; ++i)
      b.tube({-hx + 2 * hx * i / 12.f, 0.6f, sz * hz}, {0.025f, 0.58f, 0.025f}, kPaint);
  }
  for (float sx : {-1.f, 1.f}) {
    b.box({sx * hx, 0.3f, 0}, {0.04f, 0.05f, 2 * hz}, kPaint);
    for (int i = 1; i < 9; ++i)
      b.tube({sx * hx, 0.6f, -hz + 2 * hz * i / 9.f}, {0.025f, 0.58f, 0.025f}, kPaint);
    b.rounded({sx * hx, top - 0.06f, 0}, {0.05f, 0.14f, 2 * hz}, tinted(0.75f, 0.85f, 1.0f));
    b.ball({sx * hx * 1.03f, top - 0.06f, 0}, {0.03f, 0.09f, 0.09f}, own(1.0f, 0.85f, 0.35f));
  }
  b.rounded({0, 0.53f, 0}, {2 * hx - 0.06f, 0.14f, 2 * hz - 0.04f}, own(0.85f, 0.92f, 1.0f));
  b.rounded({0, 0.41f, 0}, {2 * hx, 0.1f, 2 * hz}, kPaint);
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f})
      b.ball({sx * hx, 0.03f, sz * hz}, {0.08f, 0.06f, 0.08f}, own(0.8f, 0.7f, 0.6f));
  return b.fit();
}

// Upright, 0.2 m: a see-through-looking body with milk, a collar and a teat.
MeshData bottle() {
  ModelBuilder b;
  b.tube({0, 0.065f, 0}, {0.07f, 0.13f, 0.07f}, own(0.98f, 0.97f, 0.92f));
  b.tube({0, 0.1f, 0}, {0.072f, 0.06f, 0.072f}, own(0.85f, 0.92f, 0.98f));
  b.tube({0, 0.142f, 0}, {0.076f, 0.025f, 0.076f}, tinted(0.55f, 0.75f, 1.0f));
  b.pill({0, 0.172f, 0}, {0.034f, 0.056f, 0.034f}, own(0.95f, 0.8f, 0.55f));
  for (int i = 0; i < 3; ++i)
    b.tube({0, 0.03f + 0.025f * i, 0}, {0.074f, 0.004f, 0.074f}, own(0.6f, 0.7f, 0.85f));
  return b.fit();
}

// A shield, a ring handle in front and the teat behind it (along -Z, the baby's side).
MeshData pacifier() {
  ModelBuilder b;
  const Color shield = tinted(1.0f, 0.6f, 0.75f);
  b.ball({0, 0, 0}, {0.05f, 0.035f, 0.012f}, shield);
  b.pill({0, 0, -0.016f}, {0.014f, 0.026f, 0.014f}, own(0.95f, 0.85f, 0.6f), turn(90, kX));
  for (int i = 0; i < 10; ++i) {
    const float a = 6.2832f * i / 10;
    b.ball({0.014f * std::cos(a), 0.014f * std::sin(a), 0.014f}, {0.008f, 0.008f, 0.008f},
           own(1.0f, 0.95f, 0.6f));
  }
  b.tube({0, 0, 0.009f}, {0.01f, 0.01f, 0.01f}, shield, turn(90, kX));
  return b.fit();
}

// Folded, 0.3 x 0.08 x 0.2: a padded white body, a coloured waistband and tabs.
MeshData diaper() {
  ModelBuilder b;
  b.rounded({0, 0.04f, 0}, {0.3f, 0.08f, 0.2f}, own(0.98f, 0.98f, 1.0f));
  b.box({0, 0.04f, 0.09f}, {0.29f, 0.07f, 0.025f}, tinted(0.6f, 0.8f, 1.0f));
  for (float sx : {-1.f, 1.f})
    b.rounded({sx * 0.14f, 0.06f, 0.05f}, {0.04f, 0.03f, 0.07f}, own(1.0f, 0.85f, 0.4f));
  b.ball({0.05f, 0.081f, -0.03f}, {0.05f, 0.004f, 0.05f}, own(1.0f, 0.75f, 0.8f));
  return b.fit();
}

// 0.55 (x) x 0.8 high x 0.6 deep, the bowl towards +Z: pedestal, bowl, seat, cistern.
MeshData toilet() {
  ModelBuilder b;
  b.rounded({0, 0.18f, 0.06f}, {0.26f, 0.36f, 0.32f}, kPorcelain);
  b.tube({0, 0.33f, 0.08f}, {0.42f, 0.14f, 0.5f}, kPorcelain);
  b.tube({0, 0.41f, 0.08f}, {0.44f, 0.03f, 0.52f}, tinted(0.98f, 0.98f, 0.98f));
  b.tube({0, 0.428f, 0.08f}, {0.32f, 0.012f, 0.38f}, own(0.7f, 0.85f, 0.95f));
  b.rounded({0, 0.6f, -0.22f}, {0.5f, 0.4f, 0.16f}, kPorcelain);
  b.rounded({0, 0.81f, -0.22f}, {0.53f, 0.04f, 0.18f}, kPorcelain);
  b.tube({0.16f, 0.77f, -0.13f}, {0.05f, 0.02f, 0.05f}, kChrome, turn(90, kX));
  return b.fit();
}

// 2.2 x 0.55 x 0.8: a rounded rim round a hollow, little feet, a tap at the -X end.
MeshData tub() {
  ModelBuilder b;
  const float hx = 1.1f, hz = 0.4f, h = 0.5f, wall = 0.08f;
  b.rounded({0, 0.1f, 0}, {2 * hx, 0.12f, 2 * hz}, kPorcelain);
  for (float s : {-1.f, 1.f}) {
    b.rounded({0, h / 2 + 0.05f, s * (hz - wall / 2)}, {2 * hx, h - 0.1f, wall}, kPorcelain);
    b.rounded({s * (hx - wall / 2), h / 2 + 0.05f, 0}, {wall, h - 0.1f, 2 * hz}, kPorcelain);
  }
  b.rounded({0, 0.16f, 0}, {2 * hx - 2 * wall, 0.02f, 2 * hz - 2 * wall}, own(0.8f, 0.9f, 0.95f));
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f})
      b.ball({sx * (hx - 0.15f), 0.03f, sz * (hz - 0.1f)}, {0.07f, 0.06f, 0.07f},
             own(0.95f, 0.8f, 0.35f));
  b.tube({-hx + 0.05f, 0.55f, 0}, {0.05f, 0.08f, 0.05f}, kChrome);
  b.pill({-hx + 0.1f, 0.58f, 0}, {0.035f, 0.12f, 0.035f}, kChrome, turn(90, kZ));
  return b.fit();
}

// 0.7 x 0.9 x 0.7, the door towards +Z: body, control strip, knob, a round door.
MeshData washingMachine() {
  ModelBuilder b;
  b.rounded({0, 0.45f, 0}, {0.7f, 0.9f, 0.7f}, tinted(0.97f, 0.97f, 0.97f));
  b.box({0, 0.8f, 0.345f}, {0.62f, 0.12f, 0.02f}, own(0.85f, 0.88f, 0.92f));
  b.tube({0.2f, 0.8f, 0.36f}, {0.07f, 0.03f, 0.07f}, own(0.5f, 0.7f, 0.95f), turn(90, kX));
  for (int i = 0; i < 3; ++i)
    b.ball({-0.22f + 0.06f * i, 0.8f, 0.355f}, {0.025f, 0.025f, 0.012f},
           own(i == 0 ? 0.4f : 0.9f, i == 1 ? 0.8f : 0.4f, 0.4f));
  b.tube({0, 0.4f, 0.355f}, {0.46f, 0.03f, 0.46f}, kChrome, turn(90, kX));
  b.tube({0, 0.4f, 0.365f}, {0.36f, 0.02f, 0.36f}, kDarkGlass, turn(90, kX));
  b.ball({0, 0.4f, 0.372f}, {0.3f, 0.3f, 0.015f}, own(0.45f, 0.55f, 0.7f));
  b.box({0, 0.03f, 0.33f}, {0.6f, 0.05f, 0.03f}, own(0.8f, 0.82f, 0.85f));
  return b.fit();
}

// 1.8 long (x) x 0.85 high x 0.9 deep, seats towards +Z: base, two cushions, back, arms.
MeshData couch() {
  ModelBuilder b;
  const Color cloth = tinted(0.9f, 0.9f, 0.9f);
  const Color deeper = tinted(0.78f, 0.78f, 0.8f);
  b.rounded({0, 0.2f, 0.02f}, {1.6f, 0.26f, 0.8f}, deeper);
  for (float sx : {-1.f, 1.f})
    b.rounded({sx * 0.39f, 0.39f, 0.07f}, {0.78f, 0.16f, 0.7f}, cloth);
  b.rounded({0, 0.55f, -0.33f}, {1.6f, 0.6f, 0.22f}, cloth, turn(-8, kX));
  for (float sx : {-1.f, 1.f})
    b.rounded({sx * 0.82f, 0.33f, 0}, {0.18f, 0.52f, 0.88f}, deeper);
  for (float sx : {-1.f, 1.f})
    b.rounded({sx * 0.45f, 0.6f, -0.18f}, {0.34f, 0.3f, 0.12f}, own(1.0f, 0.85f, 0.45f),
              turn(-15, kX));
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f})
      b.tube({sx * 0.8f, 0.035f, sz * 0.35f}, {0.06f, 0.07f, 0.06f}, own(0.45f, 0.3f, 0.2f));
  return b.fit();
}

// A rubber duck looking towards +Z.
MeshData duck() {
  ModelBuilder b;
  const Color body = tinted(1.0f, 0.95f, 0.4f);
  b.ball({0, 0.05f, -0.01f}, {0.13f, 0.09f, 0.15f}, body);
  b.ball({0, 0.085f, -0.075f}, {0.04f, 0.05f, 0.04f}, body, turn(-30, kX));
  b.ball({0, 0.125f, 0.04f}, {0.08f, 0.08f, 0.08f}, body);
  b.ball({0, 0.115f, 0.088f}, {0.045f, 0.018f, 0.04f}, own(1.0f, 0.55f, 0.15f));
  for (float sx : {-1.f, 1.f}) {
    b.ball({sx * 0.022f, 0.14f, 0.073f}, {0.014f, 0.016f, 0.01f}, kEye);
    b.ball({sx * 0.06f, 0.06f, -0.005f}, {0.02f, 0.05f, 0.09f}, body, turn(sx * 10, kZ));
  }
  return b.fit();
}

// A plush elephant looking towards +Z, trunk up.
MeshData elephant() {
  ModelBuilder b;
  const Color body = tinted(0.75f, 0.8f, 0.95f);
  b.ball({0, 0.11f, -0.02f}, {0.16f, 0.14f, 0.2f}, body);
  b.ball({0, 0.17f, 0.09f}, {0.13f, 0.12f, 0.12f}, body);
  b.pill({0, 0.14f, 0.165f}, {0.035f, 0.09f, 0.035f}, body, turn(35, kX));
  for (float sx : {-1.f, 1.f}) {
    b.ball({sx * 0.075f, 0.18f, 0.07f}, {0.02f, 0.11f, 0.1f}, own(1.0f, 0.75f, 0.8f));
    b.ball({sx * 0.03f, 0.2f, 0.145f}, {0.018f, 0.02f, 0.01f}, kEye);
    for (float sz : {-1.f, 1.f})
      b.tube({sx * 0.045f, 0.035f, sz * 0.06f - 0.02f}, {0.045f, 0.07f, 0.045f}, body);
  }
  return b.fit();
}

// Tears and a wide, wailing mouth on the face of a baby whose face looks towards +Z: put
// over her head while she cries.
MeshData tears() {
  ModelBuilder b;
  const Color tear = own(0.45f, 0.7f, 1.0f);
  b.ball({0, -0.03f, 0.002f}, {0.05f, 0.045f, 0.01f}, own(0.45f, 0.12f, 0.15f));
  for (float sx : {-1.f, 1.f}) {
    b.box({sx * 0.035f, 0.02f, 0.002f}, {0.032f, 0.008f, 0.006f}, kEye, turn(sx * 12, kZ));
    for (int i = 0; i < 3; ++i)
      b.ball({sx * (0.05f + 0.006f * i), -0.005f - 0.025f * i, 0.0f}, {0.014f, 0.022f, 0.01f},
             tear);
  }
  return b.fit();
}

// A baby of 0.6 m, face towards +Z: a big head, a round body in a tinted onesie, arms and
// legs; her arms and face follow the pose.
MeshData baby(Pose pose) {
  ModelBuilder b;
  const Color onesie = tinted(1.0f, 1.0f, 1.0f);
  b.ball({0, 0.19f, 0}, {0.2f, 0.2f, 0.19f}, kSkin);
  b.ball({0, 0.285f, 0.015f}, {0.05f, 0.035f, 0.05f}, kHair, turn(20, kX));
  b.ball({0.015f, 0.28f, 0.04f}, {0.03f, 0.025f, 0.03f}, kHair);
  for (float sx : {-1.f, 1.f}) {
    b.ball({sx * 0.1f, 0.19f, 0}, {0.035f, 0.05f, 0.03f}, kSkin);
    b.ball({sx * 0.058f, 0.16f, 0.078f}, {0.035f, 0.022f, 0.012f}, kCheek);
  }
  b.ball({0, -0.03f, 0}, {0.2f, 0.24f, 0.17f}, onesie);
  b.ball({0, -0.01f, 0.075f}, {0.09f, 0.07f, 0.02f}, own(1.0f, 0.95f, 0.7f));
  for (float sx : {-1.f, 1.f}) {
    b.pill({sx * 0.05f, -0.19f, 0.01f}, {0.075f, 0.15f, 0.075f}, onesie);
    b.ball({sx * 0.05f, -0.27f, 0.03f}, {0.06f, 0.045f, 0.08f}, kSkin);
  }
  // Arms: shoulder, how far the arm swings out sideways and how far forward.
  struct Arm {
    float out, forward;
  };
  const Arm arm = pose == Pose::Laugh  ? Arm{140, 10}
                  : pose == Pose::Clap ? Arm{35, 70}
                                       : Arm{25, 10};
  for (float sx : {-1.f, 1.f}) {
    const Quat r = turn(-arm.forward, kX) * turn(sx * arm.out, kZ);
    const Vec3 shoulder{sx * 0.08f, 0.05f, 0};
    const Vec3 hand = shoulder + r * Vec3{0, -0.13f, 0};
    b.pill((shoulder + hand) * 0.5f, {0.055f, 0.13f, 0.055f}, onesie, r);
    b.ball(pose == Pose::Clap ? Vec3{sx * 0.022f, hand.y, hand.z} : hand, {0.045f, 0.045f, 0.045f},
           kSkin);
  }
  // The face.
  const bool happy = pose != Pose::Calm;
  for (float sx : {-1.f, 1.f})
    b.ball({sx * 0.036f, 0.205f, 0.088f},
           happy ? Vec3{0.026f, 0.009f, 0.012f} : Vec3{0.022f, 0.024f, 0.012f}, kEye);
  if (happy) {
    b.ball({0, 0.152f, 0.088f}, {0.055f, 0.035f, 0.014f}, own(0.55f, 0.15f, 0.2f));
    b.ball({0, 0.143f, 0.091f}, {0.03f, 0.014f, 0.012f}, own(1.0f, 0.5f, 0.55f));
  } else {
    b.ball({0, 0.153f, 0.09f}, {0.03f, 0.01f, 0.012f}, kMouth);
  }
  // A fixed frame, the same for every pose (her raised arms may reach past it): 0.32 m wide,
  // 0.61 m tall, 0.22 m deep.
  return b.fit({-0.16f, -0.3f, -0.11f}, {0.16f, 0.31f, 0.11f}, {0.5f, 1, 0.5f});
}

struct PoseName {
  std::string_view name;
  Pose pose;
};
constexpr std::array<PoseName, 2> kPoseNames{
    {{"Excited", Pose::Laugh}, {"Sitting Clap", Pose::Clap}}};

}  // namespace

Pose poseOf(std::string_view stateOrClip) {
  for (const PoseName& p : kPoseNames)
    if (p.name == stateOrClip) return p.pose;
  return Pose::Calm;
}

bool hasPoses(PrimitiveMesh mesh) {
  return mesh == PrimitiveMesh::Baby;
}

MeshData makeMesh(PrimitiveMesh mesh, Pose pose) {
  switch (mesh) {
    case PrimitiveMesh::Baby:
      return baby(pose);
    case PrimitiveMesh::Crib:
      return crib();
    case PrimitiveMesh::Bottle:
      return bottle();
    case PrimitiveMesh::Pacifier:
      return pacifier();
    case PrimitiveMesh::Diaper:
      return diaper();
    case PrimitiveMesh::Toilet:
      return toilet();
    case PrimitiveMesh::Tub:
      return tub();
    case PrimitiveMesh::WashingMachine:
      return washingMachine();
    case PrimitiveMesh::Couch:
      return couch();
    case PrimitiveMesh::Duck:
      return duck();
    case PrimitiveMesh::Elephant:
      return elephant();
    case PrimitiveMesh::Tears:
      return tears();
    default:
      return makePrimitiveMesh(mesh);
  }
}

}  // namespace cradle
