"""Level 23: the baby from the crib to the swing, then to the couch."""

from scenegen.chain import final, hide, point, show
from scenegen.levels.kit import BABY_MODELS, CARRIED_SLOT, Kit

KIT = Kit(23)
LEVEL = KIT.level([
    point("CRB.b"),
    point("SWG.a", {"gates": [show(CARRIED_SLOT), hide(BABY_MODELS["CRB"])]}),
    point("SWG.b", {"gates": [hide(CARRIED_SLOT), show(BABY_MODELS["SWG"])]}),
    point("COU.a", {"gates": [show(CARRIED_SLOT), hide(BABY_MODELS["SWG"])]}),
    final("FIN")[0],
])
LEVEL.chain[-1].gates += [hide(CARRIED_SLOT), show(BABY_MODELS["COU"])]
