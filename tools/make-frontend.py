#!/usr/bin/env python3
"""Writes the front-end scenes: Splash, Menu and LevelSelection, and the build
order (build.json, in the asset folder above the scenes folder).

Buttons are named after what they do, so scripted runs and screenshots can find them by path
("Canvas/MenuPanel/PlayButton"). The interface builders and the ad objects come from
tools/scenegen.

Run from anywhere: python3 tools/make-frontend.py [output-folder]   (default assets/scenes)
"""

import colorsys
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from scenegen.ads import ad_objects  # noqa: E402
from scenegen.core import obj, scenes_folder, write_scene  # noqa: E402
from scenegen.interface import LEVEL_TEXTS  # noqa: E402
from scenegen.names import CLICK, LEVEL_COUNT, MUSIC  # noqa: E402
from scenegen.ui import FRONT_END, PANEL_COLOUR, canvas_scaler, image, label  # noqa: E402

GENERATOR = "tools/make-frontend.py"
BUILD_ORDER = ["Splash", "Menu", "LevelSelection", "GamePlay 3", "SurvivalMode"]
PREVIEW_COUNT = 20  # levels 0..19 have a preview picture
WHITE = [1, 1, 1]



ui, text_ui, button, panel = FRONT_END.ui, FRONT_END.text, FRONT_END.button, FRONT_END.panel


def market_text(name, pos, size, chinese, english, font):
    """The same title twice, each kept only in its own market."""
    return [
        ui(name, pos, size, [label(chinese, font), {"type": "MarketObject", "language": "zh"}]),
        ui(name + "En", pos, size, [label(english, font),
                                    {"type": "MarketObject", "language": "en"}]),
    ]


def canvas(children):
    return obj("Canvas", components=[canvas_scaler()],
               children=[ui("Background", (0, 0), (1280, 720), [image([0.99, 0.93, 0.86])])]
               + list(children))


def camera():
    return obj("Main Camera", tag="MainCamera", position=[0, 1, -10],
               components=[{"type": "Camera", "main": True}])


def loading_panel(title="加载中…", always_level=False):
    bar = ui("LoadingBar", (0, -40), (800, 40), [
        image([0.3, 0.75, 0.35]), {"type": "Slider", "min": 0, "max": 1, "value": 0}])
    slider = {"type": "LoadingSlider", "loadingSlider": "./LoadingBar"}
    if always_level:
        slider["myScript"] = True
    return ui("LoadingPanel", (0, 0), (1280, 720), [image([0.2, 0.2, 0.3, 0.95]), slider], [
        text_ui("Title", (0, 60), (600, 80), title, 44, WHITE), bar], active=False)


# ---- scenes ----

def splash():
    logo = ui("Logo", (0, 40), (420, 220), [image([1, 0.72, 0.78])],
              market_text("Title", (0, 0), (400, 120), "宝贝摇篮", "Cradle", 64))
    return ad_objects(FRONT_END) + [
        camera(),
        canvas([logo, text_ui("Subtitle", (0, -160), (700, 60), "照顾宝宝的每一天", 32)]),
        obj("Splash", components=[{"type": "Splash", "img": "Canvas/Logo"}]),
    ]


