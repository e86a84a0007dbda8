#pragma once
// The input source of headless runs: hands each scripted command to the game in the frame
// whose real time reaches its "at". A command that cannot be carried out is logged with
// its line number and the run goes on. A scripted axis holds its value every frame until
// the script sets it to 0, so a window's own input resetting its axes per frame does not
// cancel it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CachedLookup.h"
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

// findButtonBoundTo for a caller that asks every frame: each binding's answer is kept while
// the scene tree stays the same.
class BoundButtons {
 public:
  Button* find(Context& context, std::string_view op);

 private:
  struct Entry {
    std::string op;
    CachedLookup<Button> button;
  };
  std::vector<Entry> entries_;
};

}  // namespace cradle
