"""Level 10: diaper change, purple ball, feeding, pacifier, with the lights going out; the
last pacifier puts the spare by the sink away."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(10)
LEVEL = KIT.level(KIT.Dp() + KIT.Ty("PurpleBall") + KIT.FdR()
                  + KIT.Pc(cleanPacifier=KIT.lying("SparePacifier")) + final("FIN"))
