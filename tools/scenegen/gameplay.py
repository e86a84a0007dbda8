"""A gameplay scene: the house with the mother, the baby, the level runtime, the in-level
interface, the spawns, the walking graph, the ad objects and the content of the levels it
plays. Every scene played in the house is built here, so they cannot drift apart."""

from scenegen.actors import (baby, cues, finish_point, game_manager, mother, pick_sound,
                             step_marker)
from scenegen.ads import ad_objects
from scenegen.chain import level_content
from scenegen.core import obj
from scenegen.house import HOUSE_ROTATION, house, spawns, waypoints, world
from scenegen.interface import LEVEL_TEXTS, canvas, level_loader
from scenegen.names import LEVEL_COUNT
from scenegen.ui import IN_LEVEL


def levels(content):
    """Levels/Level0..25, inactive; `content` maps a level number to its `Level`."""
    return obj("Levels", world(0, 0, 0), rotation=HOUSE_ROTATION, children=[
        obj(f"Level{i}", active=False,
            **({"children": level_content(i, content[i])} if i in content else {}))
        for i in range(LEVEL_COUNT)])


def gameplay_objects(content, level_texts=LEVEL_TEXTS):
    return [
        # Its start restores the time scale a paused scene left behind, before the level's
        # text panel stops it again.
        level_loader(),
        game_manager(),  # its start activates the level root
        house(),
        mother(),
        step_marker(),
        pick_sound(),
        baby(),
        cues(),
        finish_point(),
        canvas(level_texts),
        spawns(),
        levels(content),
        waypoints(),
        # A warm light from high up: short shadows that set the furniture on the floor.
        obj("Directional Light", rotation=[65, -30, 0],
            components=[{"type": "Light", "lightType": "directional", "intensity": 1,
                         "color": [1.0, 0.9, 0.76]}]),
    ] + ad_objects(IN_LEVEL)
