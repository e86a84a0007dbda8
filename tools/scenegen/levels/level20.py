"""Level 20: a change at the crib, then the brush from the craft shelf to the painting; the
brush touching the painting ends the level."""

from scenegen.chain import final, point, show
from scenegen.levels.kit import BRUSH_SLOT, Kit

KIT = Kit(20)
BRUSH = KIT.tagged("Brush", 0)
LEVEL = KIT.level([
    point("CRB.b"), point("TRH"), point("STK"), point("CRB.a"), point("CRS"),
    point("PNT", {"gates": [show(BRUSH_SLOT)]}),  # she has the brush (mark 0 hides the shelf one)
    final("PARK")[0],
], stops=[4, 4], marks={0: BRUSH})
