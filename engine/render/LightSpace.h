#pragma once
// The view of a directional light for its shadow map: an orthographic box along the light
// that just holds the shadow casters.

#include "engine/render/Frustum.h"
#include "engine/render/Mat4.h"

namespace cradle {

// World to the light's clip space: every point of `casters` lands in -1..1 on all three
// axes, depth growing along `direction` (unit length).
Mat4 lightViewProjection(Vec3 direction, const Bounds& casters);

// Clip space -1..1 to the shadow map's texture coordinates and depth, 0..1.
Mat4 clipToTexture();

}  // namespace cradle
