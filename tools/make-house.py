#!/usr/bin/env python3
"""Writes assets/scenes/GamePlay 3.json: the house with its stations, the mother, the baby and
the cues over it, the level runtime, the in-level interface, the spawn markers, the content
root of every level (level 0 filled), the walking graph and the persistent ad objects.

House-local metres: x east, z north, y up, origin on the floor under the washing spot. The
roots House, Levels and Waypoints carry the house's world transform; the mother, the baby
and the spawn markers are top-level and written in world terms.

Run from anywhere: python3 tools/make-house.py
"""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "scenes" / "GamePlay 3.json"

HOUSE_POS = (83.86759, 1.758012, 27.75)  # the floor under the washing spot
HOUSE_YAW = -114.72
EYE = 0.7  # camera above the capsule's centre
HALF_HEIGHT = 0.8  # the capsule (height 1.6) is centred on the mother's origin
WALL_H, WALL_T = 2.8, 0.2
CEILING_Y, CEILING_T = 2.95, 0.3
LINTEL_BOTTOM = 2.1


def r(v):
    v = round(v, 6) + 0.0
    return int(v) if v.is_integer() else v


def world(x, y, z):
    a = math.radians(HOUSE_YAW)
    c, s = math.cos(a), math.sin(a)
    return [r(HOUSE_POS[0] + c * x + s * z), r(HOUSE_POS[1] + y), r(HOUSE_POS[2] - s * x + c * z)]


def yaw_towards(frm, to):
    return math.degrees(math.atan2(to[0] - frm[0], to[1] - frm[1]))


HOUSE_ROTATION = [0, HOUSE_YAW, 0]

# name: (x0, x1, z0, z1, wall colour)
ROOMS = {
    "Kitchen": (-6, 6, -6, 1.05, [0.95, 0.9, 0.75]),
    "Corridor": (-12, -6, -3.5, -1.5, [0.85, 0.85, 0.85]),
    "Nursery": (-24, -12, -9, 1.05, [0.75, 0.85, 1.0]),
    "Hall": (-12, 20, -10, -6, [0.9, 0.85, 0.8]),
    "LivingRoom": (-12, 2, -22, -10, [0.8, 0.95, 0.8]),
    "Bathroom": (2, 10, -18, -10, [0.7, 0.9, 0.95]),
    "Utility": (6, 14, -6, 1.05, [0.85, 0.8, 0.9]),
    "Playroom": (10, 20, -18, -10, [1.0, 0.85, 0.7]),
}
# The rooms whose ceiling holds a finish point (above FIN, BSK, PMP, PNT, the crib).
CEILINGS = ["Nursery", "Hall", "LivingRoom", "Playroom"]

# (name, axis, line, gap start, gap end). Axis "x": the opening is in a wall at constant x,
# spanning z; axis "z": in a wall at constant z, spanning x. The kitchen-hall door sits at
# x 1.5..3.5 rather than round x 0, so the walk from the sink to the hall passes the dining
# table's six food triggers at more than 1 m.
DOORS = [
    ("KitchenCorridor", "x", -6, -3.5, -1.5),
    ("CorridorNursery", "x", -12, -3.5, -1.5),
    ("KitchenHall", "z", -6, 1.5, 3.5),
    ("KitchenUtility", "x", 6, -5, -3.5),
    ("NurseryHall", "x", -12, -8.5, -7),
    ("HallLiving", "z", -10, -4, -2),
    ("HallBath", "z", -10, 4, 5),
    ("HallPlayroom", "z", -10, 14, 15),
]

# (owner room, name, axis, line, from, to): wall lines; doorways cut them.
WALLS = [
    ("Kitchen", "WallNorth", "z", 1.05, -6, 6),
    ("Kitchen", "WallWest", "x", -6, -6, 1.05),
    ("Kitchen", "WallEast", "x", 6, -6, 1.05),
    ("Corridor", "WallNorth", "z", -1.5, -12, -6),
    ("Corridor", "WallSouth", "z", -3.5, -12, -6),
    ("Nursery", "WallNorth", "z", 1.05, -24, -12),
    ("Nursery", "WallWest", "x", -24, -9, 1.05),
    ("Nursery", "WallEast", "x", -12, -9, 1.05),
    ("Nursery", "WallSouth", "z", -9, -24, -12),
    ("Hall", "WallNorth", "z", -6, -12, 20),
    ("Hall", "WallSouth", "z", -10, -12, 20),
    ("Hall", "WallWest", "x", -12, -10, -9),
    ("Hall", "WallEast", "x", 20, -10, -6),
    ("LivingRoom", "WallWest", "x", -12, -22, -10),
    ("LivingRoom", "WallSouth", "z", -22, -12, 2),
    ("LivingRoom", "WallEast", "x", 2, -22, -10),
    ("Bathroom", "WallSouth", "z", -18, 2, 10),
    ("Bathroom", "WallEast", "x", 10, -18, -10),
    ("Utility", "WallNorth", "z", 1.05, 6, 14),
    ("Utility", "WallEast", "x", 14, -6, 1.05),
    ("Playroom", "WallSouth", "z", -18, 10, 20),
    ("Playroom", "WallEast", "x", 20, -18, -10),
]


def obj(name, pos=None, prefab=None, **keys):
    o = {"prefab": prefab} if prefab else {}
    o["name"] = name
    if pos is not None:
        o["position"] = [r(v) for v in pos]
    o.update(keys)
    return o


def colour(c):
    return [{"type": "MeshRenderer", "color": [r(v) for v in c]}]


def block(name, centre, size, c, solid=True):
    return obj(name, centre, prefab="Block" if solid else "Visual",
               scale=[r(v) for v in size], components=colour(c))


def box_from(name, x0, x1, y0, y1, z0, z1, c, solid=True):
    return block(name, ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2),
                 (x1 - x0, y1 - y0, z1 - z0), c, solid)


def trigger(size, centre=(0, 0, 0)):
    t = {"type": "BoxCollider", "isTrigger": True, "size": [r(v) for v in size]}
    if any(centre):
        t["center"] = [r(v) for v in centre]
    return t


def at(parent_pos, point, y=0.0):
    """A child's local position for a house-local point (x, z) under a parent at parent_pos."""
    return (point[0] - parent_pos[0], y - parent_pos[1], point[1] - parent_pos[2])


def furniture(name, pos, parts, points=(), tag=None, components=None):
    """An empty parent on the floor; parts and points are given in house-local terms."""
    o = obj(name, pos)
    if tag:
        o["tag"] = tag
    if components:
        o["components"] = components
    children = []
    for part_name, x0, x1, y0, y1, z0, z1, c, *solid in parts:
        part = box_from(part_name, x0 - pos[0], x1 - pos[0], y0, y1, z0 - pos[2],
                        z1 - pos[2], c, solid[0] if solid else True)
        children.append(part)
    for point_name, point in points:
        children.append(obj(point_name, at(pos, point)))
    if children:
        o["children"] = children
    return o


def wall_pieces(axis, line, a, b):
    gaps = sorted((g0, g1) for _, ax, ln, g0, g1 in DOORS if ax == axis and ln == line
                  and a < g0 < b)
    pieces, start = [], a - WALL_T / 2
    for g0, g1 in gaps:
        pieces.append((start, g0))
        start = g1
    pieces.append((start, b + WALL_T / 2))
    return [(p0, p1) for p0, p1 in pieces if p1 - p0 > 1e-6]


def walls_of(room):
    c = ROOMS[room][4]
    out = []
    for owner, name, axis, line, a, b in WALLS:
        if owner != room:
            continue
        pieces = wall_pieces(axis, line, a, b)
        for i, (p0, p1) in enumerate(pieces):
            n = name if len(pieces) == 1 else f"{name}{i + 1}"
            mid, length = (p0 + p1) / 2, p1 - p0
            if axis == "z":
                pos, scale = (mid, WALL_H / 2, line), (length, WALL_H, WALL_T)
            else:
                pos, scale = (line, WALL_H / 2, mid), (WALL_T, WALL_H, length)
            out.append(obj(n, pos, prefab="WallSegment", scale=[r(v) for v in scale],
                           components=colour(c) + CATCHES))
    return out


