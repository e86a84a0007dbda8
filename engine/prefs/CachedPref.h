#pragma once
// An int preference that a script reads every frame: the store is searched again only after
// one of its values changed, so a quiet frame costs one comparison.

#include <cstdint>
#include <string_view>

#include "engine/prefs/PrefStore.h"

namespace cradle {

class CachedPrefInt {
 public:
  // `key` must outlive the cache (a key constant).
  explicit CachedPrefInt(std::string_view key, int fallback = 0) : key_(key), fallback_(fallback) {}

  int get(const PrefStore& store) {
    if (&store != store_ || store.changeCount() != seen_) {
      value_ = store.getInt(key_, fallback_);
      store_ = &store;
      seen_ = store.changeCount();
    }
    return value_;
  }

 private:
  std::string_view key_;
  int fallback_;
  const PrefStore* store_ = nullptr;
  std::uint64_t seen_ = 0;
  int value_ = 0;
};

}  // namespace cradle
