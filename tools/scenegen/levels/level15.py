"""Level 15: bath time (run the water, the baby in, soap, baby out), then two changes, three
feedings (the second at the fridge while the dispenser is spent), the elephant, the yellow
ball twice and the pacifier; food comes back after every routine."""

from scenegen import chain
from scenegen.chain import RESPAWN_LISTS, final, point
from scenegen.levels.kit import BABY_MODELS, Kit

KIT = Kit(15)
SOAP = KIT.lying("Soap")
BATH = [
    point("TUB"),  # the water runs
    point("CRB.b", BABY_MODELS["CRB"]),
    point("TUB", BABY_MODELS["TUB"]),
    point("BSH", KIT.take("Soap")),
    point("TUB"),  # bubbles
    point("BSH", SOAP),
    point("TUB", BABY_MODELS["TUB"]),
    point("CRB.a", BABY_MODELS["CRB"]),
]
LEVEL = KIT.level(BATH + KIT.Dp() + KIT.FdR() + KIT.Dp() + KIT.Ty("Elephant") + KIT.FdE()
                  + KIT.Ty("YellowBall") + KIT.FdR() + KIT.Ty("YellowBall") + KIT.Pc()
                  + final("FIN"), every_point=RESPAWN_LISTS)