def floor_and_ceiling(room):
    x0, x1, z0, z1, c = ROOMS[room]
    floor = box_from("Floor", x0, x1, -0.2, 0, z0, z1, [v * 0.7 for v in c])
    floor["prefab"] = "FloorSlab"
    floor["components"] += CATCHES
    out = [floor]
    if room in CEILINGS:
        out.append(box_from("Ceiling", x0, x1, CEILING_Y - CEILING_T / 2,
                            CEILING_Y + CEILING_T / 2, z0, z1, [0.95, 0.95, 0.95]))
    return out


WOOD, WHITE, METAL = [0.6, 0.45, 0.3], [0.95, 0.95, 0.95], [0.7, 0.72, 0.75]
# A thrown diaper that misses the basket lands on a floor or a wall (or a doorway's lintel, or
# the basket's own sides) and goes back to the mother's hand from there.
CATCHES = [{"type": "trashScript"}]


def catching(o):
    o["components"] = o.get("components", []) + CATCHES
    return o

# The dining table: foods in a row on its north side, cups on its south side, each trigger
# clear of its neighbours and at least 1 m off the routes through the kitchen.
TABLE_POS = (-1.7, 0, -4.125)
TABLE_SIZE = (5.2, 1.25)
FOOD_X = [-4.0 + 0.92 * i for i in range(6)]
FOOD_Z = -3.7
COFFEE_X = [-4.0 + 0.82 * i for i in range(6)]
COFFEE_Z = -4.6
TABLE_TOP = 0.76


def pickup_marker():
    """The floating marker over a food item or a cup that can be taken."""
    return block("Marker", (0, 0.35, 0), (0.1, 0.02, 0.1), [1.0, 0.85, 0.1], solid=False)


def dining_table():
    hx, hz = TABLE_SIZE[0] / 2 - 0.1, TABLE_SIZE[1] / 2 - 0.1
    overrides = {"Top": {"scale": [TABLE_SIZE[0], 0.06, TABLE_SIZE[1]]}}
    for i, (sx, sz) in enumerate([(1, 1), (-1, 1), (1, -1), (-1, -1)]):
        overrides[f"Leg{i + 1}"] = {"position": [r(sx * hx), 0.35, r(sz * hz)]}
    children = []
    for i, x in enumerate(FOOD_X):
        children.append(obj(f"Food{i + 1}", at(TABLE_POS, (x, FOOD_Z), TABLE_TOP),
                            prefab="FoodItem", children=[pickup_marker()], components=[{
                                "type": "FoodAction", "food": ".", "pickup": "./Marker",
                                "player": "Mother",
                                "handButton": f"Canvas/HandButtons/Food{i + 1}"}]))
    for i, x in enumerate(COFFEE_X):
        children.append(obj(f"Coffee{i + 1}", at(TABLE_POS, (x, COFFEE_Z), TABLE_TOP),
                            prefab="CoffeeCup", children=[pickup_marker()], components=[{
                                "type": "coffee", "coffee1": ".", "pickup": "./Marker",
                                "player": "Mother",
                                "handButton": f"Canvas/HandButtons/Coffee{i + 1}"}]))
    return obj("Table", TABLE_POS, prefab="Table", overrides=overrides, children=children)


def kitchen():
    sink = obj("Sink", (0, 0, 0), children=[
        block("Basin", (0, 0.86, 0.7), (0.6, 0.1, 0.4), METAL, solid=False),
        obj("Tap", (0, 0, 0.75), components=[
            trigger((1.6, 0.6, 0.8), (0, 1.05, -0.4)),
            {"type": "WaterTap", "body": "Mother", "player": "Mother",
             "cookingWaitPanel": WAIT_PANEL, "foodMakeBar": WAIT_BAR,
             "WaterSplash": "../WaterSplash"}]),
        block("WaterSplash", (0, 1.1, 0.7), (0.05, 0.3, 0.05), [0.6, 0.8, 1.0], solid=False)
        | {"active": False},
        obj("WashingSpot", (0, 0, 0)),
    ])
    dispenser_pos = (5, 0, 0.8)
    dispenser = furniture("MilkDispenser", dispenser_pos, [
        ("Body", 4.7, 5.3, 0.9, 1.7, 0.55, 0.95, [0.9, 0.9, 1.0]),
    ], [("StandingSpot", (5, -0.1))],
        components=[trigger((0.8, 0.6, 0.6), (0, 1.05, -0.45)),
                    {"type": "MilkDispanser", "body": "Mother", "player": "Mother",
                     "cookingWaitPanel": WAIT_PANEL, "foodMakeBar": WAIT_BAR,
                     "milkparticles": "./MilkStream", "openfeder": "./OpenFeeder"}])
    dispenser["children"] += [
        block("MilkStream", (0, 1.2, -0.1), (0.03, 0.3, 0.03), WHITE, solid=False)
        | {"active": False},
        block("OpenFeeder", (0, 1.0, -0.1), (0.08, 0.2, 0.08), [0.9, 0.9, 0.6], solid=False)
        | {"active": False},
    ]
    fridge = furniture("Fridge", (-5.4, 0, 0.4), [
        ("Body", -5.85, -4.95, 0, 1.9, -0.05, 0.9, WHITE),
    ], [("Point", (-4.8, -0.9))])
    counter = box_from("Counter", -4.9, 5.9, 0, 0.9, 0.45, 0.95, [0.7, 0.6, 0.5])
    return [counter, sink, dispenser, fridge, dining_table()]


def nursery():
    crib = furniture("Crib", (-20, 0, -3.5), [
        ("Body", -20.65, -19.35, 0, 0.9, -4.0, -3.0, [1.0, 0.95, 0.85]),
    ], [("SideA", (-18.6, -3.5)), ("SideB", (-20.5, -5.2))])
    feeder = obj("FeederTable", (-12.55, 0, -0.3), prefab="Table",
                 children=[obj("Point", at((-12.55, 0, -0.3), (-13.5, -1.0)))])
    pacifier = obj("PacifierTable", (-15.3, 0, -6.5), prefab="Table",
                   overrides={"Top": {"scale": [0.6, 0.06, 0.6]},
                              "Leg1": {"position": [0.25, 0.35, 0.25]},
                              "Leg2": {"position": [-0.25, 0.35, 0.25]},
                              "Leg3": {"position": [0.25, 0.35, -0.25]},
                              "Leg4": {"position": [-0.25, 0.35, -0.25]}},
                   children=[obj("Point", at((-15.3, 0, -6.5), (-16.5, -6.5)))])
    return [
        crib, feeder, pacifier,
        furniture("DiaperBin", (-23.4, 0, -8.4), [
            ("Body", -23.7, -23.1, 0, 0.7, -8.7, -8.1, [0.5, 0.6, 0.5])],
            [("Point", (-22.6, -7.7))]),
        furniture("PowderShelf", (-22.5, 0, 0.65), [
            ("Body", -23.1, -21.9, 0, 1.2, 0.4, 0.9, WOOD)], [("Point", (-22.5, -0.3))]),
        furniture("DiaperShelf", (-18.0, 0, 0.65), [
            ("Body", -18.5, -17.5, 0, 1.0, 0.4, 0.9, WOOD)], [("Point", (-18.0, -0.3))]),
        furniture("ToyShelf", (-17.0, 0, -8.6), [
            ("Body", -17.8, -16.2, 0, 1.2, -8.8, -8.4, [0.9, 0.7, 0.9])],
            [("Point", (-17.0, -7.7))]),
    ]


def hall():
    return [furniture("Bench", (0, 0, -9.5), [
        ("Body", -0.8, 0.8, 0, 0.5, -9.8, -9.2, WOOD)], [("Point", (0, -8))])]


def baby_model(pos, lying=False):
    """A hidden baby at a carry spot: the placed object of the point that sets her down."""
    return obj("BabyModel", pos, prefab="Visual", active=False,
               rotation=[90, 0, 0] if lying else [0, 0, 0], scale=[0.25, 0.3, 0.25],
               components=[{"type": "MeshRenderer", "mesh": "capsule",
                            "color": [1.0, 0.85, 0.75]}])


