#pragma once
// Pictures the renderer made once and keeps between frames, under a key that says what
// was made (a text, a rounded box's mask). Entries unused for `keepFrames` frames are
// released (a clock shows a new text every second; the old ones must not pile up).

#include <compare>
#include <functional>
#include <map>
#include <utility>

namespace cradle {

struct CachedPicture {
  unsigned texture = 0;  // the renderer's handle
  int width = 0, height = 0;
};

template <typename Key>
class PictureCache {
 public:
  using Release = std::function<void(const CachedPicture&)>;

  explicit PictureCache(Release release, long long keepFrames = 120)
      : release_(std::move(release)), keepFrames_(keepFrames) {}
  ~PictureCache() {
    for (const auto& [key, entry] : entries_)
      release_(entry.picture);
  }
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The entry, marked as used this frame; nullptr when there is none.
  const CachedPicture* find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.picture;
  }
  // Replaces (and releases) an entry under the same key.
  const CachedPicture& insert(Key key, CachedPicture picture) {
    auto [it, added] = entries_.try_emplace(std::move(key), Entry{picture, frame_});
    if (!added) {
      release_(it->second.picture);
      it->second = {picture, frame_};
    }
    return it->second.picture;
  }
  // Ends a frame: releases what has gone unused for longer than keepFrames.
  void endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
      if (frame_ - item.second.lastUsed <= keepFrames_) return false;
      release_(item.second.picture);
      return true;
    });
  }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    CachedPicture picture;
    long long lastUsed;
  };

  Release release_;
  long long keepFrames_;
  long long frame_ = 0;
  std::map<Key, Entry, std::less<>> entries_;
};

}  // namespace cradle
