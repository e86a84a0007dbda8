/*
 * Sorts each frame's meshes into those drawn from merged meshes and those drawn one by one.
 * update() follows opaque meshes by their source pointer, counts the frames each has stayed the
 * same and decides whether to rebuild. rebuild() then makes all merged meshes anew from the
 * remembered looks, with merge() appending one source mesh at a time. The merged flag on each
 * tracked mesh links the two steps: it tells update() which draws to leave out of the loose list.
 */
#include "engine/render/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cradle {

namespace {

// The source is not compared, as it is the key under which the remembered look was found.
bool sameLook(const MeshDraw& a, const MeshDraw& b) {
  return a.mesh == b.mesh && a.pose == b.pose && a.model == b.model && a.color == b.color &&
         a.textureOffset == b.textureOffset && a.textureScale == b.textureScale &&
         a.castsShadows == b.castsShadows && a.texture == b.texture;
}

// An opaque box whose biggest face reaches kOccluderArea.
bool occludes(const MeshDraw& d) {
  if (d.mesh != PrimitiveMesh::Box) return false;
  // The lengths of the matrix columns are the unit box's sides after scaling. Sorted, the last two
  // span the biggest face: a wall of 3 by 0.1 by 2.5 gives 2.5 * 3 = 7.5, well above the limit.
  float e[3] = {d.model.column(0).length(), d.model.column(1).length(), d.model.column(2).length()};
  std::sort(std::begin(e), std::end(e));
  return e[1] * e[2] >= StaticBatches::kOccluderArea;
}

}  // namespace

// The largest part of the normal picks the plane, with ties going to y, then x. On a floor, metric
// (3, 0, 1) at a textureScale of 2 gives u = 1.5, v = 0.5. The scale is divided by and must not be
// 0; merge() calls this only for scales above 0.
void surfaceUv(Vec3 metric, Vec3 n, float textureScale, float& u, float& v) {
  const float ax = std::abs(n.x), ay = std::abs(n.y), az = std::abs(n.z);
  if (ay >= ax && ay >= az) {
    u = metric.x;
    v = metric.z;
  } else if (ax >= az) {
    u = metric.z;
    v = metric.y;
  } else {
    u = metric.x;
    v = metric.y;
  }
  u /= textureScale;
  v /= textureScale;
}

void StaticBatches::update(const std::vector<MeshDraw>& draws) {
  bool mustRebuild = false, canJoin = false;
  for (auto& [source, t] : tracked_)
    t.seen = false;
  for (const MeshDraw& draw : draws) {
    // A mesh that turns see-through is skipped here and so stays unseen; the sweep below then
    // drops it like one that went away, which takes it out of the merged meshes.
    if (draw.color.a < 1 || !draw.source) continue;
    auto [it, added] = tracked_.try_emplace(draw.source, Tracked{draw});
    Tracked& t = it->second;
    t.seen = true;
    if (added) continue;
    // A change in a loose mesh only restarts its count; a change in a merged one leaves stale
    // triangles behind, so it forces a rebuild. A mesh first seen in frame 1 and unchanged since
    // reaches 30 still frames in frame 31.
    if (!sameLook(t.look, draw)) {
      t.look = draw;
      t.stillFrames = 0;
      mustRebuild |= t.merged;
    } else if (++t.stillFrames >= kSettleFrames && !t.merged) {
      canJoin = true;
    }
  }
  for (auto it = tracked_.begin(); it != tracked_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    mustRebuild |= it->second.merged;
    it = tracked_.erase(it);
  }
  ++framesSinceRebuild_;
  // A settled mesh that has to wait raises canJoin again each frame, so it is not forgotten. A
  // forced rebuild takes in all settled meshes too and restarts the wait.
  rebuilt_ = mustRebuild || (canJoin && framesSinceRebuild_ >= kSettleFrames);
  if (rebuilt_) rebuild();

  // This must follow rebuild(), which sets the merged flags read here; otherwise a mesh could be
  // drawn twice or not at all for a frame.
  loose_.clear();
  for (const MeshDraw& draw : draws) {
    auto it = draw.source && draw.color.a >= 1 ? tracked_.find(draw.source) : tracked_.end();
    if (it == tracked_.end() || !it->second.merged) loose_.push_back(&draw);
  }
}

