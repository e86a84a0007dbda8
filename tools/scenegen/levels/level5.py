"""Level 5: a diaper change, the pacifier, then a feeding; the toilet calls all level."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(5)
LEVEL = KIT.level(KIT.Dp() + KIT.Pc() + KIT.FdR() + final("FIN"))
