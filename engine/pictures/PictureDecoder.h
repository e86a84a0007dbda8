#pragma once
// Encoded picture bytes (PNG, JPEG, BMP, GIF, TGA, ...) to an RGBA8 texture. Internal to the
// picture service; safe to call from any thread.

#include <string>
#include <vector>

#include "engine/pictures/PictureResult.h"

namespace cradle {

// Returns a result with the texture, or with NotAnImage / TooLarge and the reason.
PictureResult decodePicture(const std::vector<unsigned char>& bytes, std::string name,
                            const PictureLimits& limits);

}  // namespace cradle
