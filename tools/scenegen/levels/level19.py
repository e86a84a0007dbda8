"""Level 19: the yellow duck, then the baby between couch and swing: a change on the couch,
pacifier and feeding on the swing, the duck again, another change on the couch, and the
pacifier and a last change on the swing; food comes back after every routine."""

from scenegen.chain import RESPAWN_LISTS, final
from scenegen.levels.kit import Kit

KIT = Kit(19)
LEVEL = KIT.level(
    KIT.Ty("YellowDuck") + KIT.Cy("CRB", "COU") + KIT.Dp("COU") + KIT.Cy("COU", "SWG")
    + KIT.Pc("SWG") + KIT.FdR("SWG") + KIT.Ty("YellowDuck", "SWG") + KIT.Cy("SWG", "COU")
    + KIT.Dp("COU") + KIT.Cy("COU", "SWG") + KIT.Pc("SWG") + KIT.Dp("SWG")
    + final("FIN"), every_point=RESPAWN_LISTS)
