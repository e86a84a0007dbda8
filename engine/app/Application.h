#pragma once
// Application services the scripts call: quit, open an external address, automatic screen
// orientation, the screen size, and the local clock's day of the month.

namespace cradle {

class Context;

class Application {
 public:
  explicit Application(Context& context) : context_(context) {}

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }

 private:
  Context& context_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
};

}  // namespace cradle
