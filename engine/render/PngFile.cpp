/*
 * Checks that a frame's pixels match its size, then writes them as a PNG, reporting failure as
 * text.
 */
#include "engine/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace cradle {

std::string writePng(const std::string& path, const FramePixels& frame) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.rgba.size() != static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4)
    return "screenshot '" + path + "': no frame was drawn";
  // Four channels per pixel, with rows packed tightly at width * 4 bytes.
  if (!stbi_write_png(path.c_str(), frame.width, frame.height, 4, frame.rgba.data(),
                      frame.width * 4))
    return "screenshot '" + path + "': cannot write the file";
  return {};
}

}  // namespace cradle
