#pragma once
// A mesh in buffers of the OpenGL context: positions, normals, texture coordinates and
// colours at attribute locations 0 to 3, indexed triangles.

#include <vector>

#include "engine/render/PrimitiveMeshes.h"

namespace cradle {

class GlMesh {
 public:
  GlMesh() = default;
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(GlMesh&& other) noexcept;
  GlMesh& operator=(GlMesh&& other) noexcept;
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void draw() const;
  // Runs of triangles, each `counts[i]` indices from index `firsts[i]`, in one call.
  void drawRuns(const std::vector<int>& firsts, const std::vector<int>& counts) const;
  int triangles() const { return indexCount_ / 3; }

 private:
  void release();

  unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
  int indexCount_ = 0;
};

}  // namespace cradle
