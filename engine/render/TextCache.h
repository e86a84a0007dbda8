#pragma once
// Rendered texts kept between frames, so a text is rasterised once and not every frame.
// An entry is one text at one pixel size wrapped at one width and aligned one way; its colour is
// applied when it is drawn, so recolouring costs nothing. Entries unused for `keepFrames` frames
// are released (a clock shows a new text every second; the old ones must not pile up).

#include <compare>
#include <functional>
#include <map>
#include <string>

namespace cradle {

struct TextKey {
  std::string text;
  int pixelSize = 0;
  int wrapWidth = 0;  // pixels; 0 = one line
  int lineAlign = 0;  // wrapped lines: 0 left, 1 centred, 2 right
  auto operator<=>(const TextKey&) const = default;
};

struct TextImage {
  unsigned texture = 0;  // the renderer's handle
  int width = 0, height = 0;
};

class TextCache {
 public:
  using Release = std::function<void(const TextImage&)>;

  explicit TextCache(Release release, long long keepFrames = 120)
      : release_(std::move(release)), keepFrames_(keepFrames) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The entry, marked as used this frame; nullptr when there is none.
  const TextImage* find(const TextKey& key);
  // Replaces (and releases) an entry under the same key.
  const TextImage& insert(TextKey key, TextImage image);
  // Ends a frame: releases what has gone unused for longer than keepFrames.
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TextImage image;
    long long lastUsed;
  };

  Release release_;
  long long keepFrames_;
  long long frame_ = 0;
  std::map<TextKey, Entry, std::less<>> entries_;
};

}  // namespace cradle
