"""Level 12: the baby to the swing for the elephant, then to the couch for a change (with the
cat powder) and a feeding."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(12)
LEVEL = KIT.level(KIT.Cy("CRB", "SWG") + KIT.Ty("Elephant", "SWG") + KIT.Cy("SWG", "COU")
                  + KIT.Dp("COU") + KIT.FdR("COU") + final("FIN"))
