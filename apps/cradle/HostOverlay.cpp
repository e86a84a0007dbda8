/*
 * Turns "host" trace events into placeholder drawings. The write side only records what an event
 * asked for: flags for the banner and native ad, end times for interstitials and videos, a list of
 * toasts. The draw side compares that state with the clock each time it runs, appends the drawings
 * and tells the application how much of the bottom edge is covered. Events arrive only once attach
 * has registered the overlay with the session.
 */
#include "apps/cradle/HostOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/session/GameSession.h"

namespace cradle {

namespace {

constexpr double kInterstitialSeconds = 2;
constexpr double kVideoSeconds = 2;  // the desktop host's default video length
constexpr double kToastSeconds = 2.5;
constexpr float kBannerHeight = 90;  // at a 720-pixel screen height

template <size_t N>
bool oneOf(std::string_view method, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), method) != names.end();
}

// Names are compared whole and case-sensitively, so an entry in these tables must stay spelled
// exactly as the event sends it.
constexpr std::array<std::string_view, 2> kBannerOn = {"showBanner", "CallBannerAd"};
constexpr std::array<std::string_view, 8> kInterstitial = {
    "showInsert",       "showInsertIdIndex", "showInsertId",    "showInsertSzie",
    "CallInterstialAd", "CallFullScreenAd",  "FullScreenVideo", "CallSplashAd"};
constexpr std::array<std::string_view, 2> kVideo = {"showVideo", "CallVedioRewardAd"};
constexpr std::array<std::string_view, 2> kNativeOn = {"showNative", "showNativeImage_self"};

void placeholder(std::vector<UiDraw>& out, UiBox box, float scale, const std::string& label) {
  out.push_back(UiDraw::filled(box, {0.2f, 0.2f, 0.25f, 0.85f}));
  out.push_back(UiDraw::label(box, {1, 1, 1, 1}, label, static_cast<int>(24 * scale),
                              TextAlignment::MiddleCenter));
}

}  // namespace

void HostOverlay::attach(GameSession& session) {
  session.addTraceListener(this);
}

void HostOverlay::write(const TraceStamp& stamp, std::string_view ev,
                        std::initializer_list<TraceField> fields) {
  if (ev != "host") return;
  std::string method;
  std::vector<std::string> args;
  for (const TraceField& f : fields) {
    if (f.key == "method") method = std::get<std::string>(f.value);
    if (f.key == "args") args = std::get<std::vector<std::string>>(f.value);
  }
  if (oneOf(method, kBannerOn)) banner_ = true;
  if (method == "hideBanner") banner_ = false;
  // A repeat restarts the time rather than adding to it: events at 10 s and 11 s end the
  // placeholder at 13 s, not 14 s.
  if (oneOf(method, kInterstitial)) interstitialUntil_ = stamp.realTime + kInterstitialSeconds;
  if (oneOf(method, kVideo)) videoUntil_ = stamp.realTime + kVideoSeconds;
  if (oneOf(method, kNativeOn)) native_ = true;
  if (method == "hideNative") native_ = false;
  if (method == "androidToast" && !args.empty())
    toasts_.push_back({args.front(), stamp.realTime + kToastSeconds});
}

void HostOverlay::draw(Context& context, std::vector<UiDraw>& out) {
  const double now = context.clock().realTime();
  const float w = static_cast<float>(context.app().screenWidth());
  const float h = static_cast<float>(context.app().screenHeight());
  const float s = h / 720;  // laid out for 1280 x 720
  const bool banner = adsShown_ && banner_;
  const float bannerHeight = kBannerHeight * s;
  // Set on every draw, with 0 when no banner shows, so the space is given back. Rounding up counts
  // a partly covered row as covered: a height of 700 gives 87.5, reported as 88.
  context.app().setCoveredBottom(banner ? static_cast<int>(std::ceil(bannerHeight)) : 0);
  if (adsShown_) {
    if (banner) placeholder(out, {(w - 640 * s) / 2, 0, 640 * s, bannerHeight}, s, "Banner ad");
    if (native_) placeholder(out, {w - 340 * s, h - 240 * s, 320 * s, 100 * s}, s, "Native ad");
    if (now < interstitialUntil_)
      placeholder(out, {(w - 800 * s) / 2, (h - 450 * s) / 2, 800 * s, 450 * s}, s,
                  "Interstitial ad");
    if (now < videoUntil_) placeholder(out, {0, 0, w, h}, s, "Rewarded video");
  }
  // Expired toasts go before the layout, so the remaining ones move down into the gap, oldest
  // lowest.
  std::erase_if(toasts_, [now](const Toast& t) { return t.until <= now; });
  // Starts above the 90-unit banner; steps of 64 leave 8 units between boxes 56 high.
  float y = 130 * s;
  for (const Toast& toast : toasts_) {
    const UiBox box{(w - 700 * s) / 2, y, 700 * s, 56 * s};
    out.push_back(UiDraw::filled(box, {0, 0, 0, 0.7f}));
    out.push_back(UiDraw::label(box, {1, 1, 1, 1}, toast.text, static_cast<int>(26 * s),
                                TextAlignment::MiddleCenter));
    y += 64 * s;
  }
}

}  // namespace cradle
