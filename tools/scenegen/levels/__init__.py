"""The content of each level of the gameplay scenes, one module per level."""

from scenegen.levels import level0

STORY = {0: level0.LEVEL}
