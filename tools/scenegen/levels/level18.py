"""Level 18: the long day. The purple ball, five loads, a feeding, the yellow duck, a change,
the pacifier, five loads, a feeding at the fridge, the duck, a change, the pacifier, five
loads, a feeding, a change, a feeding at the fridge and ten loads; food comes back after
every routine."""

from scenegen.chain import RESPAWN_LISTS, final, point
from scenegen.levels.kit import Kit

KIT = Kit(18)
BALL = KIT.lying("PurpleBall")
LEVEL = KIT.level(
    [point("TOY", BALL), point("CRB.a", BALL)]  # the shelf's ball goes as she gives it
    + KIT.Ld(5) + KIT.FdR() + KIT.Ty("YellowDuck") + KIT.Dp() + KIT.Pc()
    + KIT.Ld(5) + KIT.FdE() + KIT.Ty("YellowDuck") + KIT.Dp() + KIT.Pc()
    + KIT.Ld(5) + KIT.FdR() + KIT.Dp() + KIT.FdE() + KIT.Ld(10)
    + final("FIN"), every_point=RESPAWN_LISTS)