# The pamper field of levels 13 and 17: ten pampers for the vacuum's nozzle, two rows of five
# clear of the room's triggers; the field is the vacuum point's placed object.
PAMPER_FIELD = (-4, 0, -16.75)
PAMPER_X = [-7, -5.5, -4, -2.5, -1]
PAMPER_Z = [-18.5, -15]


def pamper_field():
    pampers = []
    for row, z in enumerate(PAMPER_Z):
        for i, x in enumerate(PAMPER_X):
            pampers.append(obj(f"Pamper{row * len(PAMPER_X) + i + 1}", at(PAMPER_FIELD, (x, z)),
                               tag="Pamper", components=[trigger((0.3, 0.2, 0.3), (0, 0.1, 0))],
                               children=[block("Pad", (0, 0.03, 0), (0.25, 0.06, 0.2),
                                               [1, 1, 0.95], solid=False)]))
    return obj("PamperField", PAMPER_FIELD, active=False, children=pampers)


# The wall painting: the canvas carries the painting script, its own look and the brush's
# trigger volume, a 0.6 m deep box in front of it (in the canvas's scaled frame).
CANVAS_POS = (1.6, 0, -16)
CANVAS_AT = (0.27, 1.6, 0)
CANVAS_SIZE = (0.04, 1.0, 1.4)
BRUSH_VOLUME_CENTRE = (0, 1.5, 0)
BRUSH_VOLUME = (0.6, 1.4, 1.4)
PAINTED = [0.85, 0.45, 0.35]


def painting():
    local_centre = [(c - a) / s for c, a, s in zip(BRUSH_VOLUME_CENTRE, CANVAS_AT, CANVAS_SIZE)]
    local_size = [v / s for v, s in zip(BRUSH_VOLUME, CANVAS_SIZE)]
    canvas = block("Canvas", CANVAS_AT, CANVAS_SIZE, WHITE, solid=False)
    canvas["components"] += [trigger(local_size, local_centre),
                             {"type": "painting", "materal": PAINTED}]
    return obj("Painting", CANVAS_POS, children=[canvas, obj("StandingSpot", (-0.6, 0, 0))])


def living_room():
    swing = furniture("Swing", (-7.8, 0, -13.2), [
        ("Seat", -8.3, -7.3, 0, 0.6, -13.6, -12.8, [0.9, 0.8, 0.6]),
        ("Frame", -8.35, -7.25, 0.6, 1.6, -13.25, -13.15, WOOD, False)],
        [("SideA", (-9, -12.5)), ("SideB", (-7, -11.4))])
    swing["children"].append(baby_model((0, 0.75, 0.1)))
    couch = furniture("Couch", (-11.35, 0, -18.2), [
        ("Seat", -11.8, -10.9, 0, 0.45, -19.0, -17.4, [0.5, 0.5, 0.8]),
        ("Back", -11.8, -11.55, 0.45, 0.9, -19.0, -17.4, [0.5, 0.5, 0.8])],
        [("SideA", (-10, -17)), ("SideB", (-10, -19.4))])
    couch["children"].append(baby_model((0.15, 0.6, 0), lying=True))
    return [
        swing,
        couch,
        obj("Caddy", (-3.5, 0, -21.6), children=[
            furniture("Bin", (-2.5, 0, 0), [
                ("Body", -2.8, -2.2, 0, 0.7, -0.25, 0.25, [0.5, 0.6, 0.5])],
                [("Point", (-2.5, 0.9))]),
            furniture("Powder", (0, 0, 0), [
                ("Body", -0.5, 0.5, 0, 1.0, -0.25, 0.25, WOOD)], [("Point", (0, 0.9))]),
            furniture("Diapers", (2.5, 0, 0), [
                ("Body", 2.0, 3.0, 0, 1.0, -0.25, 0.25, WOOD)], [("Point", (2.5, 0.9))]),
        ]),
        furniture("Vacuum", (1.3, 0, -12.5), [
            ("Body", 1.05, 1.55, 0, 0.8, -12.75, -12.25, [0.8, 0.2, 0.2])],
            [("Point", (0.5, -12.5))]),
        furniture("CraftShelf", (-1.0, 0, -10.35), [
            ("Body", -1.6, -0.4, 0, 1.2, -10.6, -10.1, WOOD)], [("Point", (-1.0, -11.4))]),
        pamper_field(),
        painting(),
    ]


def bathroom():
    tub = furniture("Tub", (6, 0, -17.45), [
        ("Body", 4.9, 7.1, 0, 0.55, -17.85, -17.05, WHITE)], [("Point", (6, -16))])
    tub["children"] += [block("Water", (0, 0.56, 0), (2.0, 0.02, 0.6), [0.6, 0.8, 1.0],
                              solid=False),
                        baby_model((0, 0.65, 0), lying=True)]
    toilet = furniture("Toilet", (8.8, 0, -10.7), [
        ("Bowl", 9.3, 9.85, 0, 0.45, -11.0, -10.4, WHITE)], tag="toilet",
        components=[trigger((0.8, 2, 0.8), (0, 1, 0)),
                    {"type": "toiletACtion", "cleanToilet": "./CleanLook",
                     "dirtyToilet": "./DirtyLook"}])
    toilet["children"] += [
        block("CleanLook", (0.775, 0.46, 0), (0.5, 0.02, 0.5), WHITE, solid=False),
        block("DirtyLook", (0.775, 0.46, 0), (0.5, 0.02, 0.5), [0.6, 0.5, 0.3], solid=False)
        | {"active": False},
    ]
    return [
        tub,
        furniture("Shelf", (9.6, 0, -15), [
            ("Body", 9.35, 9.85, 0, 1.4, -15.45, -14.55, WOOD)], [("Point", (8.5, -15))]),
        toilet,
    ]


def utility():
    return [
        furniture("LaundryBasket", (9, 0, -5.5), [
            ("Body", 8.65, 9.35, 0, 0.6, -5.75, -5.25, [0.9, 0.85, 0.6])],
            [("Point", (9, -4.5))]),
        furniture("WashingMachine", (12.5, 0, -5.5), [
            ("Body", 12.15, 12.85, 0, 0.9, -5.85, -5.15, WHITE),
            ("Drum", 12.3, 12.7, 0.3, 0.7, -5.16, -5.14, [0.3, 0.35, 0.45], False)],
            [("Point", (12.5, -4.5))],
            components=[{"type": "Animator", "controller": "WashingMachine",
                         "enabled": False}]),
    ]


def basket(side):
    o = furniture("Basket", (19, 0, -17), [
        ("Bottom", 18.7, 19.3, 0, 0.05, -17.3, -16.7, side),
        ("SideNorth", 18.7, 19.3, 0, 0.6, -16.75, -16.7, side),
        ("SideSouth", 18.7, 19.3, 0, 0.6, -17.3, -17.25, side),
        ("SideEast", 19.25, 19.3, 0, 0.6, -17.25, -16.75, side),
        ("SideWest", 18.7, 18.75, 0, 0.6, -17.25, -16.75, side)], tag="basket")
    for part in o["children"]:
        catching(part)
    # The mouth is an object of its own: a trigger beside the solid parts on one object would
    # share their static shape.
    o["children"] += [
        obj("Mouth", (0, 0.45, 0), tag="basket", components=[
            trigger((0.5, 0.3, 0.5)),
            {"type": "trashScript", "uiManage": "Canvas", "cylinder": "../HitEffect",
             "audio": "."},
            {"type": "AudioSource", "clip": "success", "playOnAwake": False}]),
        block("HitEffect", (0, 0.9, 0), (0.1, 0.6, 0.1), [1, 0.9, 0.3], solid=False)
        | {"active": False}]
    return o


def playroom():
    side = [0.6, 0.45, 0.3]
    return [
        # The basket's trigger fills its mouth; its sides catch a diaper that falls short.
        basket(side),
        obj("ThrowLine", (15, 0, -13.5), children=[
            block("Mark", (0, 0.005, 0), (2, 0.01, 0.08), [1, 1, 1], solid=False)]),
        obj("DiaperPile", (12.2, 0, -15.8), tag="level4",
            components=[trigger((1.2, 2, 1.2), (0, 1, 0))],
            children=[block("Pile", (0, 0.1, 0), (0.5, 0.2, 0.4), [1, 1, 0.9], solid=False)]),
    ]