def menu():
    me = "MenuManager"
    lock = ui("LockImage", (90, 25), (48, 48), [image([0.35, 0.35, 0.4], catches=False)],
              [text_ui("Label", (0, 0), (48, 48), "锁", 24, WHITE)])
    survival = button("SurvivalMode", (0, -150), "生存模式", "Canvas/MenuPanel/SurvivalMode",
                      "SurvivalModeManagerScrit.Level", 25, extra=[
                          {"type": "AudioSource", "clip": CLICK, "playOnAwake": False}, {
                          "type": "SurvivalModeManagerScrit",
                          "loadingPanel": "Canvas/LoadingPanel", "audioSource": ".",
                          "survivalLockImg": "./LockImage",
                          "lockedPopup": "Canvas/LockedPopup"}], children=[lock])
    menu_panel = ui("MenuPanel", (0, 0), (1280, 720), children=market_text(
        "Title", (0, 230), (700, 120), "宝贝摇篮", "Cradle", 72) + [
        button("PlayButton", (0, 50), "开始游戏", me, "MenuManager.Play", size=(300, 90)),
        button("SettingButton", (0, -50), "设置", me, "MenuManager.Setting"),
        survival,
        button("RateButton", (-540, -300), "评分", me, "MenuManager.RateUs", size=(160, 60)),
        button("ExitButton", (540, -300), "退出", me, "MenuManager.Exit", size=(160, 60)),
    ])
    # Each on-button lies under its off-button: hiding the off-button reveals it.
    setting_panel = panel("SettingPanel", [
        text_ui("Title", (0, 220), (600, 80), "设置", 56, WHITE),
        text_ui("MusicLabel", (-200, 80), (200, 70), "音乐", 36, WHITE),
        button("MusicOnButton", (120, 80), "音乐：关", me, "MenuManager.MusicOn",
               colour=[0.6, 0.6, 0.6]),
        button("MusicOffButton", (120, 80), "音乐：开", me, "MenuManager.MusicOff"),
        text_ui("SoundLabel", (-200, -30), (200, 70), "音效", 36, WHITE),
        button("SoundOnButton", (120, -30), "音效：关", me, "MenuManager.SoundOn",
               colour=[0.6, 0.6, 0.6]),
        button("SoundOffButton", (120, -30), "音效：开", me, "MenuManager.SoundOff"),
        button("BackButton", (0, -200), "返回", me, "MenuManager.Back"),
    ])
    exit_panel = panel("ExitPanel", [
        text_ui("Title", (0, 100), (800, 80), "确定要退出游戏吗？", 44, WHITE),
        button("YesButton", (-160, -60), "退出", me, "MenuManager.ExitYes"),
        button("NoButton", (160, -60), "取消", me, "MenuManager.ExitNo"),
    ])
    locked = ui("LockedPopup", (0, 0), (760, 300), [image([1, 1, 0.95]), {"type": "ClosePanel"}], [
        text_ui("Text", (0, 50), (700, 120), "完成前三关后解锁生存模式！", 36),
        button("CloseButton", (0, -90), "知道了", "Canvas/LockedPopup", "ClosePanel.Close"),
    ], active=False)
    manager = obj(me, components=[
        {"type": "AudioSource", "clip": MUSIC, "loop": True, "playOnAwake": True},
        {"type": "MenuManager", "exitPanel": "Canvas/ExitPanel",
         "settingPanel": "Canvas/SettingPanel", "menuPanel": "Canvas/MenuPanel",
         "musicOffBtn": "Canvas/SettingPanel/MusicOffButton",
         "soundOffBtn": "Canvas/SettingPanel/SoundOffButton", "btnClips": CLICK,
         "survivalLockImg": "Canvas/MenuPanel/SurvivalMode/LockImage"},
    ])
    return ad_objects(FRONT_END) + [
        camera(), manager,
        canvas([menu_panel, setting_panel, exit_panel, locked, loading_panel()]),
    ]


# A soft colour per preview picture, stepping round the hue circle.
def preview_colour(i):
    r, g, b = colorsys.hsv_to_rgb((i * 0.137) % 1, 0.35, 0.95)
    return [round(r, 3), round(g, 3), round(b, 3)]


LOCK_NOTICE = "Canvas/LevelPanel/LockNotice"


def level_button(i):
    # Eight columns keep the grid clear of the preview picture on the right.
    col, row = i % 8, i // 8
    pos = (-590 + col * 100, 210 - row * 95)
    # The lock covers the whole button and answers a tap (a shake and the lock notice)
    # until the level opens and the button hides it.
    lock = button("Lock", (0, 0), "锁", ".", "LockedLevel.Tapped", size=(88, 88),
                  colour=[0.55, 0.52, 0.5],
                  extra=[{"type": "LockedLevel", "notice": LOCK_NOTICE}])
    text = "生存" if i == 25 else str(i + 1)
    return button(f"Level{i}", pos, text, "LevelManager", "LevelManager.Level", i,
                  size=(88, 88), interactable=False,
                  extra=[{"type": "Levelscript", "lockimage": "./Lock", "levelNo": i}],
                  children=[lock])


