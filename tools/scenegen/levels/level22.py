"""Level 22: the pacifier washed at the sink for the baby, then the elephant; she ends at
the crib."""

from scenegen.chain import final, hide, point, show
from scenegen.levels.kit import Kit

KIT = Kit(22)
PACIFIER, ELEPHANT = KIT.lying("DirtyPacifier"), KIT.lying("Elephant")
LEVEL = KIT.level([
    point("PAC"),
    point("W", {"gates": [show("Mother/Hands/Slot6"), hide(PACIFIER)]}),
    point("CRB.a"),
    point("TOY", {"gates": [hide("Mother/Hands/Slot7"), show(KIT.given("Pacifier", "CRB"))]}),
    final("CRB.b")[0],
])
LEVEL.chain[-1].gates += [show("Mother/Hands/Slot13"), hide(ELEPHANT)]
