"""The ad layer: persistent objects the host calls back by name. Every scene carries them;
the first scene that holds them makes them, later copies remove themselves."""

from scenegen.core import obj
from scenegen.ui import canvas_scaler, image

# The market of the build: 1 = domestic (CN); the interface texts are Chinese.
LOCALE_AREA = 1


def ad_objects(ui):
    placeholders = [ui.ui(n, (0, 0), (320, 100), active=False)
                    for n in ("native", "nativeImg", "InsertTest", "bannerTest", "videoTest",
                              "InsertVideo", "gameCenterDialog")]
    ad_manager = obj("ADManager", persistent=True,
                     components=[{"type": "ADManager", "Locale_area": LOCALE_AREA}],
                     children=[obj("Canvas_AD", components=[canvas_scaler()], children=[
                         # The domestic start notice lets taps through to the panels under it.
                         ui.ui("Image", (0, 0), (300, 120), [image([1, 1, 1], catches=False)],
                               active=False),
                         ui.ui("ADTest", (0, 0), (1280, 720), children=placeholders)])])
    publisher = obj("ZentrixAdsManager", persistent=True,
                    components=[{"type": "ZentrixAdsManager"}])
    # "MobileController" is not scene data: the host wrapper makes it (persistent) on first use,
    # and a scene copy would be a second object under the name the host calls back.
    return [ad_manager, publisher]
