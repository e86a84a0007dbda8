#pragma once
// GLSL of the scene. Lighting is worked out per vertex (faces are flat, so this is exact
// for the house's boxes and cheap in software); the fragment stage only samples the
// texture and the shadow map. The ambient term is a hemisphere: warm from above, darker
// from the floor.

namespace cradle::shaders {

inline constexpr const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec2 uUvOffset;
uniform vec3 uScale;
uniform float uTextureScale;
uniform mat4 uShadowMatrix;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
out vec2 vUv;
out vec3 vShadow;
out vec3 vShaded;  // the colour in shadow
out vec3 vLit;     // what the main light adds where it reaches
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec2 uv = aUv;
  if (uTextureScale > 0.0) {
    vec3 m = aPosition * uScale;
    vec3 a = abs(aNormal);
    uv = (a.y >= a.x && a.y >= a.z) ? m.xz : (a.x >= a.z ? m.zy : m.xy);
    uv /= uTextureScale;
  }
  uv += uUvOffset;
  // Pictures are stored from the top row; v runs up from the bottom.
  vUv = vec2(uv.x, 1.0 - uv.y);
  vec3 base = aColor.rgb * mix(vec3(1.0), uColor.rgb, aColor.a);
  vec3 direct = uLightColor * max(dot(n, -uLightDirection), 0.0);
  // A quarter of the main light reaches into shadows, so they stay soft.
  vShaded = base * (mix(uGround, uSky, n.y * 0.5 + 0.5) + 0.25 * direct);
  vLit = base * 0.75 * direct;
  // Pushed off the surface a little so a face does not shadow itself.
  vShadow = (uShadowMatrix * vec4(world.xyz + n * 0.04, 1.0)).xyz;
}
)";

inline constexpr const char* kSceneFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vShadow;
in vec3 vShaded;
in vec3 vLit;
uniform float uAlpha;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
out vec4 outColor;
void main() {
  float lit = texture(uShadowMap, vShadow);
  vec3 c = texture(uTexture, vUv).rgb * (vShaded + vLit * lit);
  outColor = vec4(c, uAlpha);
}
)";

inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightMatrix;
void main() { gl_Position = uLightMatrix * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace cradle::shaders
