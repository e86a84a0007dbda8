"""The house: rooms, walls, doors, furniture and its stations, the walking graph and the
spawn markers. Every scene that plays in the house builds it from here.

House-local metres: x east, z north, y up, origin on the floor under the washing spot. The
roots House, Levels and Waypoints carry the house's world transform; the mother, the baby
and the spawn markers are top-level and written in world terms.
"""

import math

from scenegen.core import block, box_from, colour, obj, r, trigger
from scenegen.names import LEVEL_COUNT, WAIT_BAR, WAIT_PANEL

HOUSE_POS = (83.86759, 1.758012, 27.75)  # the floor under the washing spot
HOUSE_YAW = -114.72
EYE = 0.7  # camera above the capsule's centre
HALF_HEIGHT = 0.8  # the capsule (height 1.6) is centred on the mother's origin
WALL_H, WALL_T = 2.8, 0.2
CEILING_Y, CEILING_T = 2.95, 0.3
LINTEL_BOTTOM = 2.1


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
    "Utility": (-12, -6, -1.5, 1.05, [0.85, 0.8, 0.9]),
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
    ("CorridorUtility", "z", -1.5, -9.75, -8.25),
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
    ("Utility", "WallNorth", "z", 1.05, -12, -6),
    ("Playroom", "WallSouth", "z", -18, 10, 20),
    ("Playroom", "WallEast", "x", 20, -18, -10),
]


# The stations: where the chain point of each stands (house-local x, z; the centre of its
# volume on the floor). A baby spot has two: side a for arrivals, side b for departures. The
# -L stations are the living-room diaper caddy, used while the baby is at COU or SWG.
STATIONS = {
    "FDR": (-13.5, -1.0),  # feeder table: take the dirty feeder
    "FRG": (-4.8, -0.9),  # fridge: the E point of a feeding while the dispenser is spent
    "PAC": (-16.5, -6.5),  # pacifier table: take the dirty pacifier
    "CRB.a": (-18.6, -3.5), "CRB.b": (-20.5, -5.2),  # the crib
    "TRH": (-22.6, -7.7),  # diaper bin
    "POW": (-22.5, -0.3),  # powder shelf
    "STK": (-18.0, -0.3),  # diaper stack
    "TOY": (-17.0, -7.7),  # toy shelf
    "FIN": (0, -8),  # hall bench: the usual final point
    "SWG.a": (-9, -12.5), "SWG.b": (-7, -11.4),  # the swing
    "COU.a": (-10, -17), "COU.b": (-10, -19.4),  # the couch
    "TRH-L": (-6, -20.7), "POW-L": (-3.5, -20.7), "STK-L": (-1, -20.7),
    "VAC": (0.5, -12.5),  # parked vacuum cleaner
    "DST": (-4.5, -16.2),  # the middle of the living room, where the dust is
    "CRS": (-1.0, -11.4),  # craft shelf (the brush)
    "PNT": (1.0, -16),  # in front of the wall painting
    "TUB": (6, -16), "BSH": (8.5, -15),  # bath tub, bath shelf
    "LDY": (-10, -0.3), "MCH": (-7.8, -0.3),  # laundry basket, washing machine
    "THR": (15, -13.5),  # the throwing line
    "DPL": (12.2, -15.8),  # the diaper pile of the basket level
}
# The tap's pass point (W): a thin slab against the counter front. The tap's pin (capsule
# centred on the washing spot) reaches into it; walking in, the mother touches it only with
# her front at the counter, where the item she holds is already over the basin, so the
# point cannot be passed without the wash.
PASS_AT_SINK = (0, 1, 0.385)
PASS_AT_SINK_BOX = (0.3, 2, 0.13)
# The dispenser's R point: inside its body, out of the capsule's reach; the dispenser's own
# advance passes it.
INSIDE_DISPENSER = (5, 1.45, 0.85)
INSIDE_DISPENSER_BOX = (0.3, 0.3, 0.3)
# Dead-end final points (where the basket, the vacuum or the painting ends the level) lie
# under the floor slab, out of reach.
PARK = (0, -5, -8)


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
    ], [("Point", STATIONS["FRG"])])
    counter = box_from("Counter", -4.9, 5.9, 0, 0.9, 0.45, 0.95, [0.7, 0.6, 0.5])
    return [counter, sink, dispenser, fridge, dining_table()]


# The feeder table stands by the nursery door; level items lie on it.
FEEDER_TABLE = (-12.55, 0, -0.3)


