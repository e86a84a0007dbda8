"""Level 4: take a diaper from the pile and throw ten into the basket."""

from scenegen.chain import final, point
from scenegen.levels.kit import Kit

KIT = Kit(4)
LEVEL = KIT.level([point("DPL", "House/Playroom/DiaperPile/Pile")] + final("PARK"))
