#pragma once
// Draws the 3D part of a frame. What stays put is drawn from merged meshes (StaticBatches),
// nearest first so hidden pixels are not shaded, and of each only the pieces the camera
// can see: inside the view and not behind the big boxes (OcclusionBuffer); the rest mesh by
// mesh, culled the same way; see-through meshes last. The main light's
// shadow map holds the merged casters and is drawn again only when they change, so a
// frame pays for shadows with one texture lookup per pixel.
// Needs a current OpenGL context for its whole life.

#include <map>
#include <string>
#include <vector>

#include "engine/render/MeshLibrary.h"
#include "engine/render/OcclusionBuffer.h"
#include "engine/render/SceneView.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"

namespace cradle {

class GlTextures;

class GlSceneRenderer {
 public:
  static constexpr int kShadowMapSize = 2048;

  explicit GlSceneRenderer(GlTextures& textures) : textures_(textures), batches_(library_) {}
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

  std::string init();
  // Into the bound framebuffer of the given size.
  void draw(const SceneView& scene, int width, int height);
  // The triangles the last draw gave the driver for the camera (the shadow map aside).
  long long triangles() const { return triangles_; }

 private:
  struct Uniforms {
    int viewProjection, model, normalMatrix, color, uvOffset, scale, textureScale, shadowMatrix,
        lightDirection, lightColor, sky, ground, alpha, texture, shadowMap;
  };
  struct Merged {
    GlMesh mesh;
    std::string texture;
    Bounds bounds;
    bool castsShadows;
    std::vector<MergedPiece> pieces;
  };

  void uploadMerged();
  void drawShadowMap(Vec3 lightDirection);
  // Of `m`, the pieces `shows` admits, in as few runs as they allow.
  template <typename Shows>
  void drawPieces(const Merged& m, const Shows& shows);
  void drawLoose(const MeshDraw& draw);
  const GlMesh& meshOf(PrimitiveMesh mesh, Pose pose);

  GlTextures& textures_;
  MeshLibrary library_;
  StaticBatches batches_;
  std::map<int, GlMesh> meshes_;
  std::vector<Merged> merged_;
  GlProgram program_, depthProgram_;
  Uniforms u_{};
  int depthMatrix_ = -1;
  unsigned shadowFbo_ = 0, shadowDepth_ = 0, shadowMap_ = 0, noShadow_ = 0;
  bool haveShadows_ = false;
  Mat4 shadowMatrix_;
  Vec3 shadowLight_;
  OcclusionBuffer occlusion_;
  GlMesh::IndexRuns runs_;  // of the merged mesh being drawn
  long long triangles_ = 0;
};

}  // namespace cradle
