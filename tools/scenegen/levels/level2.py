"""Level 2: the baby cries for her pacifier: wash it at the sink and give it to her."""

from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(2)
LEVEL = KIT.level(KIT.Pc() + final("FIN"))
