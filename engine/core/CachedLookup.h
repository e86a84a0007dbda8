#pragma once
// The answer of a lookup over the scene tree, kept while World::treeVersion() stays the
// same, so that a script asking every frame walks the tree only after something changed.

#include <cstdint>

#include "engine/core/World.h"

namespace cradle {

template <class T>
class CachedLookup {
 public:
  // `find` walks the tree and returns the answer (nullptr for none); it must not change it.
  template <class Find>
  T* get(const World& world, Find&& find) {
    if (version_ != world.treeVersion()) {
      found_ = find();
      version_ = world.treeVersion();
    }
    return found_;
  }

 private:
  std::uint64_t version_ = 0;  // never a tree's version
  T* found_ = nullptr;
};

}  // namespace cradle
