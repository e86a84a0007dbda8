/*
 * Uploads a mesh's vertices and indices once and draws them whole or as chosen runs of indices.
 * The vertex array remembers both the attribute layout and the index buffer, so a draw binds
 * nothing else. A zero vao_ marks a mesh without buffers, default-made or moved from, and draw,
 * drawRuns and release all return early on it.
 */
#include "engine/render/gl/GlMesh.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

namespace cradle {

GlMesh::GlMesh(const MeshData& data) : indexCount_(static_cast<int>(data.indices.size())) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The index buffer's binding belongs to the bound vertex array, so vao_ must be bound here and
  // unbound only afterwards.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  const struct {
    GLint size;
    size_t offset;
  } attributes[] = {{3, offsetof(MeshVertex, position)},
                    {3, offsetof(MeshVertex, normal)},
                    {2, offsetof(MeshVertex, u)},
                    {4, offsetof(MeshVertex, color)}};
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(attributes[i].offset));
  }
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  release();
}

// The default member values have already zeroed this object, so the release() inside the
// assignment finds nothing to delete.
GlMesh::GlMesh(GlMesh&& other) noexcept {
  *this = std::move(other);
}

GlMesh& GlMesh::operator=(GlMesh&& other) noexcept {
  if (this != &other) {
    release();
    vao_ = std::exchange(other.vao_, 0);
    vbo_ = std::exchange(other.vbo_, 0);
    ebo_ = std::exchange(other.ebo_, 0);
    indexCount_ = std::exchange(other.indexCount_, 0);
  }
  return *this;
}

void GlMesh::release() {
  if (!vao_) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
  vao_ = vbo_ = ebo_ = 0;
}

void GlMesh::draw() const {
  if (!vao_) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

// end_ keeps its old value; add() checks for an empty list first, so a stale end_ never joins
// anything.
void GlMesh::IndexRuns::clear() {
  starts.clear();
  counts.clear();
}

void GlMesh::IndexRuns::add(std::uint32_t first, std::uint32_t count) {
  // add(0, 6) then add(6, 3) leaves one run of 9 indices; add(12, 3) then opens a second at byte
  // offset 48.
  if (!counts.empty() && first == end_) {
    counts.back() += static_cast<int>(count);
  } else {
    starts.push_back(
        reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(std::uint32_t)));
    counts.push_back(static_cast<int>(count));
  }
  end_ = first + count;
}

void GlMesh::drawRuns(const IndexRuns& runs) const {
  if (!vao_ || runs.counts.empty()) return;
  glBindVertexArray(vao_);
  glMultiDrawElements(GL_TRIANGLES, runs.counts.data(), GL_UNSIGNED_INT, runs.starts.data(),
                      static_cast<GLsizei>(runs.counts.size()));
}

}  // namespace cradle
