"""Level 6: pacifier, diaper change, pacifier, feeding."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(6)
LEVEL = KIT.level(KIT.Pc() + KIT.Dp() + KIT.Pc() + KIT.FdR() + final("FIN"))
