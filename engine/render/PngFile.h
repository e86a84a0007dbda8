#pragma once
// Writes a drawn frame as a PNG file (screenshots).

#include <string>

#include "engine/render/Renderer.h"

namespace cradle {

// Returns an error naming the file, empty on success.
std::string writePng(const std::string& path, const FramePixels& frame);

}  // namespace cradle
