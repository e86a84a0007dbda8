"""Level 7: two ducks, a feeding, the yellow ball and a diaper change."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(7)
LEVEL = KIT.level(KIT.Ty("PurpleDuck") + KIT.Ty("YellowDuck") + KIT.FdR() + KIT.Ty("YellowBall")
                  + KIT.Dp() + final("FIN"))
