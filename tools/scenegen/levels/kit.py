"""What the chains hand about, and the guidance that leads to it.

A level makes one `Kit`; its routines are the chain's, with the items filled in: the thing
lying at the station a step takes it from (shown again whenever that point lights up, so a
routine can repeat) and the thing put down at the baby. Each item is made once per level, so
repeated routines share it. `guide` marks the first points of a chain for the arrow, and
`trail` lays the footprints to them along the walking graph.
"""

import heapq
import math

from scenegen import chain
from scenegen.chain import Level, hide, item, show
from scenegen.house import LINKS, SPAWN_SPOTS, LEVEL_FIRST, STATIONS, WAYPOINTS

# The baby at each spot: where things are put down for her, and the model shown while she
# is there (the crib's is the baby herself).
SPOTS = {"CRB": (-20, 0.95, -3.5), "SWG": (-7.8, 0.85, -13.0), "COU": (-11.1, 0.65, -18.2)}
BABY_MODELS = {"CRB": "Baby/Model", "SWG": "House/LivingRoom/Swing/BabyModel",
               "COU": "House/LivingRoom/Couch/BabyModel", "TUB": "House/Bathroom/Tub/BabyModel"}
BRUSH_SLOT = "Mother/Hands/Slot12"
VACUUM_SLOT = "Mother/Hands/Slot18"
CARRIED_SLOT = "Mother/Hands/Slot17"
PARKED_VACUUM = "House/LivingRoom/Vacuum"
PAMPERS = "House/LivingRoom/PamperField"

PURPLE, YELLOW, GREY = [0.6, 0.3, 0.8], [1, 0.85, 0.15], [0.65, 0.65, 0.7]
# Things lying at the stations: name -> (house-local position, mesh, colour, size).
LYING = {
    "Feeder": ((-12.55, 0.8, -0.3), "cylinder", [0.9, 0.9, 1], (0.08, 0.18, 0.08)),
    "DirtyPacifier": ((-15.3, 0.82, -6.5), "sphere", [0.75, 0.7, 0.5], (0.08, 0.05, 0.08)),
    # A clean pacifier drying by the sink, put away once the baby has hers.
    "SparePacifier": ((-0.7, 0.93, 0.7), "sphere", [0.6, 0.85, 1], (0.08, 0.05, 0.08)),
    "Powder": ((-22.5, 1.33, 0.65), "cylinder", [1, 1, 1], (0.1, 0.26, 0.1)),
    "CleanDiaper": ((-18.0, 1.06, 0.65), "box", [1, 1, 1], (0.3, 0.1, 0.25)),
    "UsedDiaper": ((-23.4, 0.76, -8.4), "box", [0.85, 0.8, 0.6], (0.25, 0.1, 0.2)),
    "CaddyPowder": ((-3.5, 1.13, -21.6), "cylinder", [1, 1, 1], (0.1, 0.26, 0.1)),
    "CaddyDiaper": ((-1.0, 1.06, -21.6), "box", [1, 1, 1], (0.3, 0.1, 0.25)),
    "CaddyUsedDiaper": ((-6.0, 0.76, -21.6), "box", [0.85, 0.8, 0.6], (0.25, 0.1, 0.2)),
    "PurpleDuck": ((-17.6, 1.28, -8.6), "box", PURPLE, (0.15, 0.15, 0.12)),
    "YellowDuck": ((-17.3, 1.28, -8.6), "box", YELLOW, (0.15, 0.15, 0.12)),
    "YellowBall": ((-17.0, 1.28, -8.6), "sphere", YELLOW, (0.15, 0.15, 0.15)),
    "PurpleBall": ((-16.7, 1.28, -8.6), "sphere", PURPLE, (0.15, 0.15, 0.15)),
    "Elephant": ((-16.4, 1.29, -8.6), "box", GREY, (0.18, 0.16, 0.12)),
    "Laundry": ((-10, 0.67, 0.7), "box", [0.8, 0.7, 0.9], (0.45, 0.15, 0.35)),
    "Wash": ((-7.8, 0.5, 0.5), "box", [0.8, 0.7, 0.9], (0.35, 0.25, 0.05)),
    "Soap": ((9.6, 1.44, -15), "box", [1, 0.7, 0.8], (0.12, 0.06, 0.08)),
    "Brush": ((-1.0, 1.23, -10.35), "box", [0.6, 0.4, 0.2], (0.04, 0.04, 0.3)),
    "Dust": ((-4.5, 0.03, -16.2), "sphere", [0.55, 0.5, 0.45], (0.5, 0.05, 0.4)),
    "ChooseToySign": ((-17.0, 1.75, -8.55), "box", [1, 1, 0.8], (0.7, 0.25, 0.03)),
}
# Things put down at the baby: kind -> (offset from her spot, mesh, colour, size).
GIVEN = {
    "Feeder": ((0.3, 0, 0.3), "cylinder", [1, 1, 0.85], (0.08, 0.18, 0.08)),
    "Pacifier": ((0, 0.08, -0.25), "sphere", [0.6, 0.85, 1], (0.08, 0.05, 0.08)),
    "Diaper": ((0, 0.04, 0), "box", [1, 1, 1], (0.3, 0.12, 0.22)),
    "PurpleDuck": ((0.3, 0, -0.3), "box", PURPLE, (0.15, 0.15, 0.12)),
    "YellowDuck": ((0.3, 0, -0.3), "box", YELLOW, (0.15, 0.15, 0.12)),
    "YellowBall": ((0.3, 0, 0.3), "sphere", YELLOW, (0.15, 0.15, 0.15)),
    "PurpleBall": ((0.3, 0, 0.3), "sphere", PURPLE, (0.15, 0.15, 0.15)),
    "Elephant": ((-0.3, 0, 0.3), "box", GREY, (0.18, 0.16, 0.12)),
}
CARE = {"TRH": "UsedDiaper", "POW": "Powder", "STK": "CleanDiaper"}
CADDY_CARE = {"TRH": "CaddyUsedDiaper", "POW": "CaddyPowder", "STK": "CaddyDiaper"}

