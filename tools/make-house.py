#!/usr/bin/env python3
"""Writes the scenes played in the house: "GamePlay 3" and "SurvivalMode". The house, its
people, the in-level interface and the level content come from tools/scenegen.

Run from anywhere: python3 tools/make-house.py [output-folder]   (default assets/scenes)
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from scenegen.core import scenes_folder, write_scene  # noqa: E402
from scenegen.gameplay import gameplay_objects  # noqa: E402
from scenegen.interface import LEVEL_TEXTS  # noqa: E402
from scenegen.levels import STORY, level25  # noqa: E402

GENERATOR = "tools/make-house.py"
SURVIVAL = {25: level25.LEVEL}
# The survival set-up shows text entry 23: in its own scene that is the survival intro.
SURVIVAL_TEXTS = LEVEL_TEXTS[:23] + [level25.INTRO] + LEVEL_TEXTS[24:]
# "GamePlay 3" plays the survival level too: a stored level 25 may be started there.
SCENES = {"GamePlay 3": lambda: gameplay_objects(STORY | SURVIVAL),
          "SurvivalMode": lambda: gameplay_objects(SURVIVAL, SURVIVAL_TEXTS)}

if __name__ == "__main__":
    folder = scenes_folder(__doc__.splitlines()[0])
    for name, build in SCENES.items():
        # The in-level texts are written as \u escapes, as this scene always was.
        write_scene(folder, name, build(), GENERATOR, ascii_only=True)
