"""Level 8: she chooses the purple ball (the sign over the toy shelf goes when it is taken),
then the pacifier and a diaper change."""

from scenegen import chain
from scenegen.chain import final
from scenegen.levels.kit import Kit

KIT = Kit(8)
CHOOSE = {"myscript": True, "choosni": KIT.lying("ChooseToySign")}
LEVEL = KIT.level(chain.Ty("CRB", take=KIT.take("PurpleBall", **CHOOSE),
                           give=KIT.given("PurpleBall", "CRB"))
                  + KIT.Pc() + KIT.Dp() + final("FIN"))
