"""The people and the level runtime of a gameplay scene: the mother with her hands, arrow
and effects, the baby and the cues over her, the game manager and the finish point."""

from scenegen.core import block, effect, obj, trigger
from scenegen.house import (CEILING_Y, END_SPOTS, EYE, HALF_HEIGHT, HOUSE_ROTATION, SPAWN0,
                            WHITE, world)
from scenegen.names import LEVEL_COUNT, PICK_SOUND

# Item slots (index: tag, collider); the rest are plain placeholders.
SLOT_COLLIDERS = {
    0: ("Feeder", {"type": "SphereCollider", "isTrigger": True, "radius": 0.1}),
    1: ("CleanFedder", {"type": "SphereCollider", "isTrigger": True, "radius": 0.1}),
    6: ("Pacifier", {"type": "SphereCollider", "isTrigger": True, "radius": 0.1}),
    12: ("brush", {"type": "SphereCollider", "isTrigger": True, "radius": 0.08,
                   "center": [0, 0, 0.15]}),
    19: ("diaper", {"type": "BoxCollider", "size": [0.15, 0.15, 0.15]}),
}
DIAPER_POSE = (0, 0.45, 0.55)  # chest height, just outside the capsule

FEEDER, DIAPER, PACIFIER = ("cylinder", (0.08, 0.18, 0.08)), ("box", (0.28, 0.1, 0.22)), \
    ("sphere", (0.08, 0.05, 0.08))
PURPLE, YELLOW = [0.6, 0.3, 0.8], [1, 0.85, 0.15]
# What each slot looks like in her hands: (mesh, size, colour); the rest keep the plain look.
SLOT_LOOKS = {
    0: FEEDER + ([0.9, 0.9, 1],), 1: FEEDER + ([1, 1, 0.85],), 2: FEEDER + ([1, 1, 0.85],),
    16: FEEDER + ([1, 1, 0.85],), 21: FEEDER + ([1, 1, 0.85],),
    3: DIAPER + ([0.85, 0.8, 0.6],), 5: DIAPER + ([1, 1, 1],), 19: DIAPER + ([1, 1, 1],),
    4: ("cylinder", (0.1, 0.26, 0.1), [1, 1, 1]),
    6: PACIFIER + ([0.75, 0.7, 0.5],), 7: PACIFIER + ([0.6, 0.85, 1],),
    8: ("box", (0.15, 0.15, 0.12), PURPLE), 9: ("box", (0.15, 0.15, 0.12), YELLOW),
    10: ("sphere", (0.15, 0.15, 0.15), YELLOW), 11: ("sphere", (0.15, 0.15, 0.15), PURPLE),
    12: ("box", (0.04, 0.04, 0.3), [0.6, 0.4, 0.2]),
    13: ("box", (0.18, 0.16, 0.12), [0.65, 0.65, 0.7]),
    17: ("capsule", (0.25, 0.3, 0.25), [1.0, 0.85, 0.75]),
    18: ("box", (0.2, 0.5, 0.2), [0.8, 0.2, 0.2]),
    20: ("box", (0.45, 0.15, 0.35), [0.8, 0.7, 0.9]),
    22: ("box", (0.12, 0.06, 0.08), [1, 0.7, 0.8]),
}


def slots():
    out = []
    for i in range(23):
        s = obj(f"Slot{i}", prefab="ItemSlot")
        if i in SLOT_LOOKS:
            mesh, size, c = SLOT_LOOKS[i]
            s["overrides"] = {"Model": {"scale": list(size), "components": [
                {"type": "MeshRenderer", "mesh": mesh, "color": c}]}}
        if i in SLOT_COLLIDERS:
            s["tag"], collider = SLOT_COLLIDERS[i]
            s["components"] = [collider]
        if i == 19:
            s["position"] = list(DIAPER_POSE)
        if i == 18:
            s["children"] = [obj("Nozzle", (0, -0.85, 0.15), children=[
                effect("Dust", (0, 0.1, 0), (0.3, 0.2, 0.3), [0.8, 0.75, 0.7])],
                components=[trigger((0.7, 0.3, 0.7)),
                            {"type": "pipe", "diaper": 20, "trash": 20,
                             "particles": "./Dust"}])]
        out.append(s)
    return out


