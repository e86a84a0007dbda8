"""Level 24: from the throwing line, ten diapers into the basket."""

from scenegen.chain import final, point, show
from scenegen.levels.kit import Kit

KIT = Kit(24)
LEVEL = KIT.level([point("THR")] + final("PARK"), stops=[0, 0, 0])
LEVEL.chain[-1].gates.append(show("Mother/Hands/Slot19"))  # the diaper to throw
