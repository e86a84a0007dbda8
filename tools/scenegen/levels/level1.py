"""Level 1: a diaper change at the crib; every step arms the finish point."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(1)
LEVEL = KIT.level(KIT.Dp() + final("FIN"), every_point={"finishPoint": "FinishPoint"})
