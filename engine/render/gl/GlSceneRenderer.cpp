/*
 * Draws the 3D meshes of a frame with one lit program, after init has built the programs and
 * shadow textures. Each draw updates the batches first, uploads merged meshes again if they were
 * rebuilt, and redraws the shadow map then or when the light turns. One visibility test, frustum
 * and then occlusion, serves merged meshes, their pieces and loose meshes alike. Loose draws
 * overwrite the per-mesh uniforms, so the merged pass sets its own again every frame.
 */
#include "engine/render/gl/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/LightSpace.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/SceneShaders.h"

namespace cradle {

namespace {

// The hemisphere's ambient light: warm from above, a little darker bounced off the floor.
// Indoors most light is ambient; the main light adds shading and shadows on top.
constexpr float kSky[3] = {0.66f, 0.62f, 0.58f};
constexpr float kGround[3] = {0.54f, 0.48f, 0.44f};
constexpr float kDirectShare = 0.5f;

// Clamping the eye into the box gives the box's nearest point. With x from 0 to 2 and the eye at x
// = 5, level with the box, the distance is 3; inside the box it is 0.
float distanceTo(const Bounds& b, Vec3 eye) {
  const Vec3 nearest{std::clamp(eye.x, b.lo.x, b.hi.x), std::clamp(eye.y, b.lo.y, b.hi.y),
                     std::clamp(eye.z, b.lo.z, b.hi.z)};
  return distance(nearest, eye);
}

void setMatrix(int location, const Mat4& m) {
  glUniformMatrix4fv(location, 1, GL_FALSE, m.m.data());
}

}  // namespace

// Only the raw names are deleted here; the meshes and programs free theirs in their own
// destructors.
GlSceneRenderer::~GlSceneRenderer() {
  glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteRenderbuffers(1, &shadowDepth_);
  glDeleteTextures(1, &shadowMap_);
  glDeleteTextures(1, &noShadow_);
}

std::string GlSceneRenderer::init() {
  if (std::string error = program_.build(shaders::kSceneVertex, shaders::kSceneFragment);
      !error.empty())
    return error;
  if (std::string error = depthProgram_.build(shaders::kDepthVertex, shaders::kDepthFragment);
      !error.empty())
    return error;
  const GlProgram& p = program_;
  u_ = {p.uniform("uViewProjection"), p.uniform("uModel"),        p.uniform("uNormalMatrix"),
        p.uniform("uColor"),          p.uniform("uUvOffset"),     p.uniform("uScale"),
        p.uniform("uTextureScale"),   p.uniform("uShadowMatrix"), p.uniform("uLightDirection"),
        p.uniform("uLightColor"),     p.uniform("uSky"),          p.uniform("uGround"),
        p.uniform("uAlpha"),          p.uniform("uTexture"),      p.uniform("uShadowMap")};
  depthMatrix_ = depthProgram_.uniform("uLightMatrix");

  auto depthTexture = [](int size, const float* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, pixels);
    // Linear comparison: four neighbouring texels blended, a soft edge at no extra cost.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Sampling now returns the result of comparing a reference depth with the stored one: lit
    // where the reference is less or equal.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // Outside the map nothing casts a shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    return texture;
  };
  // A single texel at the farthest depth passes every comparison, so binding it in place of the
  // shadow map leaves everything lit without a second shader.
  const float far = 1;
  noShadow_ = depthTexture(1, &far);
  shadowMap_ = depthTexture(kShadowMapSize, nullptr);
  // The light's view is drawn into a buffer of its own and copied into the texture the
  // scene samples: llvmpipe takes about half a millisecond every frame before its first
  // draw that samples a texture once drawn into, however long ago, and none for a copy.
  glGenRenderbuffers(1, &shadowDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, shadowDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, shadowDepth_);
  // There is no colour attachment, so colour drawing and reading are turned off; otherwise the
  // framebuffer would count as incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) return "the shadow map's framebuffer is incomplete";
  return {};
}