def arrow():
    """The direction arrow ahead of the mother, low in her view; it turns in world terms."""
    return obj("Arrow", (0, 0.3, 0.9), components=[
        {"type": "ArrowRotator", "FPoint": "FinishPoint", "stepPoint": "StepMarker"}],
        children=[
            block("Shaft", (0, 0, -0.05), (0.03, 0.03, 0.25), [0.2, 0.8, 0.3], solid=False),
            block("Head", (0, 0, 0.1), (0.09, 0.03, 0.09), [0.2, 0.8, 0.3], solid=False)
            | {"rotation": [0, 45, 0]},
        ])


# The arrow's starting marker on levels 1, 6, 7 and 12: about 3 m from those levels' spawns in
# the nursery, off their first points and the routes of level 0.
STEP_MARKER = (-14.2, -6.0)


def step_marker():
    return obj("StepMarker", world(STEP_MARKER[0], 0, STEP_MARKER[1]), rotation=HOUSE_ROTATION,
               active=False,
               components=[trigger((1.2, 2, 1.2), (0, 1, 0)),
                           {"type": "StepsArrowTrigger", "arrow": "Mother/Arrow"}],
               children=[block("Ring", (0, 0.01, 0), (1.0, 0.02, 1.0), [0.3, 0.9, 0.4],
                               solid=False)])


def mother():
    controller = {
        "type": "PlayerController",
        "objects": [f"./Hands/Slot{i}" for i in range(23)],
        "points": "Canvas/PointsPopup",
        "milkParticle": "./Effects/Milk",
        "water1": "./Effects/Water",
        "openfeeder": "./Effects/OpenFeeder",
        "powder": "./Effects/Powder",
        "powderCat": "./Effects/PowderCat",
        "bubblearticles": "./Effects/Bubbles",
        "bathwater": "House/Bathroom/Tub/Water",
        "uiManage": "Canvas",
        "infoImage": "Canvas/InfoImage",
        "infoText": "Canvas/InfoImage/InfoText",
        "daiper": "./Hands/Slot19",
        "playercamera": "./Camera",
        "player": ".",
        "diaperPos": "./DiaperPos",
        "anim": ".",
    }
    movement = {
        "type": "RigidbodyFirstPersonController", "cam": "./Camera", "footstepdelay": 0.4,
        "joyStickTutorial": "Canvas/Tutorial/JoyStick",
        "swipeToRotate": "Canvas/Tutorial/SwipeToRotate",
        "followFootprints": "Canvas/Tutorial/FollowFootprints",
        "m_FootstepSounds": ["step"],
        # A thinner ground-check sphere that reaches a little further down: at the script's
        # 0 and 0.01 the sphere touches a table top or bench edge below her middle when she
        # presses against it, and she stands "grounded" on a near-vertical normal, unable
        # to walk away.
        "advancedSettings": {"shellOffset": 0.1, "groundCheckDistance": 0.06},
    }
    return obj("Mother", world(SPAWN0[0], HALF_HEIGHT, SPAWN0[1]), tag="Player",
               rotation=[0, 270, 0],
               components=[
                   {"type": "RigidBody", "mass": 10, "freezeRotationX": True,
                    "freezeRotationY": True, "freezeRotationZ": True},
                   {"type": "CapsuleCollider", "radius": 0.4, "height": 1.6},
                   controller,
                   movement,
                   {"type": "Animator", "controller": "Mother"},
                   {"type": "AudioSource", "clip": "step", "volume": 0.6, "playOnAwake": False},
               ],
               children=[
                   obj("Camera", (0, EYE, 0), components=[{"type": "Camera", "main": True}]),
                   arrow(),
                   obj("Hands", children=slots()),
                   obj("DiaperPos", DIAPER_POSE),
                   obj("Effects", children=[
                       effect("Milk", (0, 0.25, 0.45), (0.03, 0.1, 0.03), WHITE),
                       effect("Water", (0, 0.2, 0.45), (0.2, 0.05, 0.2), [0.6, 0.8, 1.0]),
                       effect("OpenFeeder", (0, 0.2, 0.45), (0.08, 0.2, 0.08),
                              [0.9, 0.9, 0.6]),
                       effect("Powder", (0, 0.1, 0.5), (0.3, 0.3, 0.3), [1, 1, 1]),
                       effect("PowderCat", (0, 0.1, 0.5), (0.3, 0.3, 0.3), [1, 0.95, 0.9]),
                       effect("Bubbles", (0, 0.1, 0.5), (0.4, 0.2, 0.4), [0.85, 0.9, 1]),
                   ]),
               ])


BABY_POS = (-20, 0.9, -3.5)  # on the crib's mattress


