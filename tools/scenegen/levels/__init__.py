"""The content of each level of the gameplay scenes, one module per level."""

import importlib

STORY = {n: importlib.import_module(f"scenegen.levels.level{n}").LEVEL for n in range(25)}
