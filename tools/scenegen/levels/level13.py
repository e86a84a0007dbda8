"""Level 13: the purple ball for the baby, she goes to the couch with the elephant, then the
vacuum sweeps up ten pampers (the nozzle's count ends the level)."""

from scenegen.chain import final, hide, point
from scenegen.levels.kit import BABY_MODELS, PAMPERS, PARKED_VACUUM, Kit

KIT = Kit(13)
BALL, ELEPHANT = KIT.lying("PurpleBall"), KIT.lying("Elephant")
LEVEL = KIT.level([
    point("TOY", BALL),  # the shelf keeps its ball
    point("CRB.a", {"placed": BABY_MODELS["CRB"]}),  # ball given, baby taken up
    point("COU.a", BABY_MODELS["COU"]),
    point("TOY", ELEPHANT),
    point("COU.a", KIT.given("Elephant", "COU")),
    point("VAC", PAMPERS),  # the pampers show as she takes the vacuum
    final("PARK")[0],
])
LEVEL.chain[-1].gates.append(hide(PARKED_VACUUM))
