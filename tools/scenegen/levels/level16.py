"""Level 16: pacifier, feeding and change at the crib, then the baby to the couch for her
pacifier and a change (cat powder), to the swing for the pacifier, and back to the couch;
the lights go out now and then, and food comes back after every routine."""

from scenegen.chain import RESPAWN_LISTS, final
from scenegen.levels.kit import Kit

KIT = Kit(16)
LEVEL = KIT.level(KIT.Pc() + KIT.FdR() + KIT.Dp() + KIT.Cy("CRB", "COU") + KIT.Pc("COU")
                  + KIT.Dp("COU") + KIT.Cy("COU", "SWG") + KIT.Pc("SWG") + KIT.Cy("SWG", "COU")
                  + final("FIN"), every_point=RESPAWN_LISTS)