# Doors with a leaf that swings open while the mother stands in the doorway (OpenD turns the
# hinge to -90 degrees and back to 180). The leaves are looks only, so a door never blocks a
# route; the sensor is an unrotated box through the doorway, clear of every other trigger.
# The doors marked "animated" also drive the Door animator (DoorOpen: "open" / "close").
ANIMATED_DOORS = {"HallBath", "KitchenUtility"}
DOOR_SENSOR_DEPTH = 2.4
DOOR_LEAF_T = 0.04


def door_leaf(width):
    """The hinge at the opening's +x edge, closed at 180 degrees: the leaf then spans it."""
    return obj("Hinge", (width / 2, 0, 0), rotation=[0, 180, 0], children=[
        block("Leaf", (width / 2, LINTEL_BOTTOM / 2, 0), (width, LINTEL_BOTTOM, DOOR_LEAF_T),
              [0.75, 0.6, 0.45], solid=False)])


def door_sensor(name, axis, line, mid, width, animated):
    across = (DOOR_SENSOR_DEPTH, 2, width) if axis == "x" else (width, 2, DOOR_SENSOR_DEPTH)
    pos = (line, 0, mid) if axis == "x" else (mid, 0, line)
    components = [trigger(across, (0, 1, 0)), {"type": "OpenD", "door": f"../{name}/Hinge"}]
    if animated:
        components += [{"type": "Animator", "controller": "Door"}, {"type": "DoorOpen"}]
    return obj(f"{name}Sensor", pos, components=components)


def doors():
    out = []
    for name, axis, line, g0, g1 in DOORS:
        mid, width = (g0 + g1) / 2, g1 - g0
        o = obj(name, (line, 0, mid) if axis == "x" else (mid, 0, line), prefab="Doorway",
                overrides={"Lintel": {"scale": [r(width), r(WALL_H - LINTEL_BOTTOM), WALL_T],
                                      "components": CATCHES}})
        if axis == "x":
            o["rotation"] = [0, 90, 0]
        o["children"] = [door_leaf(width)]
        out += [o, door_sensor(name, axis, line, mid, width, name in ANIMATED_DOORS)]
    return out


ROOM_CONTENT = {
    "Kitchen": kitchen, "Nursery": nursery, "Hall": hall, "LivingRoom": living_room,
    "Bathroom": bathroom, "Utility": utility, "Playroom": playroom,
}


def house():
    children = []
    for room in ROOMS:
        content = ROOM_CONTENT.get(room, lambda: [])()
        children.append(obj(room, children=floor_and_ceiling(room) + walls_of(room) + content))
    children.append(obj("Doors", children=doors()))
    return obj("House", world(0, 0, 0), rotation=HOUSE_ROTATION, children=children)


# Waypoints (house-local x, z) and links. Each link is a straight walk with no wall or
# furniture in between (N_east keeps the nursery-hall walk 1.5 m off the pacifier table);
# kitchen links keep 1 m off the food and coffee triggers except the ones that lead to them.
WAYPOINTS = {
    "K_sink": (0, -0.5), "K_dsp": (5, -0.3), "K_frg": (-4.8, -1.2), "K_centre": (2.5, -2.0),
    "K_food_w": (-3.1, -2.9), "K_food_e": (-0.3, -2.9),
    "K_coffee_w": (-3.2, -5.3), "K_coffee_e": (-0.7, -5.3),
    "K_corr": (-5.3, -2.5), "K_hall": (2.5, -5.3), "K_util": (5.3, -4.25),
    "C_kit": (-6.7, -2.5), "C_mid": (-9, -2.5), "C_nur": (-11.3, -2.5),
    "N_corr": (-12.7, -2.5), "N_fdr": (-13.5, -1.3), "N_centre": (-16.5, -3.8),
    "N_crib_a": (-18.3, -3.5), "N_crib_b": (-20.5, -5.6), "N_pow": (-22.5, -0.9),
    "N_stk": (-18.0, -0.9), "N_pac": (-16.5, -6.0), "N_toy": (-17.5, -7.3),
    "N_trh": (-22.2, -7.2), "N_hall": (-12.7, -7.75),
    "N_east": (-14.0, -4.6),
    "H_nur": (-11.3, -7.75), "H_west": (-8, -8), "H_living": (-3, -9.3), "H_fin": (0, -7.6),
    "H_kit": (2.5, -6.7), "H_bath": (4.5, -9.3), "H_east": (10, -8), "H_play": (14.5, -9.3),
    "L_hall": (-3, -10.7), "L_crs": (-1, -11.9), "L_vac": (0.3, -13.0),
    "L_swing_b": (-6.8, -11.2), "L_swing_a": (-9.2, -12.2), "L_couch_a": (-9.6, -16.6),
    "L_couch_b": (-9.6, -19.8), "L_centre": (-4.5, -16.2), "L_paint": (0.6, -16),
    "L_caddy_bin": (-6, -20.1), "L_caddy_powder": (-3.5, -20.1),
    "L_caddy_diapers": (-1, -20.1),
    "B_hall": (4.5, -10.7), "B_centre": (6, -13.5), "B_tub": (6, -15.6),
    "B_shelf": (8.3, -15), "B_toilet": (8.0, -11.4),
    "U_kit": (6.7, -4.25), "U_centre": (10, -2.5), "U_ldy": (9, -3.9), "U_mch": (12.5, -3.9),
    "P_hall": (14.5, -10.7), "P_centre": (15, -14), "P_dpl": (12.6, -15.4),
}
LINKS = [
    ("K_sink", "K_dsp"), ("K_sink", "K_frg"), ("K_sink", "K_centre"), ("K_dsp", "K_centre"),
    ("K_dsp", "K_util"), ("K_frg", "K_corr"), ("K_frg", "K_food_w"), ("K_food_w", "K_food_e"),
    ("K_food_e", "K_centre"), ("K_centre", "K_hall"), ("K_centre", "K_util"),
    ("K_hall", "K_coffee_e"), ("K_coffee_e", "K_coffee_w"),
    ("K_corr", "C_kit"), ("C_kit", "C_mid"), ("C_mid", "C_nur"), ("C_nur", "N_corr"),
    ("K_hall", "H_kit"), ("K_util", "U_kit"),
    ("N_corr", "N_fdr"), ("N_corr", "N_centre"), ("N_fdr", "N_stk"), ("N_centre", "N_stk"),
    ("N_centre", "N_crib_a"), ("N_stk", "N_crib_a"), ("N_stk", "N_pow"), ("N_pow", "N_crib_b"),
    ("N_crib_a", "N_crib_b"), ("N_crib_b", "N_centre"), ("N_crib_b", "N_trh"),
    ("N_centre", "N_pac"), ("N_pac", "N_toy"), ("N_toy", "N_trh"), ("N_centre", "N_east"),
    ("N_east", "N_hall"),
    ("N_hall", "H_nur"),
    ("H_nur", "H_west"), ("H_west", "H_living"), ("H_west", "H_fin"), ("H_living", "H_fin"),
    ("H_fin", "H_kit"), ("H_fin", "H_bath"), ("H_kit", "H_bath"), ("H_kit", "H_east"),
    ("H_bath", "H_east"), ("H_east", "H_play"),
    ("H_living", "L_hall"), ("L_hall", "L_crs"), ("L_hall", "L_swing_b"), ("L_hall", "L_centre"),
    ("L_crs", "L_vac"), ("L_swing_b", "L_swing_a"), ("L_swing_a", "L_couch_a"),
    ("L_couch_a", "L_couch_b"), ("L_couch_a", "L_centre"), ("L_centre", "L_paint"),
    ("L_centre", "L_vac"), ("L_couch_b", "L_caddy_bin"), ("L_caddy_bin", "L_caddy_powder"),
    ("L_caddy_powder", "L_caddy_diapers"), ("L_caddy_diapers", "L_paint"),
    ("L_centre", "L_caddy_powder"),
    ("H_bath", "B_hall"), ("B_hall", "B_centre"), ("B_centre", "B_tub"), ("B_centre", "B_shelf"),
    ("B_tub", "B_shelf"), ("B_centre", "B_toilet"),
    ("U_kit", "U_ldy"), ("U_ldy", "U_mch"), ("U_kit", "U_centre"), ("U_centre", "U_mch"),
    ("H_play", "P_hall"), ("P_hall", "P_centre"), ("P_centre", "P_dpl"),
]


