"""Level 25, the survival level: 27 care routines at the crib against a count-up clock whose
deadline grows with every routine done; food and coffee come back after the first three.

Each thing the mother takes lies at its station again when that station's point lights up
(the baby's used one goes away then), so the routines can repeat. The completion panel has
no Next here: there is no level after this one."""

from scenegen.chain import (RESPAWN_LISTS, Dp, FdE, FdR, Item, Level, Pc, Ty, final, hide,
                            item, show)
from scenegen.core import obj
from scenegen.house import FEEDER_TABLE

# The level's text in its own scene (its set-up shows text entry 23 there).
INTRO = "时钟一直往上走：每照顾好宝宝一次，时限就延长一些。别忘了自己吃饭、喝咖啡、上厕所！"
CRIB = (-20, 0.95, -3.5)  # where things are put down for the baby
PURPLE, YELLOW = [0.6, 0.3, 0.8], [1, 0.85, 0.15]


def at_baby(name, offset, mesh, c, size):
    return item(name, tuple(a + b for a, b in zip(CRIB, offset)), mesh, c, size, shown=False)


FEEDER = item("Feeder", (FEEDER_TABLE[0], 0.8, FEEDER_TABLE[2]), "cylinder", [0.9, 0.9, 1],
              (0.08, 0.18, 0.08), tag="Point")
FED = at_baby("BabyFeeder", (0.3, 0, 0.3), "cylinder", [1, 1, 0.85], (0.08, 0.18, 0.08))
DIRTY_PACIFIER = item("DirtyPacifier", (-15.3, 0.82, -6.5), "sphere", [0.75, 0.7, 0.5],
                      (0.08, 0.05, 0.08))
PACIFIER = at_baby("BabyPacifier", (0, 0.08, -0.25), "sphere", [0.6, 0.85, 1],
                   (0.08, 0.05, 0.08))
# A clean pacifier drying by the sink; the baby's second pacifier routine puts it away.
SPARE_PACIFIER = item("SparePacifier", (-0.7, 0.93, 0.7), "sphere", [0.6, 0.85, 1],
                      (0.08, 0.05, 0.08))
POWDER = item("Powder", (-22.5, 1.33, 0.65), "cylinder", [1, 1, 1], (0.1, 0.26, 0.1))
CLEAN_DIAPER = item("CleanDiaper", (-18.0, 1.06, 0.65), "box", [1, 1, 1], (0.3, 0.1, 0.25))
USED_DIAPER = item("UsedDiaper", (-23.4, 0.76, -8.4), "box", [0.85, 0.8, 0.6],
                   (0.25, 0.1, 0.2), shown=False)
DIAPER = at_baby("BabyDiaper", (0, 0, 0), "box", [1, 1, 1], (0.26, 0.09, 0.2))
# The toys on the toy shelf and where the baby holds each.
TOYS = {
    "PurpleDuck": ((-17.6, 1.28, -8.6), (0.3, 0, -0.3), "box", PURPLE, (0.15, 0.15, 0.12)),
    "YellowDuck": ((-17.3, 1.28, -8.6), (0.3, 0, -0.3), "box", YELLOW, (0.15, 0.15, 0.12)),
    "YellowBall": ((-17.0, 1.28, -8.6), (0.3, 0, 0.3), "sphere", YELLOW, (0.15, 0.15, 0.15)),
    "PurpleBall": ((-16.7, 1.28, -8.6), (0.3, 0, 0.3), "sphere", PURPLE, (0.15, 0.15, 0.15)),
}
ON_SHELF = {n: item(n, shelf, mesh, c, size) for n, (shelf, _, mesh, c, size) in TOYS.items()}
HELD = {n: at_baby(f"Baby{n}", off, mesh, c, size) for n, (_, off, mesh, c, size) in TOYS.items()}
# Next is hidden as soon as the level's content is switched on.
NO_NEXT = Item(obj("NoNext", components=[
    {"type": "ObjectFalseOnActive", "obj": "Canvas/CompletePanel/NextButton"}]))


def fetch(lying, given):
    """A take step: the thing lies there again, and the baby's used one goes away."""
    return {"placed": lying, "gates": [show(lying), hide(given)]}


def feed(spent=False, looks=None):
    routine = FdE if spent else FdR
    give = {"placed": FED} | (looks or {})
    return routine(take=fetch(FEEDER, FED), give=give)


def pacifier(looks=None):
    give = {"placed": PACIFIER} | (looks or {})
    return Pc(take=fetch(DIRTY_PACIFIER, PACIFIER), give=give)


def diaper():
    return Dp(undress=DIAPER, bin=USED_DIAPER, powder=POWDER, shelve=POWDER,
              stack={"placed": CLEAN_DIAPER, "gates": [show(CLEAN_DIAPER)]}, dress={"placed": DIAPER, "babyanim": "Baby"})


def toy(name):
    return Ty(take=fetch(ON_SHELF[name], HELD[name]), give=HELD[name])


LEVEL = Level(
    chain=feed() + diaper() + pacifier() + pacifier()
    # The feeding puts the baby's pacifier back on its table, dirty.
    + feed(spent=True, looks={"cleanPacifier": PACIFIER, "dirtyPacifier": DIRTY_PACIFIER})
    + pacifier(looks={"cleanPacifier": SPARE_PACIFIER})
    + diaper() + diaper() + pacifier() + feed() + pacifier() + diaper() + pacifier()
    + feed(spent=True) + toy("PurpleDuck") + toy("YellowDuck") + feed() + toy("YellowBall")
    + diaper() + toy("PurpleBall") + pacifier() + diaper() + pacifier() + toy("YellowDuck")
    + feed(spent=True) + diaper() + toy("YellowBall") + final("FIN"),
    items=[FEEDER, FED, DIRTY_PACIFIER, PACIFIER, SPARE_PACIFIER, POWDER, CLEAN_DIAPER,
           USED_DIAPER, DIAPER, *ON_SHELF.values(), *HELD.values(), NO_NEXT],
    every_point=RESPAWN_LISTS)
