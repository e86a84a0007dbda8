#pragma once
// What an image shows: a texture named in a scene file, or one handed over at run time by
// its handle (pictures loaded from an address or a local file).

#include <string>

namespace cradle {

struct Sprite {
  std::string name;       // a texture of the game's assets; empty when given by handle
  long long texture = 0;  // a run-time texture handle; 0 = none

  bool empty() const { return name.empty() && texture == 0; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace cradle
