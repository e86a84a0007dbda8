"""The in-level interface: the canvas with its HUD, hand buttons and panels, and the loader
behind the completion panel's Next button. Canvas units, reference 1280 x 720."""

from scenegen.core import obj
from scenegen.names import LEVEL_COUNT
from scenegen.ui import IN_LEVEL, canvas_scaler, image, label

ui, text_ui, button, panel, slider = (IN_LEVEL.ui, IN_LEVEL.text, IN_LEVEL.button,
                                      IN_LEVEL.panel, IN_LEVEL.slider)

# The mission of each level: shown on the level text panel before the clock starts, and
# typed letter by letter in the level selection when the level is chosen.
LEVEL_TEXTS = [
    "宝宝饿哭了！去拿奶瓶，在水槽洗干净，到配奶机装好奶，再喂给宝宝。",
    "宝宝的尿布脏了，给宝宝换一块干净的尿布。",
    "宝宝在哭，把脏奶嘴洗干净再给宝宝。",
    "宝宝要奶嘴、要喝奶，还要换尿布，一件一件来。",
    "捡起尿布，把它扔进篮子里，投中十次。",
    "给宝宝换尿布、洗奶嘴、喂奶。",
    "宝宝哭了：洗奶嘴、换尿布、再洗奶嘴、喂奶。",
    "把小鸭子拿给宝宝玩，再喂奶、拿球、换尿布。",
    "给宝宝选一个玩具，再洗奶嘴、换尿布。",
    "洗奶嘴、拿玩具、喂奶、换尿布，别忘了喝咖啡。",
    "换尿布、拿球、喂奶、洗奶嘴，灯会忽明忽暗。",
    "照顾好宝宝，再把五筐衣服放进洗衣机。",
    "把宝宝抱到秋千上，再抱到沙发上照顾。",
    "把球给宝宝，抱宝宝到沙发，再用吸尘器吸干净尿不湿。",
    "宝宝哭了：洗奶嘴、换尿布、再洗奶嘴、喂奶。",
    "给宝宝洗澡，然后照顾宝宝的一切。",
    "在婴儿床、沙发和秋千之间照顾宝宝。",
    "用吸尘器把地上的尿不湿吸干净。",
    "忙碌的一天：洗衣服、喂奶、换尿布、洗奶嘴。",
    "在沙发和秋千之间照顾宝宝，别忘了吃饭。",
    "换好尿布，拿上刷子去画一幅画。",
    "换好尿布，再用吸尘器打扫。",
    "洗奶嘴，再给宝宝拿玩具大象。",
    "把宝宝抱到秋千，再抱到沙发。",
    "站在线后，把尿布扔进篮子里，投中十次。",
    "生存模式：尽可能久地照顾好宝宝。",
]


def input_hint(name, pos, size, touch, desktop, anchor):
    hint = text_ui(name, pos, size, touch, 32, active=False, anchor=anchor)
    hint["components"].append({"type": "InputHint", "touchText": touch, "desktopText": desktop})
    return hint


def hand_buttons():
    out = []
    for i in range(6):
        out.append(button(f"Food{i + 1}", (-120, 200), "吃", f"House/Kitchen/Table/Food{i + 1}",
                          "FoodAction.newButton", size=(120, 120), active=False,
                          anchor=(1, 0)))
    for i in range(6):
        out.append(button(f"Coffee{i + 1}", (-120, 200), "喝",
                          f"House/Kitchen/Table/Coffee{i + 1}", "coffee.newButton",
                          size=(120, 120), active=False, anchor=(1, 0)))
    return ui("HandButtons", (0, 0), (1280, 720), children=out)


