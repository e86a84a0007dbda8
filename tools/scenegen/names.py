"""Names several scenes refer to: clips, the level count, paths into the in-level canvas."""

LEVEL_COUNT = 26  # 0..24 story levels, 25 survival
CLICK = "click"
MUSIC = "music"
PICK_SOUND = "pick"
LAUGH_SOUND = "success"
WAIT_PANEL = "Canvas/CookingWaitPanel"
WAIT_BAR = "Canvas/CookingWaitPanel/FoodMakeBar"
