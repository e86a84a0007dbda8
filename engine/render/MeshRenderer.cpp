/*
 * Describes the component to the engine by pairing each field's name with its member. The
 * description is built on the first call, and later calls return the same object.
 */
#include "engine/render/MeshRenderer.h"

namespace cradle {

const ComponentType& MeshRenderer::staticType() {
  // A renamed or added member must be matched here, since the names are plain strings.
  static const ComponentType type = describe<MeshRenderer>("MeshRenderer")
                                        .field("mesh", &MeshRenderer::mesh_)
                                        .field("color", &MeshRenderer::color_)
                                        .field("texture", &MeshRenderer::texture_)
                                        .field("textureOffset", &MeshRenderer::textureOffset_)
                                        .field("textureScale", &MeshRenderer::textureScale_)
                                        .field("castShadows", &MeshRenderer::castShadows_)
                                        .build();
  return type;
}

}  // namespace cradle
