/*
 * Keeps images by key, stamps them with the current frame when found or inserted, and hands them
 * to release_ when they are replaced, expire or the cache ends.
 */
#include "engine/render/TextCache.h"

namespace cradle {

TextCache::~TextCache() {
  for (const auto& [key, entry] : entries_)
    release_(entry.image);
}

const TextImage* TextCache::find(const TextKey& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second.image;
}

const TextImage& TextCache::insert(TextKey key, TextImage image) {
  auto [it, added] = entries_.try_emplace(std::move(key), Entry{image, frame_});
  if (!added) {
    release_(it->second.image);
    it->second = {image, frame_};
  }
  return it->second.image;
}

void TextCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& item) {
    // With keepFrames_ at 2, an image last used in frame 10 survives at 12 and is released at 13.
    if (frame_ - item.second.lastUsed <= keepFrames_) return false;
    release_(item.second.image);
    return true;
  });
}

}  // namespace cradle
