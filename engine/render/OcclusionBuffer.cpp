#include "engine/render/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cradle {

namespace {

struct Clip {
  float x, y, z, w;
};

Clip toClip(const Mat4& m, Vec3 p) {
  auto row = [&](int r) {
    return m.at(r, 0) * p.x + m.at(r, 1) * p.y + m.at(r, 2) * p.z + m.at(r, 3);
  };
  return {row(0), row(1), row(2), row(3)};
}

// In front of the near plane (OpenGL clip space: z >= -w).
float nearSide(const Clip& c) {
  return c.z + c.w;
}

// The cell a coordinate falls in, kept within one cell of the picture (far-off points
// would not fit an int).
int cellOf(float v, int size) {
  return static_cast<int>(std::floor(std::clamp(v, -1.f, static_cast<float>(size))));
}

}  // namespace

void OcclusionBuffer::begin(const Mat4& viewProjection, Vec3 eye, float aspect) {
  viewProjection_ = viewProjection;
  eye_ = eye;
  width_ = kWidth;
  height_ = std::max(1, static_cast<int>(std::lround(kWidth / std::max(aspect, 0.01f))));
  nearest_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0.f);
}

void OcclusionBuffer::addBox(const Mat4& model) {
  const Vec3 centre = model.column(3);
  const Vec3 axes[3] = {model.column(0) * 0.5f, model.column(1) * 0.5f, model.column(2) * 0.5f};
  for (int a = 0; a < 3; ++a)
    for (float side : {-1.f, 1.f}) {
      const Vec3 out = axes[a] * side;
      const Vec3 faceCentre = centre + out;
      // A face turned away is hidden by the box's own front.
      if (dot(eye_ - faceCentre, out) <= 0) continue;
      const Vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
      const Vec3 corners[4] = {faceCentre + u + v, faceCentre + u - v, faceCentre - u - v,
                               faceCentre - u + v};
      addFace(corners);
    }
}

void OcclusionBuffer::addFace(const Vec3 (&corners)[4]) {
  std::array<Clip, 4> clip{};
  for (size_t i = 0; i < 4; ++i)
    clip[i] = toClip(viewProjection_, corners[i]);
  // Cut off what lies behind the near plane: a wall beside the camera reaches behind it.
  Polygon polygon;
  for (size_t i = 0; i < 4; ++i) {
    const Clip& p = clip[i];
    const Clip& q = clip[(i + 1) % 4];
    const float dp = nearSide(p), dq = nearSide(q);
    // A point on the near plane itself has no finite place on screen worth keeping.
    auto project = [&](const Clip& c) {
      const Point at{(c.x / c.w * 0.5f + 0.5f) * static_cast<float>(width_),
                     (c.y / c.w * 0.5f + 0.5f) * static_cast<float>(height_), 1 / c.w};
      if (std::isfinite(at.invW) && at.invW > 0) polygon.points[polygon.size++] = at;
    };
    if (dp >= 0) project(p);
    if ((dp >= 0) != (dq >= 0)) {
      const float t = dp / (dp - dq);
      project({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t,
               p.w + (q.w - p.w) * t});
    }
  }
  if (polygon.size >= 3) fill(polygon);
}

void OcclusionBuffer::fill(const Polygon& face) {
  const size_t n = face.size;
  const auto& polygon = face.points;
  double area = 0;
  for (size_t i = 0; i < n; ++i) {
    const Point &p = polygon[i], &q = polygon[(i + 1) % n];
    area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  if (std::abs(area) < 1e-6) return;
  const float orient = area > 0 ? 1.f : -1.f;

  // Edge functions, positive inside: a x + b y + c.
  struct Edge {
    float a, b, c;
  };
  std::array<Edge, 5> edges{};
  for (size_t i = 0; i < n; ++i) {
    const Point &p = polygon[i], &q = polygon[(i + 1) % n];
    const float a = -(q.y - p.y) * orient, b = (q.x - p.x) * orient;
    edges[i] = {a, b, -(a * p.x + b * p.y)};
  }

  // 1 / depth is linear across the screen: its plane through the fan's widest triangle.
  size_t k = 1;
  float widest = 0;
  for (size_t i = 1; i + 1 < n; ++i) {
    const Point &o = polygon[0], &p = polygon[i], &q = polygon[i + 1];
    const float twice = std::abs((p.x - o.x) * (q.y - o.y) - (q.x - o.x) * (p.y - o.y));
    if (twice > widest) {
      widest = twice;
      k = i;
    }
  }
  const Point &o = polygon[0], &p = polygon[k], &q = polygon[k + 1];
  const float d = (p.x - o.x) * (q.y - o.y) - (q.x - o.x) * (p.y - o.y);
  if (std::abs(d) < 1e-9f) return;
  const float dx = ((p.invW - o.invW) * (q.y - o.y) - (q.invW - o.invW) * (p.y - o.y)) / d;
  const float dy = ((p.x - o.x) * (q.invW - o.invW) - (q.x - o.x) * (p.invW - o.invW)) / d;
  const float d0 = o.invW - dx * o.x - dy * o.y;

  float minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
  for (size_t i = 0; i < n; ++i) {
    const Point& v = polygon[i];
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  const int x0 = std::max(0, cellOf(minX, width_));
  const int x1 = std::min(width_ - 1, cellOf(maxX, width_));
  const int y0 = std::max(0, cellOf(minY, height_));
  const int y1 = std::min(height_ - 1, cellOf(maxY, height_));
  // Over a cell a linear function is least at a corner: half a cell each way from its
  // centre, along each axis the way it falls.
  const float depthSlack = 0.5f * (std::abs(dx) + std::abs(dy));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      bool covered = true;
      for (size_t i = 0; i < n; ++i)
        if (const Edge& e = edges[i];
            e.a * cx + e.b * cy + e.c < 0.5f * (std::abs(e.a) + std::abs(e.b))) {
          covered = false;
          break;
        }
      if (!covered) continue;
      const float farthest = d0 + dx * cx + dy * cy - depthSlack;
      float& cell =
          nearest_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      if (farthest > cell) cell = farthest;
    }
}

bool OcclusionBuffer::hides(const Bounds& box) const {
  if (box.empty()) return true;
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, nearestInvW = 0;
  for (int i = 0; i < 8; ++i) {
    const Clip c = toClip(
        viewProjection_,
        {i & 1 ? box.hi.x : box.lo.x, i & 2 ? box.hi.y : box.lo.y, i & 4 ? box.hi.z : box.lo.z});
    // Reaching the camera's plane: too near to be behind anything.
    if (nearSide(c) <= 0 || c.w <= 0) return false;
    const float x = (c.x / c.w * 0.5f + 0.5f) * static_cast<float>(width_);
    const float y = (c.y / c.w * 0.5f + 0.5f) * static_cast<float>(height_);
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    // Depth along the view is linear over the box, so its nearest point is a corner.
    nearestInvW = std::max(nearestInvW, 1 / c.w);
  }
  const int x0 = std::max(0, cellOf(minX, width_));
  const int x1 = std::min(width_ - 1, cellOf(maxX, width_));
  const int y0 = std::max(0, cellOf(minY, height_));
  const int y1 = std::min(height_ - 1, cellOf(maxY, height_));
  // A margin against rounding: an occluder must be clearly nearer.
  const float limit = nearestInvW * 1.0001f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (nearest_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] <=
          limit)
        return false;
  return true;  // also when wholly off screen
}

}  // namespace cradle
