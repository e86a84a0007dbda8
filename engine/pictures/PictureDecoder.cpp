/*
 * Turns encoded image bytes in memory into an RGBA8 texture through stb_image, whose
 * implementation is compiled here. The checks run from cheap to costly: data length, then the
 * dimensions in the header, then the full decode. Each step that fails returns a result with a
 * reason and no texture.
 */
#include "engine/pictures/PictureDecoder.h"

#include <climits>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO  // pictures arrive as bytes; files are read by the service
#include <stb/stb_image.h>

namespace cradle {

namespace {

PictureResult failed(PictureFailure failure, std::string reason) {
  PictureResult out;
  out.failure = failure;
  out.reason = std::move(reason);
  return out;
}

}  // namespace

PictureResult decodePicture(const std::vector<unsigned char>& bytes, std::string name,
                            const PictureLimits& limits) {
  if (bytes.empty()) return failed(PictureFailure::NotAnImage, "not a picture: no data");
  // stb_image takes the length as an int, so larger data has to be turned away before the cast
  // below.
  if (bytes.size() > INT_MAX)
    return failed(PictureFailure::TooLarge, "picture data exceeds what the decoder reads");
  const int length = static_cast<int>(bytes.size());

  // The header is checked first so that a small file claiming a huge size is refused
  // before anything is allocated for it.
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
    return failed(PictureFailure::NotAnImage,
                  std::string("not a picture: ") + stbi_failure_reason());
  if (width > limits.maxDimension || height > limits.maxDimension)
    return failed(PictureFailure::TooLarge,
                  "picture of " + std::to_string(width) + "x" + std::to_string(height) +
                      " pixels exceeds the limit of " + std::to_string(limits.maxDimension));

  // The final 4 asks for four channels whatever the file holds, while channels receives the file's
  // own count. The smart pointer frees stb's buffer on every way out.
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), stbi_image_free);
  if (!pixels)
    return failed(PictureFailure::NotAnImage,
                  std::string("cannot decode picture: ") + stbi_failure_reason());

  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = width;
  texture->height = height;
  // The cast makes the whole product a size_t; 8192 by 8192 pixels take 268435456 bytes, and a
  // raised limit could pass the int range.
  texture->pixels.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4);
  PictureResult out;
  out.texture = std::move(texture);
  return out;
}

}  // namespace cradle
