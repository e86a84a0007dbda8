"""The chain vocabulary: a level's content written as stations and routines.

A level is a `Level`: its chain (P0..PN-1, then the final point PN), the items lying in it,
and an optional footprint trail. A chain is written from the routines the baby's care is
made of; each expands to the stations it visits, at the baby's spot `at`:

    FdR(at)    feed, dispenser armed:  FDR, W, R, at.a
    FdE(at)    feed, dispenser spent:  FDR, W, FRG (the E point), at.a
    Pc(at)     pacifier:               PAC, W, at.a
    Dp(at)     diaper:                 at.b, TRH, POW, at.a, POW, STK, at.a
               (at COU or SWG the caddy: TRH-L, POW-L, STK-L)
    Ty(at)     toy:                    TOY, at.a
    Cy(X, Y)   carry the baby:         X.b, Y.a
    Ld()       laundry:                LDY, MCH
    point(s)   one point at station s;  final(s): the final point (s may be "PARK")

Stations are the keys of `house.STATIONS` plus W (the sink's pass point), R (inside the
dispenser), E (= FRG) and PARK. A routine's keywords name its steps; a step's value is its
placed object (an `Item` or a scene path) or a dict of `PickPointScript` fields ("placed" for
placedObject) that may hold "gates". tools/README.md has the whole vocabulary and an example.
"""

from dataclasses import dataclass, field

from scenegen.core import obj, r, trigger
from scenegen.house import (INSIDE_DISPENSER, INSIDE_DISPENSER_BOX, PARK, PASS_AT_SINK,
                            PASS_AT_SINK_BOX, STATIONS)
from scenegen.names import LAUGH_SOUND, PICK_SOUND
from scenegen.trail import foot_trail

POINT_BOX = (0.8, 2, 0.8)
CADDY = {"TRH": "TRH-L", "POW": "POW-L", "STK": "STK-L"}
# The points inside an appliance: W, the sink's pass slab, and R, inside the dispenser.
IN_APPLIANCE = {"W": (PASS_AT_SINK, PASS_AT_SINK_BOX),
                "R": (INSIDE_DISPENSER, INSIDE_DISPENSER_BOX)}
# Food and cups a respawning point brings back; even food entries are the items themselves,
# odd ones show their first child.
RESPAWN_LISTS = {
    "coffeeprefab": [f"House/Kitchen/Table/Coffee{i}" for i in range(1, 7)],
    "foodprefab": [f"House/Kitchen/Table/Food{i}" for i in range(1, 7)] * 2,
}


class Item:
    """An object of the level's Items group; points and gates refer to it by value."""

    def __init__(self, entry):
        self.entry = entry
        self.name = entry["name"]


def item(name, pos, mesh, c, size, tag=None, shown=True):
    """A plain look lying at house-local `pos`; `tag` makes it an arrow target ("Point"..)."""
    keys = {"tag": tag} if tag else {}
    if not shown:
        keys["active"] = False
    return Item(obj(name, pos, prefab="Visual", **keys, scale=[r(v) for v in size],
                    components=[{"type": "MeshRenderer", "mesh": mesh, "color": list(c)}]))


@dataclass
class Point:
    station: str
    fields: dict = field(default_factory=dict)
    gates: list = field(default_factory=list)
    final: bool = False


def show(*targets):
    return (True, targets)


def hide(*targets):
    return (False, targets)


def point(station, step=None, defaults=None):
    """A chain point at `station`; `step` is a keyword value as the routines take it."""
    if step is None or isinstance(step, (Item, str)):
        step = {} if step is None else {"placed": step}
    fields = dict(step)
    gates = fields.pop("gates", [])
    if "placed" in fields:
        fields = {"placedObject": fields.pop("placed")} | (defaults or {}) | fields
    else:
        fields = (defaults or {}) | fields
    return Point(station, fields, list(gates))


def final(station):
    return [Point(station, final=True)]


def _give(at, step):
    return point(f"{at}.a", step, {"babyanim": "Baby", "babyLaugh": LAUGH_SOUND})


def FdR(at="CRB", take=None, wash=None, fill=None, give=None):
    return [point("FDR", take), point("W", wash), point("R", fill), _give(at, give)]


def FdE(at="CRB", take=None, wash=None, fridge=None, give=None):
    return [point("FDR", take), point("W", wash), point("FRG", fridge), _give(at, give)]


def Pc(at="CRB", take=None, wash=None, give=None):
    return [point("PAC", take), point("W", wash), _give(at, give)]


