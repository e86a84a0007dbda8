// The self-promotion ad widget: the request with its measured rectangles, the answer shown
// with its pictures, other widgets hidden, the click reported, and every way an answer can
// stop the handler part-way.

#include <string>
#include <vector>

#include "tests/game/ads/SelfAdFixture.h"
#include "tests/support/LoopbackServer.h"

namespace cradle::test {
namespace {

// Installs the host and the scheduler up front, so its tests start with a widget: making it
// enables it, a frame sends the request, and answer() plays the host's reply. The tests at the end
// use SelfAdFixture directly because they need a different set-up or lack a part of it.
class NativeSelfad : public SelfAdFixture {
 protected:
  NativeSelfad() {
    useHost();
    makeScheduler();
  }
};

// The horizontal numbers follow the same way as the vertical ones: the scale is 1080 / 540 = 2 and
// the left edge is (1080 - 200) / 2 = 440. The second rectangle, 160 x 40 at 460;960, lies inside
// the first and is followed by the button's picture name.
TEST_F(NativeSelfad, SendsTheMeasuredRectanglesAfterEnabling) {
  Widget w = makeWidget("UI");
  EXPECT_FALSE(w.shown()) << "the panel waits for an answer";
  EXPECT_TRUE(hostCalls("showNativeImage_selfId").empty()) << "the request starts 0.01 s later";
  frames(1);

  // 540 x 960 units on 1080 x 1920 pixels: the 100 x 50 panel in the middle is 200 x 100
  // pixels with its top edge 910 pixels below the top of the screen.
  EXPECT_EQ(hostCalls("showNativeImage_selfId"),
            std::vector<std::string>{"host method=showNativeImage_selfId "
                                     "args=[pos-UI,440;910;200;100,460;960;160;40;btn,7]"});
  // The widget keeps the screen size in canvas units, while the rectangles it sends are in pixels.
  // The log lines checked below show both.
  EXPECT_EQ(w.ad->sw(), 540);
  EXPECT_EQ(w.ad->sh(), 960);
  EXPECT_TRUE(logged("540:960"));
  EXPECT_TRUE(logged("Native_Selfad=OnEnable"));
  EXPECT_TRUE(logged("1080,1920"));
  frames(1);
  EXPECT_EQ(picture(w.buttonImage), "btn") << "the button picture comes from the streaming folder";
}

TEST_F(NativeSelfad, FlushAdRepeatsTheRequest) {
  Widget w = makeWidget("UI");
  frames(1);
  w.ad->flushAd();
  // No frame runs in between, so flushAd sends at once, whereas enabling sends after a short
  // delay.
  EXPECT_EQ(hostCalls("showNativeImage_selfId").size(), 2u);
}

TEST_F(NativeSelfad, ShowsTheAnswerWithPicturesFromTheStreamingFolder) {
  Widget w = makeWidget("UI");
  frames(1);
  // An answer is a list of items separated by semicolons, each a key and a value separated by a
  // comma.
  answer("clickBnText,Play now;logo,logo.png;img,panel.png;icon,ads/icon.png");
  EXPECT_TRUE(w.shown());
  EXPECT_EQ(w.label->text(), "Play now");
  EXPECT_EQ(picture(w.logo), "logo");
  EXPECT_EQ(picture(w.panel), "panel") << "img wins over icon";
  EXPECT_TRUE(logged("img：panel.png"));
  EXPECT_TRUE(ctx.errors.empty());
}

TEST_F(NativeSelfad, DownloadsPicturesOverHttp) {
  // The picture comes from a server inside the test, so the download path is exercised without a
  // network.
  test::LoopbackServer server(test::pictureResponse(testPatternBytes()));
  Widget w = makeWidget("UI");
  frames(1);
  // The empty img makes the widget fall back to icon. The query ?v=2 belongs to the address but
  // not to the picture's name, which is plain icon.
  answer("clickBnText,Go;logo,;img,;icon," + server.url("/promo/icon.png?v=2"));
  settleDownloads();
  EXPECT_EQ(picture(w.panel), "icon");
  EXPECT_EQ(picture(w.logo), "") << "an empty logo address loads nothing";
  EXPECT_TRUE(logged("icon:" + server.url("/promo/icon.png?v=2")));
}

TEST_F(NativeSelfad, ANewAnswerReplacesThePicturesAndReleasesTheOldOnes) {
  Widget w = makeWidget("UI");
  frames(1);
  answer("clickBnText,A;logo,logo.png;img,panel.png");
  // Both answers load two pictures, so an equal count means that the first two were released.
  // Keeping them would raise the count by two.
  const size_t held = RuntimeTextures::of(*ctx).size();
  w.ad->flushAd();
  answer("clickBnText,B;logo,ads/icon.png;img,logo.png");
  EXPECT_EQ(w.label->text(), "B");
  EXPECT_EQ(picture(w.logo), "icon");
  EXPECT_EQ(picture(w.panel), "logo");
  EXPECT_EQ(RuntimeTextures::of(*ctx).size(), held) << "nothing is cached across answers";
}

TEST_F(NativeSelfad, OnlyTheWidgetWithTheLatestAnswerStaysVisible) {
  Widget first = makeWidget("First");
  frames(1);
  answer("clickBnText,1;logo,;img,panel.png");
  // Asserted because the hiding checked below would prove nothing if this panel had never been
  // shown.
  ASSERT_TRUE(first.shown());

  Widget second = makeWidget("Second");
  frames(1);
  answer("clickBnText,2;logo,;img,panel.png");
  EXPECT_TRUE(second.shown());
  EXPECT_FALSE(first.shown());
  EXPECT_EQ(first.label->text(), "1") << "the hidden widget keeps its content";
}

TEST_F(NativeSelfad, ClickReportsToTheHostAndHidesThePanel) {
  Widget w = makeWidget("UI");
  frames(1);
  answer("clickBnText,Go;logo,;img,panel.png");
  ASSERT_TRUE(w.shown());
  EXPECT_TRUE(w.button->click());
  EXPECT_EQ(hostCalls("nativeImageBtnClicked_self").size(), 1u);
  EXPECT_FALSE(w.shown());
}

TEST_F(NativeSelfad, EnablingAgainHidesThePanelAndAsksAgain) {
  Widget w = makeWidget("UI");
  frames(1);
  answer("clickBnText,Go;logo,;img,panel.png");
  w.object->setActive(false);
  w.object->setActive(true);
  // Checked before the next frame: enabling hides the old panel immediately, and the new request
  // goes out only afterwards.
  EXPECT_FALSE(w.shown());
  frames(1);
  EXPECT_EQ(hostCalls("showNativeImage_selfId").size(), 2u);
}

TEST_F(NativeSelfad, AnswerForADestroyedWidgetIsDropped) {
  Widget w = makeWidget("UI");
  frames(1);
  ctx.world().destroy(*w.object);
  // The frame lets the destruction take effect before the late answer arrives. Unlike a message
  // for a missing ADManager, this answer must leave no error.
  frames(1);
  answer("clickBnText,Go;logo,;img,panel.png");
  EXPECT_TRUE(ctx.errors.empty());
}

// ---- answers that stop part-way ------------------------------------------------------------

struct StopCase {
  const char* name;
  const char* answer;
  bool shown;           // the panel was shown before the handler stopped
  bool othersHidden;    // the other widget's panel was hidden
  const char* label;    // the button text afterwards
  // An empty value and a missing key are different cases: "logo," loads nothing and the handler
  // goes on, while an answer without logo stops it at that point.
  const char* logo;     // the logo picture afterwards
  const char* panel;    // the panel picture afterwards
  // Item numbers in these lines count from 0, so the second item of
  // "clickBnText,Go;oops;logo,logo.png" is reported as item 1.
  const char* logPart;  // a line saying where and why it stopped; empty when it did not
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

// The rows show the order in which the handler works. An empty answer ends before the panel is
// shown. A malformed or repeated item stops it after that, but before other widgets are hidden.
// Then the button text, logo, img and, when img is empty, icon are taken in turn, and a missing
// key keeps what the earlier steps did. Changing that order in the handler changes the expected
// values here.
const StopCase kStopCases[] = {
    {"EmptyAnswer", "", false, false, "", "", "", ""},
    {"ItemWithoutComma", "clickBnText,Go;oops;logo,logo.png", true, false, "", "", "",
     "item 1 'oops' has no ','"},
    {"DuplicateKey", "clickBnText,Go;logo,;clickBnText,Again", true, false, "", "", "",
     "item 2 'clickBnText,Again' repeats its key"},
    {"NoButtonText", "logo,logo.png;img,panel.png", true, true, "", "", "",
     "answer has no 'clickBnText'"},
    {"NoLogo", "clickBnText,Go;img,panel.png", true, true, "Go", "", "", "answer has no 'logo'"},
    {"NoImg", "clickBnText,Go;logo,logo.png;icon,panel.png", true, true, "Go", "logo", "",
     "answer has no 'img'"},
    {"EmptyImgAndNoIcon", "clickBnText,Go;logo,logo.png;img,", true, true, "Go", "logo", "",
     "answer has no 'icon'"},
    {"EmptyImgAndEmptyIcon", "clickBnText,Go;logo,;img,;icon,", true, true, "Go", "", "", ""},
    {"IconAfterEmptyImgWithTrailingSeparator", "clickBnText,Go;logo,;img,;icon,panel.png;", true,
     true, "Go", "", "panel", ""},
    {"EmptyKeysAreSkipped", ";,x;clickBnText,Go;;logo,;img,panel.png", true, true, "Go", "",
     "panel", ""},
    {"ValueEndsAtTheSecondComma", "clickBnText,Go,more;logo,logo.png,x;img,panel.png", true, true,
     "Go", "logo", "panel", ""},
    {"ShortWebpEndingIsRemoved", "clickBnText,Go;logo,logo.png.short.webp;img,panel.png", true,
     true, "Go", "logo", "panel", ""},
    {"PathsOutsideTheStreamingFolderAreRefused",
     "clickBnText,Go;logo,../secret.png;img,file:///etc/passwd", true, true, "Go", "", "",
     "outside the streaming folder"},
    {"OtherSchemesAreRefused", "clickBnText,Go;logo,;img,ftp://example.org/a.png", true, true, "Go",
     "", "", "uses scheme 'ftp'"},
};

class SelfadAnswerStops : public NativeSelfad, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SelfadAnswerStops, KeepWhatWasDoneBeforeAndDoNothingAfter) {
  const StopCase& c = GetParam();
  // Another widget is shown first so that there is something to hide. Whether it stays visible
  // tells stops before the hiding step from stops after it.
  Widget other = makeWidget("Other");
  frames(1);
  answer("clickBnText,Other;logo,;img,panel.png");
  ASSERT_TRUE(other.shown());