def canvas(level_texts=LEVEL_TEXTS):
    """`level_texts`: the text panel's entries, one per level."""
    ui_manage = {
        "type": "UIManage",
        "completePanel": "./CompletePanel", "failedPanel": "./FailedPanel",
        "pausedPanel": "./PausedPanel", "rateUsPanel": "./RateUsPanel",
        "speedPanel": "./SpeedPanel", "gamemanager": "GameManager",
        "TextPanel": "./TextPanel",
        "levelText": [f"./TextPanel/LevelTexts/Level{i}" for i in range(LEVEL_COUNT)],
        "InterPanel": "./InterPanel", "Conversation": "./InterPanel/Conversation",
        "btnClick": "click", "revivePanel": "./RevivePanel",
        "reviveBtn": "./FailedPanel/ReviveButton",
        "fillbarPopup": "./FillbarPopup", "fillbarText": "./FillbarPopup/Text",
        "levelStars": [f"./CompletePanel/Stars/Star{i}" for i in range(1, 4)],
        "gradeText": "./CompletePanel/GradeText",
        "_levelManager": "LevelLoader",
    }
    me = "Canvas"
    # The basket levels show the throw button with the count of hits above it.
    throw_button = button("ThrowButton", (-120, 80), "扔", "Mother",
                          "PlayerController.ThrowButton", size=(140, 140), active=False,
                          anchor=(1, 0))
    throw_button["children"].append(text_ui("BasketPoints", (0, 110), (160, 60), "0", 36))
    hud = ui("HUD", (0, 0), (1280, 720), children=[
        text_ui("Clock", (0, -40), (200, 60), "0:00", 40, anchor=(0.5, 1)),
        button("PauseButton", (60, -40), "暂停", me, "UIManage.Paused", size=(100, 60),
               anchor=(0, 1)),
        slider("HungerSlider", (200, -100), "hungerSlider", 1),
        slider("ToiletSlider", (200, -140), "toiletSlider", 0),
        slider("CoffeeSlider", (200, -180), "coffeeSlider", 1),
        throw_button,
    ])
    # The survival level shows two entries at once (its set-up shows entry 23, the interface
    # the stored level's, 25): the last entry is a heading above the box, clear of the others.
    *story, last = level_texts
    entries = [text_ui(f"Level{i}", (0, 60), (900, 200), t, 32, active=False)
               for i, t in enumerate(story)]
    entries.append(text_ui(f"Level{len(story)}", (0, 200), (900, 70), last, 40, c=(1, 1, 1),
                           active=False))
    text_panel = ui("TextPanel", (0, 0), (1280, 720), [image([0, 0, 0, 0.6])], [
        ui("LevelTexts", (0, 0), (1000, 300), [image([1, 1, 0.95])], entries),
        button("OKButton", (0, -160), "好的", me, "UIManage.TextOK"),
    ], active=False)
    # Each star earned covers its empty outline.
    star_x = [-120 + 120 * i for i in range(3)]
    stars = [ui(f"StarSlot{i + 1}", (x, 0), (100, 100),
                [image([1, 1, 1, 0.85]) | {"sprite": "@starEmpty"}]) for i, x in enumerate(star_x)]
    stars += [ui(f"Star{i + 1}", (x, 0), (100, 100),
                 [image([1, 0.82, 0.15]) | {"sprite": "@star"}], active=False)
              for i, x in enumerate(star_x)]
    complete = panel("CompletePanel", [
        text_ui("Title", (0, 220), (600, 80), "任务完成！", 48, c=(1, 1, 1)),
        ui("Stars", (0, 100), (400, 120), children=stars),
        text_ui("GradeText", (0, 0), (300, 60), "0", 36, c=(1, 1, 1)),
        button("NextButton", (250, -180), "下一关", me, "UIManage.Next"),
        button("RestartButton", (0, -180), "重玩", me, "UIManage.Restart"),
        button("HomeButton", (-250, -180), "主页", me, "UIManage.Home"),
    ])
    failed = panel("FailedPanel", [
        text_ui("Title", (0, 220), (600, 80), "时间到了！", 48, c=(1, 1, 1)),
        button("ReviveButton", (0, 40), "看视频复活", me, "UIManage.ReviveClick",
               size=(300, 70)),
        button("RestartButton", (150, -120), "重玩", me, "UIManage.FailedRestart"),
        button("HomeButton", (-150, -120), "主页", me, "UIManage.Home"),
    ])
    paused = panel("PausedPanel", [
        text_ui("Title", (0, 220), (600, 80), "暂停", 48, c=(1, 1, 1)),
        button("ResumeButton", (0, 60), "继续", me, "UIManage.Resume"),
        button("RestartButton", (0, -40), "重玩", me, "UIManage.Restart"),
        button("HomeButton", (0, -140), "主页", me, "UIManage.Home"),
    ])
    revive = panel("RevivePanel", [
        text_ui("Title", (0, 120), (600, 80), "复活成功，再加30秒！", 40, c=(1, 1, 1)),
        button("OKButton", (0, -60), "继续", me, "UIManage.OFFPanel"),
    ])
    # The offer comes at many points of a long level, so it can be turned down.
    speed = panel("SpeedPanel", [
        text_ui("Title", (0, 160), (700, 80), "看视频，加速20秒！", 40, c=(1, 1, 1)),
        button("WatchButton", (0, 20), "看视频加速", me, "UIManage.videoSpeed", "0",
               size=(300, 70)),
        button("NoThanksButton", (0, -100), "不用了", f"{me}/SpeedPanel", "ClosePanel.Close"),
    ])
    speed["components"].append({"type": "ClosePanel"})
    rate = panel("RateUsPanel", [
        text_ui("Title", (0, 160), (700, 80), "喜欢这个游戏吗？给我们评分吧！", 36, c=(1, 1, 1)),
        button("RateNowButton", (150, -40), "现在评分", me, "UIManage.RateNow"),
        button("RateLaterButton", (-150, -40), "以后再说", me, "UIManage.RateLater"),
    ])
    fillbar = ui("FillbarPopup", (0, 0), (900, 320), [image([1, 1, 0.95])], [
        text_ui("Text", (0, 40), (860, 200), "", 28),
        button("CloseButton", (0, -110), "知道了", me, "UIManage.barrfullclose"),
    ], active=False)
    inter = ui("InterPanel", (0, 0), (1280, 720), [image([0, 0, 0, 0.4])], [
        ui("Conversation", (0, -200), (1000, 180), [image([1, 1, 1])], active=False),
        button("OKButton", (0, -320), "好的", me, "UIManage.Panelhide"),
    ], active=False)
    info = ui("InfoImage", (0, -120), (700, 80), [image([1, 1, 1, 0.9])], [
        text_ui("InfoText", (0, 0), (680, 70), "", 32)], active=False, anchor=(0.5, 1))
    wait_panel = ui("CookingWaitPanel", (0, 120), (400, 60), [image([1, 1, 1, 0.8])], [
        ui("FoodMakeBar", (0, 0), (380, 30), [image([0.3, 0.8, 0.3])], active=False)],
        active=False, anchor=(0.5, 0))
    # The walking and looking hints name the controls the player has; the footprint hint
    # sits low, under the view's middle where the baby is seen.
    tutorial = ui("Tutorial", (0, 0), (1280, 720), children=[
        input_hint("JoyStick", (200, 200), (360, 80), "用摇杆走动", "用 W/A/S/D 走动",
                   anchor=(0, 0)),
        input_hint("SwipeToRotate", (-240, 200), (400, 80), "滑动屏幕转身",
                   "按住鼠标拖动转身", anchor=(1, 0)),
        text_ui("FollowFootprints", (0, 60), (400, 80), "跟着脚印走", 32, active=False,
                anchor=(0.5, 0)),
    ])
    # Last child, so it covers everything while the next level loads.
    loading = ui("LoadingPanel", (0, 0), (1280, 720), [
        image([0.2, 0.2, 0.3, 0.95]),
        {"type": "LoadingSlider", "loadingSlider": "./LoadingBar", "myScript": True}], [
        text_ui("Title", (0, 60), (600, 80), "加载中…", 40, c=(1, 1, 1)),
        ui("LoadingBar", (0, -40), (800, 40), [
            image([0.3, 0.8, 0.3]), {"type": "Slider", "min": 0, "max": 1, "value": 0}]),
    ], active=False)
    return obj("Canvas", components=[
        canvas_scaler(),
        ui_manage,
    ], children=[
        hud, hand_buttons(), info, wait_panel, tutorial,
        # A finished routine's points: the pop-up scores as it hides (it hides itself when
        # no step does), so it shows what the score counts.
        ui("PointsPopup", (0, 80), (200, 60), [label("+25", 40, (1, 0.8, 0.1)),
                                               {"type": "TimedHide", "seconds": 1.5},
                                               {"type": "GradePoints"}], active=False),
        ui("LightPanel", (0, 0), (1280, 720), [image([0, 0, 0, 0.85], catches=False)],
           active=False),
        fillbar, inter, text_panel, complete, failed, paused, revive, speed, rate, loading,
    ])


# The in-level loader behind the completion panel's Next button.
def level_loader():
    return obj("LevelLoader", components=[
        {"type": "AudioSource", "clip": "click", "playOnAwake": False},
        {"type": "newLevelManagerForGameplay", "levelPanel": "Canvas/CompletePanel",
         "loadingPanel": "Canvas/LoadingPanel", "btnClips": "click", "audioSource": "."}])
