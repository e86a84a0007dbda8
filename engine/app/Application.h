#pragma once
// Application services the scripts call: quit, open an external address, automatic screen
// orientation, the screen size, and the local clock's day of the month.

#include <functional>
#include <string>
#include <string_view>

namespace cradle {

class Context;

class Application {
 public:
  using UrlOpener = std::function<void(const std::string& address)>;
  using DayOfMonthSource = std::function<int()>;

  explicit Application(Context& context) : context_(context) {}

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }
  // Screen pixels along the bottom edge that something outside the game covers (the host's
  // banner); canvases lay the interface out above them. 0 by default.
  int coveredBottom() const { return coveredBottom_; }
  void setCoveredBottom(int pixels) { coveredBottom_ = pixels > 0 ? pixels : 0; }

  // Ends the game after the current frame.
  void quit();

  // Logs "open URL <address>" and hands the address to the opener, if one is set (the
  // windowed client sets a browser; headless runs only log).
  void openUrl(std::string_view address);
  void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

  // Whether the player plays by touch, as on a phone (the default); a desktop window says
  // no until a finger touches its screen.
  bool touchScreen() const { return touchScreen_; }
  void setTouchScreen(bool touch) { touchScreen_ = touch; }

  // Whether the screen follows the device's orientation.
  bool autoRotate() const { return autoRotate_; }
  void setAutoRotate(bool on) { autoRotate_ = on; }

  // 1..31 from the local calendar; a source set here replaces it (tests pin the date).
  // An empty source restores the real clock.
  int dayOfMonth() const;
  void setDayOfMonthSource(DayOfMonthSource source) { dayOfMonth_ = std::move(source); }

 private:
  Context& context_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  int coveredBottom_ = 0;
  bool autoRotate_ = false;
  bool touchScreen_ = true;
  UrlOpener opener_;
  DayOfMonthSource dayOfMonth_;
};

}  // namespace cradle