def Dp(at="CRB", undress=None, bin=None, powder=None, dust=None, shelve=None, stack=None,
       dress=None):
    near = {} if at == "CRB" else CADDY
    trh, pow_, stk = (near.get(s, s) for s in ("TRH", "POW", "STK"))
    return [point(f"{at}.b", undress), point(trh, bin), point(pow_, powder),
            point(f"{at}.a", dust), point(pow_, shelve), point(stk, stack),
            point(f"{at}.a", dress)]


def Ty(at="CRB", take=None, give=None):
    return [point("TOY", take), _give(at, give)]


def Cy(frm, to, lift=None, lay=None):
    return [point(f"{frm}.b", lift), point(f"{to}.a", lay)]


def Ld(take=None, load=None):
    return [point("LDY", take), point("MCH", load)]


@dataclass
class Level:
    chain: list  # Points and lists of Points, in order; the last is the final point
    items: list = field(default_factory=list)
    trail: list = None  # footprint routes of house-local points or station names
    every_point: dict = field(default_factory=dict)  # fields on every point but the final
    trail_shown: int = 1  # trail segments shown at load


def _flat(chain):
    out = []
    for part in chain:
        out += part if isinstance(part, list) else [part]
    return out


def _spot(station, level):
    station = "FRG" if station == "E" else station
    if station not in STATIONS:
        raise ValueError(f"level {level}: no station named {station!r}")
    return STATIONS[station]


class _Builder:
    def __init__(self, number, level):
        self.number, self.level = number, level
        self.root = f"Levels/Level{number}"

    def ref(self, value):
        if isinstance(value, Item):
            return f"{self.root}/Items/{value.name}"
        if isinstance(value, list):
            return [self.ref(v) for v in value]
        return value

    def script(self, fields):
        fields = fields | self.level.every_point
        return {"type": "PickPointScript", "pickSound": PICK_SOUND} | {
            k: self.ref(v) for k, v in fields.items()}

    def point(self, index, p):
        name = f"P{index}"
        if p.final:
            spot = PARK if p.station == "PARK" else _floor(_spot(p.station, self.number))
            o = obj(name, spot, tag="finalPoint", components=[_volume()])
        elif p.station in IN_APPLIANCE:
            spot, box = IN_APPLIANCE[p.station]
            o = obj(name, spot, tag="checkPoint", **({"active": False} if index else {}),
                    components=[trigger(box), self.script(p.fields)])
        else:
            o = obj(name, _floor(_spot(p.station, self.number)), tag="checkPoint",
                    components=[_volume(), self.script(p.fields)])
        if index and "active" not in o:
            o["active"] = False  # the counter shows each point in turn
        children = [] if p.final else [_lit_look(p.station)]
        children += [
            obj(f"Gate{k + 1}", components=[{"type": "SwitchOnOff", "SwitchOn": on,
                                             "objects": self.ref(list(targets))}])
            for k, (on, targets) in enumerate(p.gates)]
        if children:
            o["children"] = children
        return o

    def content(self):
        chain = _flat(self.level.chain)
        if not chain or not chain[-1].final or any(p.final for p in chain[:-1]):
            raise ValueError(f"level {self.number}: the chain must end in one final point")
        out = [obj("checkPointParent",
                   children=[self.point(i, p) for i, p in enumerate(chain)])]
        if self.level.items:
            out.append(obj("Items", children=[i.entry for i in self.level.items]))
        if self.level.trail:
            out.append(foot_trail([[_spot(s, self.number) if isinstance(s, str) else s
                                    for s in route] for route in self.level.trail]))
        return out


# The look of the lit point: a ring on the floor where she steps in, shown and hidden with
# the point (for W on the floor at the sink, for R over the dispenser).
LIT_RING = ([1, 0.85, 0.2], (0.7, 0.02, 0.7))
LIT_RING_AT = {"W": (0, 0.015 - PASS_AT_SINK[1], -PASS_AT_SINK[2]), "R": (0, 0.35, 0)}


def _lit_look(station):
    c, size = LIT_RING
    return obj("Lit", LIT_RING_AT.get(station, (0, 0.015, 0)), prefab="Visual",
               scale=[r(v) for v in size], components=[{"type": "MeshRenderer", "color": c}])


def _floor(spot):
    return (spot[0], 0, spot[1])


def _volume():
    return trigger(POINT_BOX, (0, POINT_BOX[1] / 2, 0))


def level_content(number, level):
    """The children of Levels/LevelN."""
    return _Builder(number, level).content()