// Uploads a mesh on first use and keeps it. A mesh without poses is filed under Calm, so it is
// uploaded once whatever pose is asked for. If there were 3 poses, mesh 2 in pose 1 would have key
// 2 * 3 + 1 = 7. Map entries do not move, so the returned reference survives later insertions.
const GlMesh& GlSceneRenderer::meshOf(PrimitiveMesh mesh, Pose pose) {
  if (!hasPoses(mesh)) pose = Pose::Calm;
  const int key = static_cast<int>(mesh) * kPoseCount + static_cast<int>(pose);
  auto it = meshes_.find(key);
  if (it == meshes_.end()) it = meshes_.emplace(key, GlMesh(library_.get(mesh, pose))).first;
  return it->second;
}

// Clearing the list deletes the old GL buffers through GlMesh's destructor before the new ones are
// made.
void GlSceneRenderer::uploadMerged() {
  merged_.clear();
  for (const MergedMesh& m : batches_.merged())
    merged_.push_back({GlMesh(m.mesh), m.texture, m.bounds, m.castsShadows, m.pieces});
}

void GlSceneRenderer::drawShadowMap(Vec3 lightDirection) {
  Bounds casters;
  for (const Merged& m : merged_)
    if (m.castsShadows) casters.add(m.bounds);
  haveShadows_ = !casters.empty();
  // Stored before the early return, so a scene without casters does not come back here each frame
  // for an unchanged light.
  shadowLight_ = lightDirection;
  if (!haveShadows_) return;
  const Mat4 light = lightViewProjection(lightDirection, casters);
  shadowMatrix_ = clipToTexture() * light;

  GLint viewport[4], target = 0;
  // The caller's framebuffer is already bound for the scene, so it and the viewport are saved here
  // and put back at the end.
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, so writing must be on before the clear.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Pushes the stored depths slightly away from the light, more on steep slopes, so that lit
  // surfaces do not shadow themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 4);
  glUseProgram(depthProgram_.id());
  setMatrix(depthMatrix_, light);
  for (const Merged& m : merged_)
    if (m.castsShadows) m.mesh.draw();
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  // Copies from the framebuffer bound for reading, so this must come before the caller's target is
  // bound again.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kShadowMapSize, kShadowMapSize);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// scene.viewProjection must not be null; it is dereferenced without a check, and
// GlRenderer::drawScene calls only when it is set.
void GlSceneRenderer::draw(const SceneView& scene, int width, int height) {
  batches_.update(scene.meshes);
  const Vec3 lightDirection = scene.light.direction;
  if (batches_.rebuilt()) uploadMerged();
  glViewport(0, 0, width, height);
  glEnable(GL_CULL_FACE);
  // Clockwise triangles face the front. drawLoose changes this for mirrored meshes and sets it
  // back.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  // Runs before the scene's own state is set, because it switches program, framebuffer and texture
  // binding.
  if (batches_.rebuilt() || !(lightDirection == shadowLight_)) drawShadowMap(lightDirection);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glUseProgram(program_.id());
  setMatrix(u_.viewProjection, *scene.viewProjection);
  setMatrix(u_.shadowMatrix, shadowMatrix_);
  glUniform3f(u_.lightDirection, lightDirection.x, lightDirection.y, lightDirection.z);
  const float i = scene.light.intensity;
  // At intensity 1.2 the light's colour is scaled by 0.6.
  const float direct = i * kDirectShare;
  glUniform3f(u_.lightColor, scene.light.color.r * direct, scene.light.color.g * direct,
              scene.light.color.b * direct);
  glUniform3fv(u_.sky, 1, kSky);
  glUniform3fv(u_.ground, 1, kGround);
  glUniform1i(u_.texture, 0);
  glUniform1i(u_.shadowMap, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, haveShadows_ ? shadowMap_ : noShadow_);
  // Back to unit 0, where drawPieces and drawLoose bind their textures; left on unit 1, they would
  // replace the shadow map.
  glActiveTexture(GL_TEXTURE0);

  // The merged meshes are in world space and their colours are in their vertices.
  const Frustum frustum(*scene.viewProjection);
  // The occluders must all be in the buffer before the first call to shows. Those outside the view
  // are left out, as they cannot cover anything in it.
  occlusion_.begin(*scene.viewProjection, scene.eye,
                   static_cast<float>(width) / static_cast<float>(height));
  for (const Occluder& o : batches_.occluders())
    if (frustum.canSee(o.bounds)) occlusion_.addBox(o.model);
  const auto shows = [&](const Bounds& b) { return frustum.canSee(b) && !occlusion_.hides(b); };
  // The pointers lead into merged_, which changes only in uploadMerged, so they hold for the rest
  // of the draw.
  std::vector<std::pair<float, const Merged*>> visible;
  for (const Merged& m : merged_)
    if (shows(m.bounds)) visible.emplace_back(distanceTo(m.bounds, scene.eye), &m);
  std::sort(visible.begin(), visible.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // Identity matrices and a white colour, since a loose mesh of the previous frame may have left
  // others in the program.
  setMatrix(u_.model, Mat4{});
  const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, identity);
  glUniform4f(u_.color, 1, 1, 1, 1);
  glUniform1f(u_.alpha, 1);
  glUniform2f(u_.uvOffset, 0, 0);
  glUniform1f(u_.textureScale, 0);
  triangles_ = 0;
  for (const auto& [distance, m] : visible)
    drawPieces(*m, shows);

  std::vector<const MeshDraw*> seeThrough;
  for (const MeshDraw* d : batches_.loose()) {
    // Loose meshes have no stored world bounds; the box comes from the mesh's half extent put
    // through its model matrix.
    if (!shows(transformedBounds(d->model, MeshLibrary::halfExtent(d->mesh)))) continue;
    if (d->color.a < 1)
      seeThrough.push_back(d);
    else
      drawLoose(*d);
  }
  // See-through meshes over the rest, without hiding one another.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through meshes are still tested against the opaque depth but write none. They are blended
  // in the order the batches list them, not sorted by distance.
  glDepthMask(GL_FALSE);
  for (const MeshDraw* d : seeThrough)
    drawLoose(*d);
  // Must be on again before the next frame, whose depth clear would otherwise do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Tests each piece, as part of a visible mesh may still be out of view or hidden. Visible pieces
// that follow on in the index buffer become one run: 36 indices from 0 and 36 from 36 are drawn as
// 72, counted as 24 triangles.
template <typename Shows>
void GlSceneRenderer::drawPieces(const Merged& m, const Shows& shows) {
  runs_.clear();
  for (const MergedPiece& piece : m.pieces) {
    if (!shows(piece.bounds)) continue;
    runs_.add(piece.firstIndex, piece.indexCount);
    triangles_ += piece.indexCount / 3;
  }
  // The mesh's whole box can pass the test while none of its pieces does.
  if (runs_.counts.empty()) return;
  glBindTexture(GL_TEXTURE_2D, textures_.get(m.texture));
  m.mesh.drawRuns(runs_);
}

void GlSceneRenderer::drawLoose(const MeshDraw& draw) {
  const Mat4& m = draw.model;
  setMatrix(u_.model, m);
  glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normalMatrix(m).data());
  glUniform4f(u_.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
  glUniform1f(u_.alpha, draw.color.a);
  glUniform2f(u_.uvOffset, draw.textureOffset.x, draw.textureOffset.y);
  // The lengths of the first three columns are the scale along the model's axes: a column (0, 2,
  // 0) gives 2, however the mesh is turned.
  const Vec3 x = m.column(0), y = m.column(1), z = m.column(2);
  glUniform3f(u_.scale, x.length(), y.length(), z.length());
  glUniform1f(u_.textureScale, draw.textureScale);
  // A mirroring matrix turns the triangles' winding round.
  glFrontFace(dot(cross(x, y), z) < 0 ? GL_CCW : GL_CW);
  glBindTexture(GL_TEXTURE_2D, textures_.get(draw.texture));
  const GlMesh& mesh = meshOf(draw.mesh, draw.pose);
  mesh.draw();
  triangles_ += mesh.triangles();
  // The merged meshes and the shadow map rely on clockwise fronts, so the setting does not outlast
  // this mesh.
  glFrontFace(GL_CW);
}

}  // namespace cradle