def baby():
    return obj("Baby", world(*BABY_POS), rotation=HOUSE_ROTATION,
               components=[
                   {"type": "BabyAnimationController"},
                   {"type": "Animator", "controller": "Baby"},
                   {"type": "ClipAnimation", "clips": ["Take 001", "Excited"],
                    "lengths": [2.0, 1.5], "looping": ["Take 001"], "autoPlay": "Take 001"},
               ],
               children=[
                   obj("Model", (0, 0.12, 0), prefab="Visual", rotation=[90, 0, 0],
                       scale=[0.25, 0.3, 0.25],
                       components=[{"type": "MeshRenderer", "mesh": "capsule",
                                    "color": [1.0, 0.85, 0.75]}])])


# The cues over the baby: thought clouds (in the cloud panel, shown 1 s into the level) and
# the crying sound. Each level shows its own cues at set-up.
CLOUDS = [("feedercloud", "FeederCloud", [1, 1, 1]),
          ("diapercloud", "DiaperCloud", [0.95, 0.95, 0.8]),
          ("pacifiercloud", "PacifierCloud", [0.8, 0.9, 1]),
          ("purpleDuckToy", "PurpleDuckCloud", [0.8, 0.6, 0.9]),
          ("YellowDuckToycloud", "YellowDuckCloud", [1, 0.95, 0.5]),
          ("yellowBallCloud", "YellowBallCloud", [1, 0.9, 0.3]),
          ("purpleBallCloud", "PurpleBallCloud", [0.7, 0.5, 0.9]),
          ("elephantcloud", "ElephantCloud", [0.7, 0.7, 0.75]),
          ("couchCloud", "CouchCloud", [0.5, 0.5, 0.8]),
          ("vacuumCloud", "VacuumCloud", [0.8, 0.3, 0.3]),
          ("swing", "SwingCloud", [0.9, 0.8, 0.6])]


def cues():
    clouds = []
    for field, name, c in CLOUDS:
        clouds.append(obj(name, active=False, children=[
            obj("Puff", prefab="Visual", scale=[0.5, 0.3, 0.1],
                components=[{"type": "MeshRenderer", "mesh": "sphere", "color": [1, 1, 1]}]),
            obj("Item", (0, 0, -0.06), prefab="Visual", scale=[0.12, 0.12, 0.02],
                components=[{"type": "MeshRenderer", "mesh": "box", "color": c}])]))
    return obj("Cues", world(BABY_POS[0], 1.9, BABY_POS[2]), rotation=HOUSE_ROTATION, children=[
        obj("CloudPanel", active=False, children=clouds),
        obj("BabyCry", active=False, components=[
            {"type": "AudioSource", "clip": "cry", "loop": True, "playOnAwake": True}]),
    ])


def cue_refs():
    refs = {field: f"Cues/CloudPanel/{name}" for field, name, _ in CLOUDS}
    refs["cloudPanel"] = "Cues/CloudPanel"
    refs["babycry"] = "Cues/BabyCry"
    return refs


def game_manager():
    fields = {"type": "GameManager"} | cue_refs() | {
        "machine": "House/Utility/WashingMachine",
        "levels": [f"Levels/Level{i}" for i in range(LEVEL_COUNT)],
        "momSpawner": [f"Spawns/Mom{i}" for i in range(LEVEL_COUNT)],
        "FinishPointSpawner": [f"Spawns/Finish{i}" for i in range(LEVEL_COUNT)],
        "basketpoint": "Canvas/HUD/ThrowButton/BasketPoints",
        "momPlayer": "Mother",
        "basket": "House/Playroom/Basket",
        "finishPoint": "FinishPoint",
        "throwbutton": "Canvas/HUD/ThrowButton",
        "timeText": "Canvas/HUD/Clock",
        "uiManage": "Canvas",
        "lightpanel": "Canvas/LightPanel",
        "audioSource": ".",
    }
    return obj("GameManager", components=[
        fields, {"type": "AudioSource", "clip": "music", "loop": True, "playOnAwake": True,
                 "volume": 0.5}])


def finish_point():
    # Placed at set-up inside the ceiling slab over the level's end spot (Spawns/FinishN).
    fin_x, fin_z = END_SPOTS["FIN"]
    return obj("FinishPoint", world(fin_x, CEILING_Y, fin_z),
               components=[trigger((0.25, 0.25, 0.25)),
                           {"type": "FinishPointScript", "gamemanager": "GameManager",
                            "uiManage": "Canvas"}])


def pick_sound():
    return obj("picksound",
               components=[{"type": "AudioSource", "clip": PICK_SOUND, "playOnAwake": False}])