  Widget w = makeWidget("Mine");
  frames(1);
  answer(c.answer);
  EXPECT_EQ(w.shown(), c.shown);
  EXPECT_EQ(other.shown(), !c.othersHidden);
  EXPECT_EQ(w.label->text(), c.label);
  EXPECT_EQ(picture(w.logo), c.logo);
  EXPECT_EQ(picture(w.panel), c.panel);
  // An empty logPart skips the check; it does not claim that nothing was logged.
  if (*c.logPart) {
    EXPECT_TRUE(logged(c.logPart)) << c.logPart;
  }
  // A faulty answer is logged as an ordinary line and must not count as an error. The message
  // after the macro is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(ctx.errors.empty()) << ctx.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, SelfadAnswerStops, ::testing::ValuesIn(kStopCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- set-up faults -------------------------------------------------------------------------

TEST_F(SelfAdFixture, WithAdsOffThePanelStaysHidden) {
  DesktopHostSettings settings;
  settings.adMode = 0;
  useHost(settings);
  makeScheduler(gnhw::CN);
  Widget w = makeWidget("UI");
  settle();
  EXPECT_FALSE(w.shown());
  // With ads off the request itself is left out, so the panel is not merely waiting for an answer.
  EXPECT_TRUE(hostCalls("showNativeImage_selfId").empty());
}

TEST_F(SelfAdFixture, WithoutASchedulerTheWidgetAsksLaterInGameTimeAndLogsTheMissingOne) {
  useHost();
  Widget w = makeWidget("UI");
  settle();
  EXPECT_FALSE(w.shown());
  EXPECT_TRUE(logged("ADManager.showNativeImageId: no ad scheduler"));
}

TEST_F(SelfAdFixture, AButtonPictureNameThatLeavesTheStreamingFolderIsNotLoaded) {
  useHost();
  makeScheduler();
  // The second argument is the button's picture name. It goes through the same kind of check as a
  // name in AdPictureSource, where a path separator is refused.
  Widget w = makeWidget("UI", "../secret");
  settle();
  EXPECT_EQ(picture(w.buttonImage), "");
  EXPECT_TRUE(logged("is not a plain file name"));
  EXPECT_EQ(hostCalls("showNativeImage_selfId").size(), 1u) << "the request still goes out";
}

TEST_F(SelfAdFixture, WithoutAClickButtonNothingIsRequested) {
  useHost();
  makeScheduler();
  // Passing false keeps the widget from being enabled yet, so clickBtn can be cleared before the
  // first enable looks at it.
  Widget w = makeWidget("UI", "btn", false);
  set(*w.ad, "clickBtn", FieldValue{static_cast<GameObject*>(nullptr)});
  w.object->parent()->setActive(true);
  settle();
  EXPECT_TRUE(hostCalls("showNativeImage_selfId").empty());
  ctx.expectError("'UI/Ad': clickBtn is not set or has no image; no ad requested");
}

TEST_F(SelfAdFixture, WithoutACanvasNothingIsRequested) {
  useHost();
  makeScheduler();
  Widget w = makeWidget("UI", "btn", false);
  // Detaching the widget takes it out of the canvas hierarchy before it is enabled. It also
  // shortens its path, so the error names 'Ad' where the test above has 'UI/Ad'.
  ctx.world().setParent(*w.object, nullptr);
  w.object->setActive(true);
  settle();
  EXPECT_TRUE(hostCalls("showNativeImage_selfId").empty());
  ctx.expectError("'Ad': no canvas in its hierarchy; no ad requested");
}

}  // namespace
}  // namespace cradle::test