def level_selection():
    me = "LevelManager"
    previews = [ui(f"Level{i}", (0, 0), (400, 240), [image(preview_colour(i))], [
        text_ui("Label", (0, 0), (400, 80), f"第{i + 1}关", 40)], active=False)
        for i in range(PREVIEW_COUNT)]
    level_panel = ui("LevelPanel", (0, 0), (1280, 720), children=[
        text_ui("Title", (0, 310), (600, 70), "选择关卡", 48),
        button("BackBtn", (-560, 310), "返回", me, "LevelManager.BackBtn", size=(140, 60)),
        # The selected level's frame comes first, so it draws as a border behind the button.
        ui("Levels", (0, 0), (1280, 720), children=[
            ui("SelectedFrame", (0, 0), (104, 104),
               [image([0.95, 0.55, 0.15], catches=False),
                {"type": "SelectionFrame", "group": "Canvas/LevelPanel/Levels"}])]
            + [level_button(i) for i in range(LEVEL_COUNT)]),
        ui("Preview", (380, 150), (420, 260), [image([0.9, 0.9, 0.9])], previews),
        ui("MissionBox", (-200, -210), (800, 140), [image([1, 1, 1, 0.9])], [
            text_ui("MissionTxt", (0, 0), (760, 120), "", 30)]),
        button("MissionButton", (380, -80), "任务详情", me, "LevelManager.missionCheck",
               size=(200, 60)),
        ui("MissionPopup", (380, -190), (420, 140), [image([1, 1, 0.9, 0.95])], [
            text_ui("MissionTxt", (0, 0), (400, 130), "", 24)]),
        button("PlayButton", (380, -300), "开始", me, "LevelManager.play", size=(260, 80),
               active=False),
        ui("LockNotice", (-200, -210), (700, 70), [image([0.1, 0.1, 0.15]),
                                                   {"type": "TimedHide", "seconds": 1.5}], [
            text_ui("Text", (0, 0), (680, 60), "完成前面的关卡才能解锁", 32, WHITE)],
           active=False),
    ])
    rate = ui("RatePrompt", (0, 0), (1280, 720), [image(PANEL_COLOUR),
                                                  {"type": "ShareAndRate", "numBetweenAsking": 3}], [
        text_ui("Title", (0, 120), (900, 80), "喜欢这个游戏吗？给我们评分吧！", 40, WHITE),
        button("RateNowButton", (-280, -40), "现在评分", "Canvas/RatePrompt", "ShareAndRate.RateUs"),
        button("LaterButton", (0, -40), "以后再说", "Canvas/RatePrompt", "ShareAndRate.AskLater"),
        button("NeverButton", (280, -40), "不再询问", "Canvas/RatePrompt", "ShareAndRate.DontAsk"),
    ])
    manager = obj(me, components=[
        {"type": "AudioSource", "clip": MUSIC, "loop": True, "playOnAwake": True},
        {"type": "LevelManager", "levelPanel": "Canvas/LevelPanel",
         "loadingPanel": "Canvas/LoadingPanel",
         "MissionTxt": "Canvas/LevelPanel/MissionBox/MissionTxt",
         "popUpMissionTxt": "Canvas/LevelPanel/MissionPopup/MissionTxt",
         "playButton": "Canvas/LevelPanel/PlayButton", "btnClips": CLICK,
         "sentences": LEVEL_TEXTS, "typingSpeed": 0.05,
         "levelImage": [f"Canvas/LevelPanel/Preview/Level{i}" for i in range(PREVIEW_COUNT)]},
    ])
    return ad_objects(FRONT_END) + [camera(), manager, canvas([level_panel, loading_panel(), rate])]


if __name__ == "__main__":
    folder = scenes_folder(__doc__.splitlines()[0])
    for name, build in (("Splash", splash), ("Menu", menu), ("LevelSelection", level_selection)):
        write_scene(folder, name, build(), GENERATOR)
    order = folder.parent / "build.json"
    order.write_text(json.dumps({"scenes": BUILD_ORDER}) + "\n")
    print(f"wrote {order}")