def waypoints():
    index = {name: i for i, name in enumerate(WAYPOINTS)}
    neighbours = {name: [] for name in WAYPOINTS}
    for a, b in LINKS:
        neighbours[a].append(b)
        neighbours[b].append(a)
    children = []
    for name, (x, z) in WAYPOINTS.items():
        links = [f"../W{index[n]}" for n in sorted(neighbours[name], key=index.get)]
        children.append(obj(f"W{index[name]}", (x, 0, z),
                            components=[{"type": "Waypoint", "links": links}]))
    return obj("Waypoints", world(0, 0, 0), rotation=HOUSE_ROTATION, children=children)


# Level 0's spawn: 3 m from its first point (the feeder table), facing it at world yaw 270.
FEEDER_POINT = (-13.5, -1.0)
SPAWN0_LOCAL_YAW = 270 - (360 + HOUSE_YAW)
SPAWN0 = (FEEDER_POINT[0] - 3 * math.sin(math.radians(SPAWN0_LOCAL_YAW)),
          FEEDER_POINT[1] - 3 * math.cos(math.radians(SPAWN0_LOCAL_YAW)))

# Each level's first station and where its spawn stands (2-4 m from it, facing it).
FIRST_STATIONS = {
    "FDR": ((-13.5, -1.0), SPAWN0), "CRB.b": ((-20.5, -5.2), (-17.7, -5.4)),
    "PAC": ((-16.5, -6.5), (-16.5, -3.5)), "DPL": ((12.2, -15.8), (14.5, -13.8)),
    "TOY": ((-17.0, -7.7), (-17.0, -4.8)), "TUB": ((6, -16), (6, -13)),
    "VAC": ((0.5, -12.5), (-2.5, -12.5)), "THR": ((15, -13.5), (15, -11)),
}
LEVEL_FIRST = ["FDR", "CRB.b", "PAC", "PAC", "DPL", "CRB.b", "PAC", "TOY", "TOY", "PAC",
               "CRB.b", "CRB.b", "CRB.b", "TOY", "PAC", "TUB", "PAC", "VAC", "TOY", "TOY",
               "CRB.b", "CRB.b", "PAC", "CRB.b", "THR", "FDR"]
# Where each level ends: the finish point sits in the ceiling above it.
END_SPOTS = {"FIN": (0, -8), "BSK": (19, -17), "PMP": (-4, -16.75), "PNT": (1.0, -16),
             "CRB": (-20, -3.5)}
LEVEL_END = ["FIN"] * 26
for level, spot in {4: "BSK", 24: "BSK", 13: "PMP", 17: "PMP", 20: "PNT", 22: "CRB"}.items():
    LEVEL_END[level] = spot


def spawns():
    children = []
    for level, station in enumerate(LEVEL_FIRST):
        point, spot = FIRST_STATIONS[station]
        yaw = 270 if level in (0, 25) else r(HOUSE_YAW + yaw_towards(spot, point)) % 360
        children.append(obj(f"Mom{level}", world(spot[0], HALF_HEIGHT, spot[1]),
                            rotation=[0, r(yaw), 0]))
    for level, spot in enumerate(LEVEL_END):
        x, z = END_SPOTS[spot]
        children.append(obj(f"Finish{level}", world(x, CEILING_Y, z)))
    return obj("Spawns", children=children)


# Item slots (index: tag, collider); the rest are plain placeholders.
SLOT_COLLIDERS = {
    0: ("Feeder", {"type": "SphereCollider", "isTrigger": True, "radius": 0.1}),
    1: ("CleanFedder", {"type": "SphereCollider", "isTrigger": True, "radius": 0.1}),
    6: ("Pacifier", {"type": "SphereCollider", "isTrigger": True, "radius": 0.1}),
    12: ("brush", {"type": "SphereCollider", "isTrigger": True, "radius": 0.08,
                   "center": [0, 0, 0.15]}),
    19: ("diaper", {"type": "BoxCollider", "size": [0.15, 0.15, 0.15]}),
}
DIAPER_POSE = (0, 0.45, 0.55)  # chest height, just outside the capsule


def slots():
    out = []
    for i in range(23):
        s = obj(f"Slot{i}", prefab="ItemSlot")
        if i in SLOT_COLLIDERS:
            s["tag"], collider = SLOT_COLLIDERS[i]
            s["components"] = [collider]
        if i == 19:
            s["position"] = list(DIAPER_POSE)
        if i == 18:
            s["children"] = [obj("Nozzle", (0, -0.85, 0.15), children=[
                effect("Dust", (0, 0.1, 0), (0.3, 0.2, 0.3), [0.8, 0.75, 0.7])],
                components=[trigger((0.4, 0.3, 0.3)),
                            {"type": "pipe", "diaper": 20, "trash": 20,
                             "particles": "./Dust"}])]
        out.append(s)
    return out


LEVEL_COUNT = 26
WAIT_PANEL = "Canvas/CookingWaitPanel"
WAIT_BAR = "Canvas/CookingWaitPanel/FoodMakeBar"
PICK_SOUND = "pick"
LAUGH_SOUND = "success"


def effect(name, pos, size, c):
    return block(name, pos, size, c, solid=False) | {"active": False}


def arrow():
    """The direction arrow ahead of the mother, low in her view; it turns in world terms."""
    return obj("Arrow", (0, 0.3, 0.9), components=[
        {"type": "ArrowRotator", "FPoint": "FinishPoint", "stepPoint": "StepMarker"}],
        children=[
            block("Shaft", (0, 0, -0.05), (0.03, 0.03, 0.25), [0.2, 0.8, 0.3], solid=False),
            block("Head", (0, 0, 0.1), (0.09, 0.03, 0.09), [0.2, 0.8, 0.3], solid=False)
            | {"rotation": [0, 45, 0]},
        ])


# The arrow's starting marker on levels 1, 6, 7 and 12: about 3 m from those levels' spawns in
# the nursery, off their first points and the routes of level 0.
STEP_MARKER = (-14.2, -6.0)


def step_marker():
    return obj("StepMarker", world(STEP_MARKER[0], 0, STEP_MARKER[1]), rotation=HOUSE_ROTATION,
               active=False,
               components=[trigger((1.2, 2, 1.2), (0, 1, 0)),
                           {"type": "StepsArrowTrigger", "arrow": "Mother/Arrow"}],
               children=[block("Ring", (0, 0.01, 0), (1.0, 0.02, 1.0), [0.3, 0.9, 0.4],
                               solid=False)])


def mother():
    controller = {
        "type": "PlayerController",
        "objects": [f"./Hands/Slot{i}" for i in range(23)],
        "points": "Canvas/PointsPopup",
        "milkParticle": "./Effects/Milk",
        "water1": "./Effects/Water",
        "openfeeder": "./Effects/OpenFeeder",
        "powder": "./Effects/Powder",
        "powderCat": "./Effects/PowderCat",
        "bubblearticles": "./Effects/Bubbles",
        "uiManage": "Canvas",
        "infoImage": "Canvas/InfoImage",
        "infoText": "Canvas/InfoImage/InfoText",
        "daiper": "./Hands/Slot19",
        "playercamera": "./Camera",
        "player": ".",
        "diaperPos": "./DiaperPos",
        "anim": ".",
    }
    movement = {
        "type": "RigidbodyFirstPersonController", "cam": "./Camera", "footstepdelay": 0.4,
        "joyStickTutorial": "Canvas/Tutorial/JoyStick",
        "swipeToRotate": "Canvas/Tutorial/SwipeToRotate",
        "followFootprints": "Canvas/Tutorial/FollowFootprints",
        "m_FootstepSounds": ["step"],
    }
    return obj("Mother", world(SPAWN0[0], HALF_HEIGHT, SPAWN0[1]), tag="Player",
               rotation=[0, 270, 0],
               components=[
                   {"type": "RigidBody", "mass": 10, "freezeRotationX": True,
                    "freezeRotationY": True, "freezeRotationZ": True},
                   {"type": "CapsuleCollider", "radius": 0.4, "height": 1.6},
                   controller,
                   movement,
                   {"type": "Animator", "controller": "Mother"},
                   {"type": "AudioSource", "clip": "step", "volume": 0.6, "playOnAwake": False},
               ],
               children=[
                   obj("Camera", (0, EYE, 0), components=[{"type": "Camera", "main": True}]),
                   arrow(),
                   obj("Hands", children=slots()),
                   obj("DiaperPos", DIAPER_POSE),
                   obj("Effects", children=[
                       effect("Milk", (0, 0.25, 0.45), (0.03, 0.1, 0.03), WHITE),
                       effect("Water", (0, 0.2, 0.45), (0.2, 0.05, 0.2), [0.6, 0.8, 1.0]),
                       effect("OpenFeeder", (0, 0.2, 0.45), (0.08, 0.2, 0.08),
                              [0.9, 0.9, 0.6]),
                       effect("Powder", (0, 0.1, 0.5), (0.3, 0.3, 0.3), [1, 1, 1]),
                       effect("PowderCat", (0, 0.1, 0.5), (0.3, 0.3, 0.3), [1, 0.95, 0.9]),
                       effect("Bubbles", (0, 0.1, 0.5), (0.4, 0.2, 0.4), [0.85, 0.9, 1]),
                   ]),
               ])


