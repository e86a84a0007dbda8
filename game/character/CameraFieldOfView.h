#pragma once
// Changes a camera's field of view at run time. The camera exposes it only as a scene field,
// so this goes through the camera's registration table, as a scene file would.

namespace cradle {

class Camera;

void setFieldOfView(Camera& camera, float degrees);

}  // namespace cradle
