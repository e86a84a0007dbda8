#pragma once
// Draws a primitive mesh or one of the renderer's models at its object's transform, tinted
// by a colour and optionally textured. Data only: the windowed client draws it, the null
// renderer ignores it. The component's enabled flag decides whether it is drawn.
//
// "textureScale": metres of the object per repeat of its texture, laid flat on each face
// in the object's own axes (so a floor's planks keep their size whatever the floor's
// size); 0 (the default) stretches the texture once over each face.
// "castShadows": false leaves the object out of the main light's shadows (ceilings, walls
// and floors of an indoor scene lit from above).

#include <string>

#include "engine/core/Component.h"
#include "engine/render/RenderFields.h"

namespace cradle {

class MeshRenderer final : public Script<MeshRenderer> {
 public:
  static const ComponentType& staticType();

  PrimitiveMesh mesh() const { return mesh_; }
  void setMesh(PrimitiveMesh mesh) { mesh_ = mesh; }
  const Color& color() const { return color_; }
  void setColor(const Color& color) { color_ = color; }
  // The texture's name; empty draws the colour alone.
  const std::string& texture() const { return texture_; }
  void setTexture(std::string name) { texture_ = std::move(name); }
  // In texture widths and heights; scrolling textures move it every frame.
  TextureOffset textureOffset() const { return textureOffset_; }
  void setTextureOffset(float x, float y) { textureOffset_ = {x, y}; }
  float textureScale() const { return textureScale_; }
  bool castsShadows() const { return castShadows_; }

 private:
  PrimitiveMesh mesh_ = PrimitiveMesh::Box;
  Color color_;
  std::string texture_;
  TextureOffset textureOffset_;
  float textureScale_ = 0;
  bool castShadows_ = true;
};

}  // namespace cradle