void StaticBatches::rebuild() {
  framesSinceRebuild_ = 0;
  using Key = std::tuple<int, int, std::string, bool>;
  std::map<Key, MergedMesh> byKey;
  occluders_.clear();
  for (auto& [source, t] : tracked_) {
    t.merged = t.stillFrames >= kSettleFrames;
    if (!t.merged) continue;
    const MeshDraw& d = t.look;
    if (occludes(d))
      occluders_.push_back({d.model, transformedBounds(d.model, {0.5f, 0.5f, 0.5f})});
    const Vec3 at = d.model.column(3);
    // Rounding down keeps cells equally wide across zero: x = -1 falls in cell -1, where a plain
    // cast would put it in cell 0 with x = 1.
    const Key key{static_cast<int>(std::floor(at.x / kCellSize)),
                  static_cast<int>(std::floor(at.z / kCellSize)), d.texture, d.castsShadows};
    MergedMesh& into = byKey[key];
    into.texture = d.texture;
    into.castsShadows = d.castsShadows;
    merge(d, into);
  }
  merged_.clear();
  for (auto& [key, mesh] : byKey)
    merged_.push_back(std::move(mesh));
}

void StaticBatches::merge(const MeshDraw& d, MergedMesh& into) {
  const MeshData& mesh = meshes_.get(d.mesh, d.pose);
  const std::array<float, 9> n = normalMatrix(d.model);
  const Vec3 scaleOf{d.model.column(0).length(), d.model.column(1).length(),
                     d.model.column(2).length()};
  // Source indices count from the source's own first vertex, so they are shifted by the vertices
  // already merged.
  const auto base = static_cast<std::uint32_t>(into.mesh.vertices.size());
  MergedPiece piece;
  piece.firstIndex = static_cast<std::uint32_t>(into.mesh.indices.size());
  for (MeshVertex v : mesh.vertices) {
    const Vec3 p = v.position, q = v.normal;
    // Uses the local position and normal, before the transform below, so the pattern stays fixed
    // to the object while the scale keeps it in metres.
    if (d.textureScale > 0) surfaceUv(scale(p, scaleOf), q, d.textureScale, v.u, v.v);
    v.u += d.textureOffset.x;
    v.v += d.textureOffset.y;
    v.position = d.model.transformPoint(p);
    v.normal = Vec3{n[0] * q.x + n[3] * q.y + n[6] * q.z, n[1] * q.x + n[4] * q.y + n[7] * q.z,
                    n[2] * q.x + n[5] * q.y + n[8] * q.z}
                   .normalized();
    // The vertex's alpha says how far the draw's colour tints it: 0 leaves it alone, 1 multiplies
    // fully. With d.color.r = 0.5 and a tint of 0.5, red is multiplied by 0.75. The alpha is then
    // stored as 0, which by the same formula means no further tint.
    const float tint = v.color.a;
    v.color = {v.color.r * (1 + (d.color.r - 1) * tint), v.color.g * (1 + (d.color.g - 1) * tint),
               v.color.b * (1 + (d.color.b - 1) * tint), 0};
    piece.bounds.add(v.position);
    into.mesh.vertices.push_back(v);
  }
  // A mirroring matrix turns the triangles' winding round; keep them facing outwards.
  const float det = dot(cross(d.model.column(0), d.model.column(1)), d.model.column(2));
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (det < 0)
      into.mesh.indices.insert(into.mesh.indices.end(), {base + a, base + c, base + b});
    else
      into.mesh.indices.insert(into.mesh.indices.end(), {base + a, base + b, base + c});
  }
  piece.indexCount = static_cast<std::uint32_t>(into.mesh.indices.size()) - piece.firstIndex;
  into.bounds.add(piece.bounds);
  into.pieces.push_back(piece);
}

}  // namespace cradle
