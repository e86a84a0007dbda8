"""Level 25, the survival level: 27 care routines at the crib against a count-up clock whose
deadline grows with every routine done; food and coffee come back after the first three.
The completion panel has no Next here: there is no level after this one."""

from scenegen.chain import RESPAWN_LISTS, Item, final
from scenegen.core import obj
from scenegen.levels.kit import Kit

# The level's text in its own scene (its set-up shows text entry 23 there).
INTRO = "时钟一直往上走：每照顾好宝宝一次，时限就延长一些。别忘了自己吃饭、喝咖啡、上厕所！"

KIT = Kit(25)
# The first feeding from the fridge puts the baby's pacifier back on its table, dirty; the
# pacifier routine after it puts the spare one by the sink away.
PACIFIER_BACK = {"cleanPacifier": KIT.given("Pacifier", "CRB"),
                 "dirtyPacifier": KIT.lying("DirtyPacifier")}
SPARE_AWAY = {"cleanPacifier": KIT.lying("SparePacifier")}
LEVEL = KIT.level(
    KIT.FdR() + KIT.Dp() + KIT.Pc() + KIT.Pc() + KIT.FdE(**PACIFIER_BACK) + KIT.Pc(**SPARE_AWAY)
    + KIT.Dp() + KIT.Dp() + KIT.Pc() + KIT.FdR() + KIT.Pc() + KIT.Dp() + KIT.Pc() + KIT.FdE()
    + KIT.Ty("PurpleDuck") + KIT.Ty("YellowDuck") + KIT.FdR() + KIT.Ty("YellowBall")
    + KIT.Dp() + KIT.Ty("PurpleBall") + KIT.Pc() + KIT.Dp() + KIT.Pc() + KIT.Ty("YellowDuck")
    + KIT.FdE() + KIT.Dp() + KIT.Ty("YellowBall") + final("FIN"), every_point=RESPAWN_LISTS)
# Switched on with the level's content, it hides the completion panel's Next.
LEVEL.items.append(Item(obj("NoNext", components=[
    {"type": "ObjectFalseOnActive", "obj": "Canvas/CompletePanel/NextButton"}])))