BABY_POS = (-20, 0.9, -3.5)  # on the crib's mattress


def baby():
    return obj("Baby", world(*BABY_POS), rotation=HOUSE_ROTATION,
               components=[
                   {"type": "BabyAnimationController"},
                   {"type": "Animator", "controller": "Baby"},
                   {"type": "ClipAnimation", "clips": ["Take 001", "Excited"],
                    "lengths": [2.0, 1.5], "looping": ["Take 001"], "autoPlay": "Take 001"},
               ],
               children=[
                   obj("Model", (0, 0.12, 0), prefab="Visual", rotation=[90, 0, 0],
                       scale=[0.25, 0.3, 0.25],
                       components=[{"type": "MeshRenderer", "mesh": "capsule",
                                    "color": [1.0, 0.85, 0.75]}])])


# The cues over the baby: thought clouds (in the cloud panel, shown 1 s into the level) and
# the crying sound. Each level shows its own cues at set-up.
CLOUDS = [("feedercloud", "FeederCloud", [1, 1, 1]),
          ("diapercloud", "DiaperCloud", [0.95, 0.95, 0.8]),
          ("pacifiercloud", "PacifierCloud", [0.8, 0.9, 1]),
          ("purpleDuckToy", "PurpleDuckCloud", [0.8, 0.6, 0.9]),
          ("YellowDuckToycloud", "YellowDuckCloud", [1, 0.95, 0.5]),
          ("yellowBallCloud", "YellowBallCloud", [1, 0.9, 0.3]),
          ("purpleBallCloud", "PurpleBallCloud", [0.7, 0.5, 0.9]),
          ("elephantcloud", "ElephantCloud", [0.7, 0.7, 0.75]),
          ("couchCloud", "CouchCloud", [0.5, 0.5, 0.8]),
          ("vacuumCloud", "VacuumCloud", [0.8, 0.3, 0.3]),
          ("swing", "SwingCloud", [0.9, 0.8, 0.6])]


def cues():
    clouds = []
    for field, name, c in CLOUDS:
        clouds.append(obj(name, active=False, children=[
            obj("Puff", prefab="Visual", scale=[0.5, 0.3, 0.1],
                components=[{"type": "MeshRenderer", "mesh": "sphere", "color": [1, 1, 1]}]),
            obj("Item", (0, 0, -0.06), prefab="Visual", scale=[0.12, 0.12, 0.02],
                components=[{"type": "MeshRenderer", "mesh": "box", "color": c}])]))
    return obj("Cues", world(BABY_POS[0], 1.9, BABY_POS[1]), rotation=HOUSE_ROTATION, children=[
        obj("CloudPanel", active=False, children=clouds),
        obj("BabyCry", active=False, components=[
            {"type": "AudioSource", "clip": "cry", "loop": True, "playOnAwake": True}]),
    ])


def cue_refs():
    refs = {field: f"Cues/CloudPanel/{name}" for field, name, _ in CLOUDS}
    refs["cloudPanel"] = "Cues/CloudPanel"
    refs["babycry"] = "Cues/BabyCry"
    return refs


def game_manager():
    fields = {"type": "GameManager"} | cue_refs() | {
        "machine": "House/Utility/WashingMachine",
        "levels": [f"Levels/Level{i}" for i in range(LEVEL_COUNT)],
        "momSpawner": [f"Spawns/Mom{i}" for i in range(LEVEL_COUNT)],
        "FinishPointSpawner": [f"Spawns/Finish{i}" for i in range(LEVEL_COUNT)],
        "basketpoint": "Canvas/HUD/ThrowButton/BasketPoints",
        "momPlayer": "Mother",
        "basket": "House/Playroom/Basket",
        "finishPoint": "FinishPoint",
        "throwbutton": "Canvas/HUD/ThrowButton",
        "timeText": "Canvas/HUD/Clock",
        "uiManage": "Canvas",
        "lightpanel": "Canvas/LightPanel",
        "audioSource": ".",
    }
    return obj("GameManager", components=[
        fields, {"type": "AudioSource", "clip": "music", "loop": True, "playOnAwake": True,
                 "volume": 0.5}])


def finish_point():
    # Placed at set-up inside the ceiling slab over the level's end spot (Spawns/FinishN).
    fin_x, fin_z = END_SPOTS["FIN"]
    return obj("FinishPoint", world(fin_x, CEILING_Y, fin_z),
               components=[trigger((0.25, 0.25, 0.25)),
                           {"type": "FinishPointScript", "gamemanager": "GameManager",
                            "uiManage": "Canvas"}])


def pick_sound():
    return obj("picksound",
               components=[{"type": "AudioSource", "clip": PICK_SOUND, "playOnAwake": False}])


# ---- the in-level interface (canvas units, reference 1280 x 720, origin bottom left) ----

def rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "position": list(pos), "size": list(size)}


def image(c, catches=True):
    return {"type": "Image", "color": c, "catchesPointer": catches}


def label(text, size=28, c=(0.1, 0.1, 0.1)):
    return {"type": "Text", "text": text, "fontSize": size, "color": list(c),
            "alignment": "middleCenter"}


def ui(name, pos, size, components=(), children=(), active=True, anchor=(0.5, 0.5), tag=None):
    o = obj(name, components=[rect(pos, size, anchor)] + list(components))
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    return o


def button(name, pos, text, target, op, arg=None, size=(220, 64), active=True,
           anchor=(0.5, 0.5)):
    b = {"type": "Button", "target": target, "op": op}
    if arg is not None:
        b["arg"] = arg
    return ui(name, pos, size, [image([0.98, 0.75, 0.3]), b],
              [ui("Label", (0, 0), size, [label(text)])], active=active, anchor=anchor)


def text_ui(name, pos, size, text, font=28, active=True, anchor=(0.5, 0.5), c=(0.1, 0.1, 0.1)):
    return ui(name, pos, size, [label(text, font, c)], active=active, anchor=anchor)


def slider(name, pos, tag, value):
    return ui(name, pos, (240, 24), [image([0.3, 0.3, 0.3]),
                                     {"type": "Slider", "min": 0, "max": 1, "value": value}],
              [text_ui("Label", (-160, 0), (80, 24), name.replace("Slider", ""), 20)],
              anchor=(0, 1), tag=tag)


def panel(name, children, c=(0, 0, 0, 0.6)):
    return ui(name, (0, 0), (1280, 720), [image(list(c))], children, active=False)


