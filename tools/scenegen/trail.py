"""Footprint trails: a `footIndicator` with one group of footprints per segment; segment k
is a walking route (house-local points) that leads to the level's task point k."""

import math

from scenegen.core import block, obj, r

FOOT_STRIDE = 0.5
FOOT_SPREAD = 0.12  # either side of the walking line
FOOT_CLEAR = 0.5  # no footprint this close to either end of a segment
SEGMENT_FIELDS = ["footInArray", "footOutArray", "foot3", "foot4", "foot5", "foot6", "foot7"]


def footprints(route, first):
    """Footprints along a route of house-local (x, z) points, numbered from `first`."""
    prints, n = [], first
    for (x0, z0), (x1, z1) in zip(route, route[1:]):
        length = math.hypot(x1 - x0, z1 - z0)
        dx, dz = (x1 - x0) / length, (z1 - z0) / length
        yaw = math.degrees(math.atan2(dx, dz))
        steps = int((length - 2 * FOOT_CLEAR) / FOOT_STRIDE) + 1
        for i in range(steps):
            t = FOOT_CLEAR + i * FOOT_STRIDE
            side = FOOT_SPREAD if n % 2 else -FOOT_SPREAD
            pos = (x0 + dx * t + dz * side, 0.006, z0 + dz * t - dx * side)
            prints.append(block(f"Foot{n}", pos, (0.1, 0.01, 0.22), [0.35, 0.3, 0.8],
                                solid=False) | {"rotation": [0, r(yaw), 0]})
            n += 1
    return prints


def foot_trail(segments, shown=1):
    """A footIndicator trail: segment k is a route (house-local points) that leads to task
    point k. The first `shown` segments are visible at load, for the levels that leave the
    trail to the scene."""
    groups, refs, n = [], {}, 1
    for k, route in enumerate(segments):
        prints = footprints(route, n)
        n += len(prints)
        if k >= shown:
            prints = [p | {"active": False} for p in prints]
        name = f"Segment{k + 1}"
        groups.append(obj(name, children=prints))
        refs[SEGMENT_FIELDS[k]] = [f"./{name}/{p['name']}" for p in prints]
    return obj("FootTrail", components=[{"type": "footIndicator"} | refs], children=groups)