# The levels whose arrow follows a list of marked points, and the list's length; every
# other level's arrow follows one mark, then the finish point.
ARROW_LISTS = {15: 3, 17: 3, 21: 3, 22: 3, 23: 3, 24: 3, 18: 4, 19: 6, 20: 2}
ARROW_TAGS = ["Point", "Point1", "Point2", "Point3", "Point4", "Point5"]
MARK = ([0.2, 0.85, 0.35], (0.9, 0.01, 0.9))  # under the lit ring, a green border round it


class Kit:
    def __init__(self, number):
        self.number = number
        self.items = []
        self._made = {}

    def _make(self, name, pos, mesh, colour, size, shown):
        if name not in self._made:
            self._made[name] = item(name, pos, mesh, colour, size, shown=shown)
            self.items.append(self._made[name])
        return self._made[name]

    def lying(self, name, shown=True):
        pos, mesh, colour, size = LYING[name]
        return self._make(name, pos, mesh, colour, size, shown)

    def given(self, kind, at):
        offset, mesh, colour, size = GIVEN[kind]
        pos = [s + o for s, o in zip(SPOTS[at], offset)]
        return self._make(f"{kind}At{at}", pos, mesh, colour, size, shown=False)

    def take(self, name, **fields):
        """A take step: the thing shows when the point lights up, and the step hides it."""
        thing = self.lying(name)
        return {"placed": thing, "gates": [show(thing)]} | fields

    def worn(self, at):
        """The baby's diaper at her spot: shown when the undressing point lights up."""
        diaper = self.given("Diaper", at)
        return {"placed": diaper, "gates": [show(diaper)]}

    # The routines, items filled in; keywords add point fields to the step they name.
    def FdR(self, at="CRB", **extra):
        return chain.FdR(at, take=self.take("Feeder"), give=self._put("Feeder", at, extra))

    def FdE(self, at="CRB", **extra):
        return chain.FdE(at, take=self.take("Feeder"), give=self._put("Feeder", at, extra))

    def Pc(self, at="CRB", **extra):
        return chain.Pc(at, take=self.take("DirtyPacifier"),
                        give=self._put("Pacifier", at, extra))

    def Ty(self, toy, at="CRB"):
        return chain.Ty(at, take=self.take(toy), give=self.given(toy, at))

    def Dp(self, at="CRB"):
        care = CARE if at == "CRB" else CADDY_CARE
        powder = self.lying(care["POW"])
        return chain.Dp(at, undress=self.worn(at), bin=self.lying(care["TRH"], shown=False),
                        powder=self.take(care["POW"]), shelve=powder,
                        stack=self.take(care["STK"]), dress=self.given("Diaper", at))

    def Cy(self, frm, to):
        return chain.Cy(frm, to, lift=BABY_MODELS[frm], lay=BABY_MODELS[to])

    def Ld(self, loads=1):
        out = []
        for _ in range(loads):
            out += chain.Ld(take=self.take("Laundry"), load=self.lying("Wash", shown=False))
        return out

    def _put(self, kind, at, extra):
        return {"placed": self.given(kind, at)} | extra

    def level(self, parts, stops=None, every_point=None, marks=None):
        """The Level: the chain of `parts` with the arrow's marks on its first points (or on
        the points `stops` names) and the footprint trail to them."""
        points = flat(parts)
        for p in points:
            if p.station.endswith(".a") and not p.final:
                p.fields.setdefault("babyanim", "Baby")  # she claps or is excited there
        stops = stops or list(range(ARROW_LISTS.get(self.number, 1)))
        for k, stop in enumerate(stops):
            mark = (marks or {}).get(k) or self._mark(k, points[stop].station)
            points[stop + 1].gates.append(hide(mark))
        segments, shown = trail(self.number, points)
        return Level(chain=points, items=self.items, trail=segments, trail_shown=shown,
                     every_point=every_point or {})

    def _mark(self, k, station):
        x, z = spot_of(station)
        mark = item(f"Mark{k + 1}", (x, 0.005, z), "box", MARK[0], MARK[1], tag=ARROW_TAGS[k])
        self.items.append(mark)
        return mark

    def tagged(self, name, k):
        """A lying thing that is also arrow mark k."""
        thing = self.lying(name)
        thing.entry["tag"] = ARROW_TAGS[k]
        return thing


