"""Level 0: the baby is hungry. Take the feeder from the feeder table, wash it, fill it at
the dispenser and hand it over at the crib, then leave by the hall bench."""

from scenegen.chain import FdR, Level, final, item
from scenegen.house import FEEDER_TABLE, SPAWN0

FEEDER = item("Feeder", (FEEDER_TABLE[0], 0.8, FEEDER_TABLE[2]), "cylinder", [0.9, 0.9, 1],
              (0.08, 0.18, 0.08), tag="Point")
FED = item("BabyFeeder", (-19.5, 0.95, -3.2), "cylinder", [1, 1, 0.85], (0.08, 0.18, 0.08),
           shown=False)

LEVEL = Level(chain=FdR(at="CRB", take=FEEDER, give=FED) + final("FIN"),
              items=[FEEDER, FED], trail=[[SPAWN0, "FDR"]])
