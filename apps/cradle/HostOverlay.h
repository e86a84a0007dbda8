#pragma once
// What a phone's host would put over the game, drawn by the desktop window as
// placeholders: the banner ad while it is shown, interstitials and videos for a moment,
// the native ad while it is shown, and toasts. It follows the desktop host's "host" trace
// events, so the game and the host need nothing extra for it. With ads off only the toasts
// show. The banner runs along the bottom edge, and while it shows the interface is laid out
// above it (Application::coveredBottom), so it never covers a button.

#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/window/WindowRunner.h"

namespace cradle {

class HostOverlay final : public WindowOverlay, public TraceSink {
 public:
  explicit HostOverlay(bool adsShown) : adsShown_(adsShown) {}

  void attach(GameSession& session) override;
  void draw(Context& context, std::vector<UiDraw>& out) override;
  void write(const TraceStamp& stamp, std::string_view ev,
             std::initializer_list<TraceField> fields) override;

 private:
  struct Toast {
    std::string text;
    double until;
  };

  bool adsShown_;
  bool banner_ = false;
  bool native_ = false;
  double interstitialUntil_ = -1;
  double videoUntil_ = -1;
  std::vector<Toast> toasts_;
};

}  // namespace cradle
