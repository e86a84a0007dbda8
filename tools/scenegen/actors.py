"""The people and the level runtime of a gameplay scene: the mother with her hands, arrow
and effects, the baby and the cues over her, the game manager and the finish point."""

from scenegen.core import block, effect, obj, trigger
from scenegen.house import (BABY_LYING, BABY_ONESIE, BABY_SIZE, CEILING_Y, END_SPOTS, EYE,
                            HALF_HEIGHT, HOUSE_ROTATION, SPAWN0, WHITE, world)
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


def slots():
    out = []
    for i in range(23):
        s = obj(f"Slot{i}", prefab="ItemSlot")
        if i in SLOT_COLLIDERS:
            s["tag"], collider = SLOT_COLLIDERS[i]
            s["components"] = [collider]
        if i == 19:
            s["position"] = list(DIAPER_POSE)
        if i == 18:
            s["children"] = [obj("Nozzle", (0, -0.85, 0.15), children=[
                effect("Dust", (0, 0.1, 0), (0.3, 0.2, 0.3), [0.8, 0.75, 0.7])],
                components=[trigger((0.4, 0.3, 0.3)),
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
                   obj("Model", (0, BABY_MODEL_Y, 0), prefab="Visual", rotation=BABY_LYING,
                       scale=BABY_SIZE,
                       components=[{"type": "MeshRenderer", "mesh": "baby",
                                    "color": BABY_ONESIE}])])


# The baby lies on the mattress (0.6 m up in the crib), her face up and her head towards -x.
# Her face: 0.165 m from her middle towards her head and 0.1 m above it, where the crying
# look (tears and a wailing mouth, shown with the crying sound) lies over it.
BABY_MODEL_Y = -0.15
CRY_FACE = (-0.165, BABY_POS[1] + BABY_MODEL_Y + 0.0965, 0)
CRY_FACE_SIZE = [0.14, 0.1, 0.013]


# The cues over the baby: thought clouds (in the cloud panel, shown 1 s into the level) and
# the crying sound. Each level shows its own cues at set-up. A cloud shows what she wants.
CLOUDS = [("feedercloud", "FeederCloud", [1, 1, 1], "bottle"),
          ("diapercloud", "DiaperCloud", [0.95, 0.95, 0.8], "diaper"),
          ("pacifiercloud", "PacifierCloud", [0.8, 0.9, 1], "pacifier"),
          ("purpleDuckToy", "PurpleDuckCloud", [0.8, 0.6, 0.9], "duck"),
          ("YellowDuckToycloud", "YellowDuckCloud", [1, 0.95, 0.5], "duck"),
          ("yellowBallCloud", "YellowBallCloud", [1, 0.9, 0.3], "sphere"),
          ("purpleBallCloud", "PurpleBallCloud", [0.7, 0.5, 0.9], "sphere"),
          ("elephantcloud", "ElephantCloud", [0.7, 0.7, 0.75], "elephant"),
          ("couchCloud", "CouchCloud", [0.5, 0.5, 0.8], "couch"),
          ("vacuumCloud", "VacuumCloud", [0.8, 0.3, 0.3], "roundedBox"),
          ("swing", "SwingCloud", [0.9, 0.8, 0.6], "roundedBox")]


def cues():
    clouds = []
    for field, name, c, mesh in CLOUDS:
        clouds.append(obj(name, active=False, children=[
            obj("Puff", prefab="Visual", scale=[0.5, 0.3, 0.1],
                components=[{"type": "MeshRenderer", "mesh": "sphere", "color": [1, 1, 1]}]),
            obj("Item", (0, 0, -0.08), prefab="Visual", scale=[0.16, 0.16, 0.08],
                components=[{"type": "MeshRenderer", "mesh": mesh, "color": c}])]))
    return obj("Cues", world(BABY_POS[0], 1.9, BABY_POS[2]), rotation=HOUSE_ROTATION, children=[
        obj("CloudPanel", active=False, children=clouds),
        obj("BabyCry", active=False, components=[
            {"type": "AudioSource", "clip": "cry", "loop": True, "playOnAwake": True}],
            children=[obj("CryingFace", (CRY_FACE[0], CRY_FACE[1] - 1.9, CRY_FACE[2]),
                          prefab="Visual", rotation=BABY_LYING, scale=CRY_FACE_SIZE,
                          components=[{"type": "MeshRenderer", "mesh": "tears"}])]),
    ])


def cue_refs():
    refs = {field: f"Cues/CloudPanel/{name}" for field, name, _, _ in CLOUDS}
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


