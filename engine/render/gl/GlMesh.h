#pragma once
// A mesh in buffers of the OpenGL context: positions, normals, texture coordinates and
// colours at attribute locations 0 to 3, indexed triangles.

#include <cstdint>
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

  // Stretches of a mesh's index buffer to draw in one call. The caller keeps one from frame
  // to frame, so that drawing allocates nothing once it has grown.
  struct IndexRuns {
    std::vector<const void*> starts;  // byte offsets into the index buffer
    std::vector<int> counts;          // indices in each
    void clear();
    // `count` indices from index `first`, joined to the last run when they follow on.
    void add(std::uint32_t first, std::uint32_t count);

   private:
    std::uint32_t end_ = 0;  // the index after the last run
  };

  void draw() const;
  void drawRuns(const IndexRuns& runs) const;
  int triangles() const { return indexCount_ / 3; }

 private:
  void release();

  unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
  int indexCount_ = 0;
};

}  // namespace cradle
