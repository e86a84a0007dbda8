"""Level 9: pacifier, yellow duck, feeding, diaper change, yellow ball; coffee all level."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(9)
LEVEL = KIT.level(KIT.Pc() + KIT.Ty("YellowDuck") + KIT.FdR() + KIT.Dp() + KIT.Ty("YellowBall")
                  + final("FIN"))
