"""Level 11: the care chain, then five loads of laundry into the machine."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(11)
LEVEL = KIT.level(KIT.Dp() + KIT.Pc() + KIT.FdR() + KIT.Ty("PurpleBall") + KIT.Ld(5)
                  + final("FIN"))
