/*
 * Registers the links as a named field, so scene data can fill them.
 */
#include "game/autopilot/Waypoint.h"

namespace cradle {

const ComponentType& Waypoint::staticType() {
  static const ComponentType type =
      describe<Waypoint>("Waypoint").field("links", &Waypoint::links_).build();
  return type;
}

}  // namespace cradle
