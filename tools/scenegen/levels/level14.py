"""Level 14: pacifier, diaper change, pacifier, feeding, with all three needs of her own."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(14)
LEVEL = KIT.level(KIT.Pc() + KIT.Dp() + KIT.Pc() + KIT.FdR() + final("FIN"))
