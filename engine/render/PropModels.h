#pragma once
// The renderer's own models, chosen by the mesh name a scene gives, so a scene stays data
// and still shows a crib rather than a box. Every model fills the unit size of the shape it
// stands in for: the baby that of a capsule (1 x 2 x 1, head up), every other model that of
// a box (1 x 1 x 1), so a scene swaps "box" for "crib" and keeps its position and scale.
// Models face +Z (an appliance's door, the baby's face) with +Y up.
//
// A model's parts carry their own colours; the parts meant to be tinted (the baby's
// clothes, a toy's body) take the MeshRenderer's colour over theirs. The vertex colour's
// alpha says how much of the tint a vertex takes.
//
// The baby has a pose per mood, picked from her animator's state or clip name.

#include <string_view>

#include "engine/render/PrimitiveMeshes.h"

namespace cradle {

enum class Pose { Calm, Laugh, Clap };
inline constexpr int kPoseCount = 3;

// The pose an animator state or clip name shows; Calm for any other name.
Pose poseOf(std::string_view stateOrClip);
// Whether a mesh looks different per pose (only the baby does).
bool hasPoses(PrimitiveMesh mesh);

// Any mesh: a plain shape as makePrimitiveMesh makes it, a model in the given pose.
MeshData makeMesh(PrimitiveMesh mesh, Pose pose = Pose::Calm);

}  // namespace cradle
