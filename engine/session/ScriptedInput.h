#pragma once
// The input source of headless runs: hands each scripted command to the game in the frame
// whose real time reaches its "at". A command that cannot be carried out is logged with
// its line number and the run goes on. A scripted axis holds its value every frame until
// the script sets it to 0, so a window's own input resetting its axes per frame does not
// cancel it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/session/InputScript.h"

namespace cradle {

class Button;
class Context;

class ScriptedInput final : public InputSource {
 public:
  ScriptedInput(Context& context, std::vector<InputCommand> commands)
      : context_(context), queue_(orderByTime(std::move(commands))) {}

  void poll() override;

 private:
  void apply(const InputCommand& command);
  void click(Button* button, const InputCommand& command, const std::string& what);
  void fail(const InputCommand& command, const std::string& why);

  Context& context_;
  InputQueue queue_;
  std::map<std::string, float, std::less<>> heldAxes_;
};

// The first active, enabled button bound to "Type.operation", in scene order.
Button* findButtonBoundTo(Context& context, std::string_view op);

// findButtonBoundTo for a caller that asks every frame: the active, enabled buttons are
// listed once while the scene tree stays the same, and each question looks through the list
// (a button's binding is read when asked, so a rebinding needs no tree change).
class BoundButtons {
 public:
  Button* find(Context& context, std::string_view op);

 private:
  std::vector<Button*> active_;  // in scene order
  std::uint64_t version_ = 0;    // never a tree's version
};

}  // namespace cradle
