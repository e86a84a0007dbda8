#pragma once
// A node of the house's walking graph: the autopilot walks from a waypoint to any of its
// `links` in a straight line, so each link is a path with no wall in between.

#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class Waypoint final : public Script<Waypoint> {
 public:
  static const ComponentType& staticType();

  const std::vector<ObjectRef>& links() const { return links_; }

 private:
  std::vector<ObjectRef> links_;
};

}  // namespace cradle