# The mission of each level, shown on the level text panel before the clock starts.
LEVEL_TEXTS = [
    "宝宝饿哭了！去拿奶瓶，在水槽洗干净，到配奶机装好奶，再喂给宝宝。",
    "宝宝的尿布脏了，给宝宝换一块干净的尿布。",
    "宝宝在哭，把脏奶嘴洗干净再给宝宝。",
    "宝宝要奶嘴、要喝奶，还要换尿布，一件一件来。",
    "捡起尿布，把它扔进篮子里，投中十次。",
    "给宝宝换尿布、洗奶嘴、喂奶。",
    "宝宝哭了：洗奶嘴、换尿布、再洗奶嘴、喂奶。",
    "把小鸭子拿给宝宝玩，再喂奶、拿球、换尿布。",
    "给宝宝选一个玩具，再洗奶嘴、换尿布。",
    "洗奶嘴、拿玩具、喂奶、换尿布，别忘了喝咖啡。",
    "换尿布、拿球、喂奶、洗奶嘴，灯会忽明忽暗。",
    "照顾好宝宝，再把五筐衣服放进洗衣机。",
    "把宝宝抱到秋千上，再抱到沙发上照顾。",
    "把球给宝宝，抱宝宝到沙发，再用吸尘器吸干净尿不湿。",
    "宝宝哭了：洗奶嘴、换尿布、再洗奶嘴、喂奶。",
    "给宝宝洗澡，然后照顾宝宝的一切。",
    "在婴儿床、沙发和秋千之间照顾宝宝。",
    "用吸尘器把地上的尿不湿吸干净。",
    "忙碌的一天：洗衣服、喂奶、换尿布、洗奶嘴。",
    "在沙发和秋千之间照顾宝宝，别忘了吃饭。",
    "换好尿布，拿上刷子去画一幅画。",
    "换好尿布，再用吸尘器打扫。",
    "洗奶嘴，再给宝宝拿玩具大象。",
    "把宝宝抱到秋千，再抱到沙发。",
    "站在线后，把尿布扔进篮子里，投中十次。",
    "生存模式：尽可能久地照顾好宝宝。",
]


def hand_buttons():
    out = []
    for i in range(6):
        out.append(button(f"Food{i + 1}", (-120, 200), "吃", f"House/Kitchen/Table/Food{i + 1}",
                          "FoodAction.newButton", size=(120, 120), active=False,
                          anchor=(1, 0)))
    for i in range(6):
        out.append(button(f"Coffee{i + 1}", (-120, 200), "喝",
                          f"House/Kitchen/Table/Coffee{i + 1}", "coffee.newButton",
                          size=(120, 120), active=False, anchor=(1, 0)))
    return ui("HandButtons", (0, 0), (1280, 720), children=out)


def canvas():
    ui_manage = {
        "type": "UIManage",
        "completePanel": "./CompletePanel", "failedPanel": "./FailedPanel",
        "pausedPanel": "./PausedPanel", "rateUsPanel": "./RateUsPanel",
        "speedPanel": "./SpeedPanel", "gamemanager": "GameManager",
        "TextPanel": "./TextPanel",
        "levelText": [f"./TextPanel/LevelTexts/Level{i}" for i in range(LEVEL_COUNT)],
        "InterPanel": "./InterPanel", "Conversation": "./InterPanel/Conversation",
        "btnClick": "click", "revivePanel": "./RevivePanel",
        "reviveBtn": "./FailedPanel/ReviveButton",
        "fillbarPopup": "./FillbarPopup", "fillbarText": "./FillbarPopup/Text",
        "levelStars": [f"./CompletePanel/Stars/Star{i}" for i in range(1, 4)],
        "gradeText": "./CompletePanel/GradeText",
        "_levelManager": "LevelLoader",
    }
    me = "Canvas"
    # The basket levels show the throw button with the count of hits above it.
    throw_button = button("ThrowButton", (-120, 80), "扔", "Mother",
                          "PlayerController.ThrowButton", size=(140, 140), active=False,
                          anchor=(1, 0))
    throw_button["children"].append(text_ui("BasketPoints", (0, 110), (160, 60), "0", 36))
    hud = ui("HUD", (0, 0), (1280, 720), children=[
        text_ui("Clock", (0, -40), (200, 60), "0:00", 40, anchor=(0.5, 1)),
        button("PauseButton", (60, -40), "暂停", me, "UIManage.Paused", size=(100, 60),
               anchor=(0, 1)),
        slider("HungerSlider", (200, -100), "hungerSlider", 1),
        slider("ToiletSlider", (200, -140), "toiletSlider", 0),
        slider("CoffeeSlider", (200, -180), "coffeeSlider", 1),
        throw_button,
    ])
    level_texts = [text_ui(f"Level{i}", (0, 60), (900, 200), t, 32, active=False)
                   for i, t in enumerate(LEVEL_TEXTS)]
    text_panel = ui("TextPanel", (0, 0), (1280, 720), [image([0, 0, 0, 0.6])], [
        ui("LevelTexts", (0, 0), (1000, 300), [image([1, 1, 0.95])], level_texts),
        button("OKButton", (0, -160), "好的", me, "UIManage.TextOK"),
    ], active=False)
    stars = [ui(f"Star{i}", (-120 + 120 * (i - 1), 0), (100, 100), [image([1, 0.85, 0.1])],
                active=False) for i in range(1, 4)]
    complete = panel("CompletePanel", [
        text_ui("Title", (0, 220), (600, 80), "任务完成！", 48, c=(1, 1, 1)),
        ui("Stars", (0, 100), (400, 120), children=stars),
        text_ui("GradeText", (0, 0), (300, 60), "0", 36, c=(1, 1, 1)),
        button("NextButton", (250, -180), "下一关", me, "UIManage.Next"),
        button("RestartButton", (0, -180), "重玩", me, "UIManage.Restart"),
        button("HomeButton", (-250, -180), "主页", me, "UIManage.Home"),
    ])
    failed = panel("FailedPanel", [
        text_ui("Title", (0, 220), (600, 80), "时间到了！", 48, c=(1, 1, 1)),
        button("ReviveButton", (0, 40), "看视频复活", me, "UIManage.ReviveClick",
               size=(300, 70)),
        button("RestartButton", (150, -120), "重玩", me, "UIManage.FailedRestart"),
        button("HomeButton", (-150, -120), "主页", me, "UIManage.Home"),
    ])
    paused = panel("PausedPanel", [
        text_ui("Title", (0, 220), (600, 80), "暂停", 48, c=(1, 1, 1)),
        button("ResumeButton", (0, 60), "继续", me, "UIManage.Resume"),
        button("RestartButton", (0, -40), "重玩", me, "UIManage.Restart"),
        button("HomeButton", (0, -140), "主页", me, "UIManage.Home"),
    ])
    revive = panel("RevivePanel", [
        text_ui("Title", (0, 120), (600, 80), "复活成功，再加30秒！", 40, c=(1, 1, 1)),
        button("OKButton", (0, -60), "继续", me, "UIManage.OFFPanel"),
    ])
    speed = panel("SpeedPanel", [
        text_ui("Title", (0, 160), (700, 80), "看视频，加速20秒！", 40, c=(1, 1, 1)),
        button("WatchButton", (0, 20), "看视频加速", me, "UIManage.videoSpeed", "0",
               size=(300, 70)),
    ])
    rate = panel("RateUsPanel", [
        text_ui("Title", (0, 160), (700, 80), "喜欢这个游戏吗？给我们评分吧！", 36, c=(1, 1, 1)),
        button("RateNowButton", (150, -40), "现在评分", me, "UIManage.RateNow"),
        button("RateLaterButton", (-150, -40), "以后再说", me, "UIManage.RateLater"),
    ])
    fillbar = ui("FillbarPopup", (0, 0), (900, 320), [image([1, 1, 0.95])], [
        text_ui("Text", (0, 40), (860, 200), "", 28),
        button("CloseButton", (0, -110), "知道了", me, "UIManage.barrfullclose"),
    ], active=False)
    inter = ui("InterPanel", (0, 0), (1280, 720), [image([0, 0, 0, 0.4])], [
        ui("Conversation", (0, -200), (1000, 180), [image([1, 1, 1])], active=False),
        button("OKButton", (0, -320), "好的", me, "UIManage.Panelhide"),
    ], active=False)
    info = ui("InfoImage", (0, -120), (700, 80), [image([1, 1, 1, 0.9])], [
        text_ui("InfoText", (0, 0), (680, 70), "", 32)], active=False, anchor=(0.5, 1))
    wait_panel = ui("CookingWaitPanel", (0, 120), (400, 60), [image([1, 1, 1, 0.8])], [
        ui("FoodMakeBar", (0, 0), (380, 30), [image([0.3, 0.8, 0.3])], active=False)],
        active=False, anchor=(0.5, 0))
    tutorial = ui("Tutorial", (0, 0), (1280, 720), children=[
        text_ui("JoyStick", (200, 200), (360, 80), "用摇杆走动", 32, active=False,
                anchor=(0, 0)),
        text_ui("SwipeToRotate", (-240, 200), (400, 80), "滑动屏幕转身", 32, active=False,
                anchor=(1, 0)),
        text_ui("FollowFootprints", (0, 200), (400, 80), "跟着脚印走", 32, active=False,
                anchor=(0.5, 0)),
    ])
    # Last child, so it covers everything while the next level loads.
    loading = ui("LoadingPanel", (0, 0), (1280, 720), [
        image([0.2, 0.2, 0.3, 0.95]),
        {"type": "LoadingSlider", "loadingSlider": "./LoadingBar", "myScript": True}], [
        text_ui("Title", (0, 60), (600, 80), "加载中…", 40, c=(1, 1, 1)),
        ui("LoadingBar", (0, -40), (800, 40), [
            image([0.3, 0.8, 0.3]), {"type": "Slider", "min": 0, "max": 1, "value": 0}]),
    ], active=False)
    return obj("Canvas", components=[
        {"type": "Canvas", "scaleMode": "scaleWithScreen", "referenceSize": [1280, 720],
         "match": 0.5},
        ui_manage,
    ], children=[
        hud, hand_buttons(), info, wait_panel, tutorial,
        ui("PointsPopup", (0, 80), (200, 60), [label("+10", 40, (1, 0.8, 0.1))], active=False),
        ui("LightPanel", (0, 0), (1280, 720), [image([0, 0, 0, 0.85], catches=False)],
           active=False),
        fillbar, inter, text_panel, complete, failed, paused, revive, speed, rate, loading,
    ])


