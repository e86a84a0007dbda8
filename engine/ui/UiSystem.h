#pragma once
// The user interface: canvases, the selected object, and what a screen point hits.

namespace cradle {

class Context;

class UiSystem {
 public:
  explicit UiSystem(Context& context);
  ~UiSystem();

 private:
  Context& context_;
};

}  // namespace cradle
