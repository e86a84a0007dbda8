"""Level 21: a change at the crib, then the vacuum over the dust in the living room."""

from scenegen.chain import final, hide, point, show
from scenegen.levels.kit import PARKED_VACUUM, VACUUM_SLOT, Kit

KIT = Kit(21)
DUST = KIT.lying("Dust")
LEVEL = KIT.level([
    point("CRB.b"), point("TRH"), point("POW"), point("CRB.a"), point("STK"), point("VAC"),
    point("DST", {"gates": [show(VACUUM_SLOT), hide(PARKED_VACUUM)]}),
    final("FIN")[0],
])
LEVEL.chain[-1].gates.append(hide(DUST))  # swept