# The in-level loader behind the completion panel's Next button.
def level_loader():
    return obj("LevelLoader", components=[
        {"type": "AudioSource", "clip": "click", "playOnAwake": False},
        {"type": "newLevelManagerForGameplay", "levelPanel": "Canvas/CompletePanel",
         "loadingPanel": "Canvas/LoadingPanel", "btnClips": "click", "audioSource": "."}])


# ---- level content (house-local, under Levels/LevelN) ----

def point_volume(size):
    return trigger(size, (0, size[1] / 2, 0))


POINT_BOX = (0.8, 2, 0.8)
# The pass point at the sink: a thin slab against the counter front. The tap's pin (capsule
# centred on the washing spot) reaches into it; walking in, the mother touches it only with
# her front at the counter, where the item she holds is already over the basin, so the
# point cannot be passed without the wash.
PASS_AT_SINK = (0, 1, 0.385)
PASS_AT_SINK_BOX = (0.3, 2, 0.13)
INSIDE_DISPENSER = (5, 1.45, 0.85)


def chain_point(name, spot, script=None, active=False, final=False):
    """A chain point's volume on the floor at house-local `spot` (x, z)."""
    o = obj(name, (spot[0], 0, spot[1]), tag="finalPoint" if final else "checkPoint",
            components=[point_volume(POINT_BOX)])
    if script is not None:
        o["components"].append({"type": "PickPointScript", "pickSound": PICK_SOUND} | script)
    if not active:
        o["active"] = False
    return o


def level0():
    # Fd-R at the crib: take the feeder (FDR), wash it (W), fill it (dispenser, R point out of
    # reach), hand it over (crib side a), then the final point on the hall bench.
    root = "Levels/Level0"
    items = obj("Items", children=[
        obj("Feeder", (-12.55, 0.8, -0.3), prefab="Visual", tag="Point", scale=[0.08, 0.18, 0.08],
            components=[{"type": "MeshRenderer", "mesh": "cylinder", "color": [0.9, 0.9, 1]}]),
        obj("BabyFeeder", (-19.5, 0.95, -3.2), prefab="Visual", active=False,
            scale=[0.08, 0.18, 0.08],
            components=[{"type": "MeshRenderer", "mesh": "cylinder", "color": [1, 1, 0.85]}]),
    ])
    parent = obj("checkPointParent", children=[
        chain_point("P0", (-13.5, -1.0), script={"placedObject": f"{root}/Items/Feeder"},
                    active=True),
        obj("P1", PASS_AT_SINK, tag="checkPoint", active=False,
            components=[trigger(PASS_AT_SINK_BOX),
                        {"type": "PickPointScript", "pickSound": PICK_SOUND}]),
        obj("P2", INSIDE_DISPENSER, tag="checkPoint", active=False,
            components=[trigger((0.3, 0.3, 0.3)),
                        {"type": "PickPointScript", "pickSound": PICK_SOUND}]),
        chain_point("P3", (-18.6, -3.5), script={
            "placedObject": f"{root}/Items/BabyFeeder", "babyanim": "Baby",
            "babyLaugh": LAUGH_SOUND}),
        chain_point("P4", END_SPOTS["FIN"], final=True),
    ])
    trail = foot_trail([[SPAWN0, (-13.5, -1.0)]])
    return [parent, items, trail]


# ---- footprint trails (house-local) ----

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


LEVEL_CONTENT = {0: level0}


def levels():
    return obj("Levels", world(0, 0, 0), rotation=HOUSE_ROTATION, children=[
        obj(f"Level{i}", active=False, **({"children": LEVEL_CONTENT[i]()}
                                          if i in LEVEL_CONTENT else {}))
        for i in range(LEVEL_COUNT)])


# ---- the ad layer: persistent objects the host calls back by name ----

def ad_objects():
    placeholders = [ui(n, (0, 0), (320, 100), active=False)
                    for n in ("native", "nativeImg", "InsertTest", "bannerTest", "videoTest",
                              "InsertVideo", "gameCenterDialog")]
    # Domestic market, like the front end: the interface texts are Chinese.
    ad_manager = obj("ADManager", persistent=True,
                     components=[{"type": "ADManager", "Locale_area": 1}],
                     children=[obj("Canvas_AD", components=[
                         {"type": "Canvas", "scaleMode": "scaleWithScreen",
                          "referenceSize": [1280, 720], "match": 0.5}], children=[
                         # The domestic start notice lets taps through to the panels under it.
                         ui("Image", (0, 0), (300, 120), [image([1, 1, 1], catches=False)], active=False),
                         ui("ADTest", (0, 0), (1280, 720), children=placeholders)])])
    publisher = obj("ZentrixAdsManager", persistent=True,
                    components=[{"type": "ZentrixAdsManager"}])
    # "MobileController" is not scene data: the host wrapper makes it (persistent) on first use,
    # and a scene copy would be a second object under the name the host calls back.
    return [ad_manager, publisher]


def scene():
    return {"objects": [
        game_manager(),  # first in the file: its start activates the level root
        house(),
        mother(),
        step_marker(),
        pick_sound(),
        baby(),
        cues(),
        finish_point(),
        canvas(),
        level_loader(),
        spawns(),
        levels(),
        waypoints(),
        obj("Directional Light", rotation=[50, -30, 0],
            components=[{"type": "Light", "lightType": "directional", "intensity": 1}]),
    ] + ad_objects()}


def dump(value, indent=0):
    """One object per line where it fits; containers of objects are broken up."""
    pad = " " * indent
    if isinstance(value, dict):
        nested = {k: v for k, v in value.items() if k in ("objects", "children")}
        flat = {k: v for k, v in value.items() if k not in nested}
        line = json.dumps(flat)
        if not nested:
            return pad + line
        head = line[:-1] + (", " if flat else "")
        parts = []
        for k, v in nested.items():
            items = ",\n".join(dump(c, indent + 1) for c in v)
            parts.append(f'"{k}": [\n{items}\n{pad}]')
        return pad + head + ", ".join(parts) + "}"
    return pad + json.dumps(value)


if __name__ == "__main__":
    OUT.write_text(dump(scene()) + "\n")
    print(f"wrote {OUT.relative_to(ROOT)}")