def nursery():
    crib = furniture("Crib", (-20, 0, -3.5), [
        ("Body", -20.65, -19.35, 0, 0.9, -4.0, -3.0, [1.0, 0.95, 0.85]),
    ], [("SideA", STATIONS["CRB.a"]), ("SideB", STATIONS["CRB.b"])])
    feeder = obj("FeederTable", FEEDER_TABLE, prefab="Table",
                 children=[obj("Point", at(FEEDER_TABLE, STATIONS["FDR"]))])
    pacifier = obj("PacifierTable", (-15.3, 0, -6.5), prefab="Table",
                   overrides={"Top": {"scale": [0.6, 0.06, 0.6]},
                              "Leg1": {"position": [0.25, 0.35, 0.25]},
                              "Leg2": {"position": [-0.25, 0.35, 0.25]},
                              "Leg3": {"position": [0.25, 0.35, -0.25]},
                              "Leg4": {"position": [-0.25, 0.35, -0.25]}},
                   children=[obj("Point", at((-15.3, 0, -6.5), STATIONS["PAC"]))])
    return [
        crib, feeder, pacifier,
        furniture("DiaperBin", (-23.4, 0, -8.4), [
            ("Body", -23.7, -23.1, 0, 0.7, -8.7, -8.1, [0.5, 0.6, 0.5])],
            [("Point", STATIONS["TRH"])]),
        furniture("PowderShelf", (-22.5, 0, 0.65), [
            ("Body", -23.1, -21.9, 0, 1.2, 0.4, 0.9, WOOD)], [("Point", STATIONS["POW"])]),
        furniture("DiaperShelf", (-18.0, 0, 0.65), [
            ("Body", -18.5, -17.5, 0, 1.0, 0.4, 0.9, WOOD)], [("Point", STATIONS["STK"])]),
        furniture("ToyShelf", (-17.0, 0, -8.6), [
            ("Body", -17.8, -16.2, 0, 1.2, -8.8, -8.4, [0.9, 0.7, 0.9])],
            [("Point", STATIONS["TOY"])]),
    ]


def hall():
    return [furniture("Bench", (0, 0, -9.5), [
        ("Body", -0.8, 0.8, 0, 0.5, -9.8, -9.2, WOOD)], [("Point", STATIONS["FIN"])])]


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
# trigger volume, a 1.4 m deep box in front of it (in the canvas's scaled frame), deep enough
# that the brush held ahead of her is inside it for several frames at any frame time.
CANVAS_POS = (1.6, 0, -16)
CANVAS_AT = (0.27, 1.6, 0)
CANVAS_SIZE = (0.04, 1.0, 1.4)
BRUSH_VOLUME_CENTRE = (-0.4, 1.5, 0)
BRUSH_VOLUME = (1.4, 1.4, 1.4)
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
        [("SideA", STATIONS["SWG.a"]), ("SideB", STATIONS["SWG.b"])])
    swing["children"].append(baby_model((0, 0.75, 0.1)))
    couch = furniture("Couch", (-11.35, 0, -18.2), [
        ("Seat", -11.8, -10.9, 0, 0.45, -19.0, -17.4, [0.5, 0.5, 0.8]),
        ("Back", -11.8, -11.55, 0.45, 0.9, -19.0, -17.4, [0.5, 0.5, 0.8])],
        [("SideA", STATIONS["COU.a"]), ("SideB", STATIONS["COU.b"])])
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
            [("Point", STATIONS["VAC"])]),
        furniture("CraftShelf", (-1.0, 0, -10.35), [
            ("Body", -1.6, -0.4, 0, 1.2, -10.6, -10.1, WOOD)], [("Point", STATIONS["CRS"])]),
        pamper_field(),
        painting(),
    ]


def bathroom():
    tub = furniture("Tub", (6, 0, -17.45), [
        ("Body", 4.9, 7.1, 0, 0.55, -17.85, -17.05, WHITE)], [("Point", STATIONS["TUB"])])
    # The water shows when the bath is run.
    tub["children"] += [block("Water", (0, 0.56, 0), (2.0, 0.02, 0.6), [0.6, 0.8, 1.0],
                              solid=False) | {"active": False},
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
            ("Body", 9.35, 9.85, 0, 1.4, -15.45, -14.55, WOOD)], [("Point", STATIONS["BSH"])]),
        toilet,
    ]


