/*
 * Describes Light under four field names, each tied to a member; the description is built on the
 * first call and shared by later ones.
 */
#include "engine/render/Light.h"

namespace cradle {

const ComponentType& Light::staticType() {
  static const ComponentType type = describe<Light>("Light")
                                        .field("lightType", &Light::type_)
                                        .field("color", &Light::color_)
                                        .field("intensity", &Light::intensity_)
                                        .field("range", &Light::range_)
                                        .build();
  return type;
}

}  // namespace cradle
