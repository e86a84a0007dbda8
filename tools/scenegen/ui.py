"""Interface entries on a 1280x720 reference canvas: positions are canvas units from the
centre of the parent unless an anchor says otherwise.

The front end and the in-level interface share these builders but not their look: a `Ui`
holds one family's button size and label font, and the entry layout its files were first
written with (an explicit centre pivot, the active flag before or after the components),
kept so the committed scenes regenerate unchanged.
"""

from dataclasses import dataclass

from scenegen.core import obj

CENTRE = (0.5, 0.5)
BUTTON_COLOUR = [0.98, 0.75, 0.3]
PANEL_COLOUR = [0, 0, 0, 0.6]
INK = (0.1, 0.1, 0.1)


def canvas_scaler():
    return {"type": "Canvas", "scaleMode": "scaleWithScreen", "referenceSize": [1280, 720],
            "match": 0.5}


def image(c, catches=True):
    return {"type": "Image", "color": list(c), "catchesPointer": catches}


def label(text, size=28, c=INK):
    return {"type": "Text", "text": text, "fontSize": size, "color": list(c),
            "alignment": "middleCenter"}


@dataclass(frozen=True)
class Ui:
    button_size: tuple
    button_font: int
    writes_pivot: bool
    active_first: bool

    def rect(self, pos, size, anchor=CENTRE):
        rect = {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor)}
        if self.writes_pivot:
            rect["pivot"] = [0.5, 0.5]
        return rect | {"position": list(pos), "size": list(size)}

    def ui(self, name, pos, size, components=(), children=(), active=True, anchor=CENTRE,
           tag=None):
        o = obj(name)
        if self.active_first and not active:
            o["active"] = False
        o["components"] = [self.rect(pos, size, anchor)] + list(components)
        if not self.active_first and not active:
            o["active"] = False
        if tag:
            o["tag"] = tag
        if children:
            o["children"] = list(children)
        return o

    def text(self, name, pos, size, text, font=28, c=INK, active=True, anchor=CENTRE):
        return self.ui(name, pos, size, [label(text, font, c)], active=active, anchor=anchor)

    def button(self, name, pos, text, target, op, arg=None, size=None, active=True,
               colour=BUTTON_COLOUR, interactable=True, extra=(), children=(),
               anchor=CENTRE):
        """A button calling `op` ("Type.operation") on the object at path `target`."""
        size = size or self.button_size
        b = {"type": "Button", "target": target, "op": op}
        if arg is not None:
            b["arg"] = str(arg)
        if not interactable:
            b["interactable"] = False
        return self.ui(name, pos, size, [image(colour), b] + list(extra),
                       [self.text("Label", (0, 0), size, text, self.button_font)]
                       + list(children), active, anchor)

    def panel(self, name, children, c=PANEL_COLOUR, active=False):
        """A full-screen panel over a dimmed view, hidden until a script shows it."""
        return self.ui(name, (0, 0), (1280, 720), [image(c)], children, active)

    def slider(self, name, pos, tag, value):
        return self.ui(name, pos, (240, 24), [image([0.3, 0.3, 0.3]),
                                              {"type": "Slider", "min": 0, "max": 1,
                                               "value": value}],
                       [self.text("Label", (-160, 0), (80, 24), name.replace("Slider", ""),
                                  20)], anchor=(0, 1), tag=tag)


FRONT_END = Ui(button_size=(240, 70), button_font=30, writes_pivot=True, active_first=True)
IN_LEVEL = Ui(button_size=(220, 64), button_font=28, writes_pivot=False, active_first=False)