def utility():
    return [
        furniture("LaundryBasket", (-10, 0, 0.7), [
            ("Body", -10.35, -9.65, 0, 0.6, 0.45, 0.95, [0.9, 0.85, 0.6])],
            [("Point", STATIONS["LDY"])]),
        furniture("WashingMachine", (-7.8, 0, 0.7), [
            ("Body", -8.15, -7.45, 0, 0.9, 0.35, 0.95, WHITE),
            ("Drum", -8.0, -7.6, 0.3, 0.7, 0.33, 0.35, [0.3, 0.35, 0.45], False)],
            [("Point", STATIONS["MCH"])],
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
            components=[trigger((1.2, 2, 1.2), (0, 1, 0)),
                        {"type": "level4", "player": "Mother", "diaper1": "./Pile"}],
            children=[block("Pile", (0, 0.1, 0), (0.5, 0.2, 0.4), [1, 1, 0.9], solid=False)]),
    ]


# Doors with a leaf that swings open while the mother stands in the doorway (OpenD turns the
# hinge to -90 degrees and back to 180). The leaves are looks only, so a door never blocks a
# route; the sensor is an unrotated box through the doorway, clear of every other trigger.
# The doors marked "animated" also drive the Door animator (DoorOpen: "open" / "close").
ANIMATED_DOORS = {"HallBath", "CorridorUtility"}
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
    "K_corr": (-5.3, -2.5), "K_hall": (2.5, -5.3),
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
    "U_door": (-9, -0.9), "U_ldy": (-10, -0.5), "U_mch": (-7.8, -0.5),
    "P_hall": (14.5, -10.7), "P_centre": (15, -14), "P_dpl": (12.6, -15.4),
}
LINKS = [
    ("K_sink", "K_dsp"), ("K_sink", "K_frg"), ("K_sink", "K_centre"), ("K_dsp", "K_centre"),
    ("K_frg", "K_corr"), ("K_frg", "K_food_w"), ("K_food_w", "K_food_e"),
    ("K_food_e", "K_centre"), ("K_centre", "K_hall"),
    ("K_hall", "K_coffee_e"), ("K_coffee_e", "K_coffee_w"),
    ("K_corr", "C_kit"), ("C_kit", "C_mid"), ("C_mid", "C_nur"), ("C_nur", "N_corr"),
    ("K_hall", "H_kit"), ("C_mid", "U_door"),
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
    ("U_door", "U_ldy"), ("U_door", "U_mch"), ("U_ldy", "U_mch"),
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
SPAWN0_LOCAL_YAW = 270 - (360 + HOUSE_YAW)
SPAWN0 = (STATIONS["FDR"][0] - 3 * math.sin(math.radians(SPAWN0_LOCAL_YAW)),
          STATIONS["FDR"][1] - 3 * math.cos(math.radians(SPAWN0_LOCAL_YAW)))

# Where the spawn stands for each first station of a level (2-4 m from it, facing it).
SPAWN_SPOTS = {
    "FDR": SPAWN0, "CRB.b": (-17.7, -5.4), "PAC": (-16.5, -3.5), "DPL": (14.5, -13.8),
    "TOY": (-17.0, -4.8), "TUB": (6, -13), "VAC": (-2.5, -12.5), "THR": (15, -11),
}
LEVEL_FIRST = ["FDR", "CRB.b", "PAC", "PAC", "DPL", "CRB.b", "PAC", "TOY", "TOY", "PAC",
               "CRB.b", "CRB.b", "CRB.b", "TOY", "PAC", "TUB", "PAC", "VAC", "TOY", "TOY",
               "CRB.b", "CRB.b", "PAC", "CRB.b", "THR", "FDR"]
# Where each level ends: the finish point sits in the ceiling above it.
END_SPOTS = {"FIN": STATIONS["FIN"], "BSK": (19, -17), "PMP": (-4, -16.75), "PNT": (1.0, -16),
             "CRB": (-20, -3.5)}
LEVEL_END = ["FIN"] * LEVEL_COUNT
for level, spot in {4: "BSK", 24: "BSK", 13: "PMP", 17: "PMP", 20: "PNT", 22: "CRB"}.items():
    LEVEL_END[level] = spot


def spawns():
    children = []
    for level, station in enumerate(LEVEL_FIRST):
        point, spot = STATIONS[station], SPAWN_SPOTS[station]
        yaw = 270 if level in (0, 25) else r(HOUSE_YAW + yaw_towards(spot, point)) % 360
        children.append(obj(f"Mom{level}", world(spot[0], HALF_HEIGHT, spot[1]),
                            rotation=[0, r(yaw), 0]))
    for level, spot in enumerate(LEVEL_END):
        x, z = END_SPOTS[spot]
        children.append(obj(f"Finish{level}", world(x, CEILING_Y, z)))
    return obj("Spawns", children=children)