def flat(parts):
    out = []
    for part in parts:
        out += part if isinstance(part, list) else [part]
    return out


# Footprints: how many segments a level's trail moves through as she passes its points
# (segment k leads to point k), and the levels whose trail starts at the second point and
# shows nothing at load.
TRAIL_SEGMENTS = {3: 7, 19: 7, 20: 7, 21: 7, 22: 7, 23: 7, 24: 7, 18: 6, 17: 3, 13: 2,
                  16: 2, 15: 2}
TRAIL_FROM_SECOND = {15}
WALK_SPOTS = {"W": (0, 0), "R": (5, -0.1), "E": STATIONS["FRG"]}


def spot_of(station):
    return WALK_SPOTS.get(station) or STATIONS[station]


def trail(level, points):
    """Routes along the walking graph: from the spawn to P0, then from each point to the
    next, as many as the level's trail shows."""
    stops = [SPAWN_SPOTS[LEVEL_FIRST[level]]] + [
        spot_of(p.station) for p in points if p.station != "PARK"]
    first = 1 if level in TRAIL_FROM_SECOND else 0
    count = TRAIL_SEGMENTS.get(level, 1)
    segments = [walk(stops[k], stops[k + 1])
                for k in range(first, min(first + count, len(stops) - 1))]
    return segments, 0 if first else 1


def _nearest_waypoint(p):
    return min(WAYPOINTS, key=lambda w: math.dist(WAYPOINTS[w], p))


def walk(frm, to):
    """The shortest walk on the waypoint graph between two house-local points."""
    start, goal = _nearest_waypoint(frm), _nearest_waypoint(to)
    graph = {w: [] for w in WAYPOINTS}
    for a, b in LINKS:
        graph[a].append(b)
        graph[b].append(a)
    best, queue, back = {start: 0.0}, [(0.0, start)], {}
    while queue:
        d, w = heapq.heappop(queue)
        if w == goal:
            break
        for n in graph[w]:
            nd = d + math.dist(WAYPOINTS[w], WAYPOINTS[n])
            if nd < best.get(n, math.inf):
                best[n], back[n] = nd, w
                heapq.heappush(queue, (nd, n))
    path, w = [goal], goal
    while w != start:
        w = back[w]
        path.append(w)
    route = [tuple(frm)] + [WAYPOINTS[w] for w in reversed(path)] + [tuple(to)]
    # Drop points too close to the next one, so every leg is long enough for a print.
    out = [route[0]]
    for p in route[1:]:
        if math.dist(out[-1], p) > 0.3:
            out.append(p)
    return out
