#pragma once
// Marks an interface object as an image panel; it has no behaviour of its own.

#include "engine/core/Describe.h"

namespace cradle {

class ImagePanel final : public Script<ImagePanel> {
 public:
  static const ComponentType& staticType();
};

}  // namespace cradle
