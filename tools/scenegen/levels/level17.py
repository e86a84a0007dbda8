"""Level 17: take the vacuum and sweep up ten pampers (the nozzle's count ends the level)."""

from scenegen.chain import final, hide, point
from scenegen.levels.kit import PAMPERS, PARKED_VACUUM, Kit

KIT = Kit(17)
LEVEL = KIT.level([point("VAC", PAMPERS)] + final("PARK"), stops=[0, 0, 0])
LEVEL.chain[-1].gates.append(hide(PARKED_VACUUM))
