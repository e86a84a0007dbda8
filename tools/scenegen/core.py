"""Scene objects and the scene file: rounding, plain objects, boxes, triggers, the writer."""

import argparse
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SCENES = ROOT / "assets" / "scenes"


def r(v):
    """A number as the scene files write it: 6 decimals, whole numbers without a fraction."""
    v = round(v, 6) + 0.0
    return int(v) if v.is_integer() else v


def obj(name, pos=None, prefab=None, **keys):
    """An object entry; the keys keep their order, so regenerated files stay identical."""
    o = {"prefab": prefab} if prefab else {}
    o["name"] = name
    if pos is not None:
        o["position"] = [r(v) for v in pos]
    o.update(keys)
    return o


def colour(c):
    return [{"type": "MeshRenderer", "color": [r(v) for v in c]}]


def block(name, centre, size, c, solid=True):
    return obj(name, centre, prefab="Block" if solid else "Visual",
               scale=[r(v) for v in size], components=colour(c))


def box_from(name, x0, x1, y0, y1, z0, z1, c, solid=True):
    return block(name, ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2),
                 (x1 - x0, y1 - y0, z1 - z0), c, solid)


def effect(name, pos, size, c):
    """A hidden look that a script shows for a moment."""
    return block(name, pos, size, c, solid=False) | {"active": False}


def trigger(size, centre=(0, 0, 0)):
    t = {"type": "BoxCollider", "isTrigger": True, "size": [r(v) for v in size]}
    if any(centre):
        t["center"] = [r(v) for v in centre]
    return t


def dump(value, ascii_only, indent=0):
    """One object per line where it fits; containers of objects are broken up."""
    pad = " " * indent
    if isinstance(value, dict):
        nested = {k: v for k, v in value.items() if k in ("objects", "children")}
        flat = {k: v for k, v in value.items() if k not in nested}
        line = json.dumps(flat, ensure_ascii=ascii_only)
        if not nested:
            return pad + line
        head = line[:-1] + (", " if flat else "")
        parts = []
        for k, v in nested.items():
            items = ",\n".join(dump(c, ascii_only, indent + 1) for c in v)
            parts.append(f'"{k}": [\n{items}\n{pad}]')
        return pad + head + ", ".join(parts) + "}"
    return pad + json.dumps(value, ensure_ascii=ascii_only)


def write_scene(folder, name, objects, generator, ascii_only=False):
    """Writes folder/NAME.json, marked with the generator that owns it."""
    out = pathlib.Path(folder) / f"{name}.json"
    marker = f"by {generator}: edit the generator and rerun it, not this file"
    out.write_text(dump({"generated": marker, "objects": objects}, ascii_only) + "\n",
                   encoding="utf-8")
    print(f"wrote {out}")


def scenes_folder(description):
    """The generators' command line: an optional output folder, assets/scenes by default."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("folder", nargs="?", type=pathlib.Path, default=SCENES,
                        help="where the scene files go (default: assets/scenes)")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    return folder
