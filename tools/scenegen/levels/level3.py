"""Level 3: pacifier, a feeding, the pacifier again and a diaper change. The feeding leaves
her pacifier dirty on the table; the second one puts the spare by the sink away."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(3)
LEVEL = KIT.level(
    KIT.Pc()
    + KIT.FdR(cleanPacifier=KIT.given("Pacifier", "CRB"),
              dirtyPacifier=KIT.lying("DirtyPacifier"))
    + KIT.Pc(cleanPacifier=KIT.lying("SparePacifier"))
    + KIT.Dp()
    + final("FIN"))
