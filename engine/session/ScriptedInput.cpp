/*
 * Plays timed commands into a running context. Each poll takes the commands that are due, turns
 * them into button clicks, input state, host messages or a quit request, and then writes the held
 * axes again. Press finds its button by binding and Click by object path, but both end in the same
 * click step, which logs a failure and carries on. BoundButtons answers the same question as the
 * Press search from a list it keeps between calls.
 */
#include "engine/session/ScriptedInput.h"

#include <algorithm>

#include "engine/context/Context.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace cradle {

namespace {
void collectButtons(GameObject& o, std::vector<Button*>& out) {
  // An inactive object is left out together with everything below it. Otherwise its own buttons
  // come before those of its children.
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components())
    if (auto* b = componentAs<Button>(c.get()); b && b->enabled()) out.push_back(b);
  for (const auto& child : o.children())
    collectButtons(*child, out);
}

// The active, enabled buttons of the scene, in scene order.
void collectButtons(const World& world, std::vector<Button*>& out) {
  for (const auto& root : world.roots())
    collectButtons(*root, out);
}

// When several buttons share a binding, the earliest in the list wins.
Button* boundTo(const std::vector<Button*>& buttons, std::string_view op) {
  for (Button* b : buttons)
    if (b->binding() == op) return b;
  return nullptr;
}
}  // namespace

Button* findButtonBoundTo(Context& context, std::string_view op) {
  std::vector<Button*> buttons;
  collectButtons(context.world(), buttons);
  return boundTo(buttons, op);
}

Button* BoundButtons::find(Context& context, std::string_view op) {
  const World& world = context.world();
  // The list holds raw pointers, so it is used only while the tree version matches the one it was
  // built for. The starting version 0 makes the first call fill it.
  if (version_ != world.treeVersion()) {
    active_.clear();
    collectButtons(world, active_);
    version_ = world.treeVersion();
  }
  return boundTo(active_, op);
}

void ScriptedInput::poll() {
  for (const InputCommand& command : queue_.takeDue(context_.clock().realTime()))
    apply(command);
  // Held axes go out after the commands, so an axis set to 0 in this batch has already left the
  // map and is not written again.
  for (const auto& [name, value] : heldAxes_)
    context_.input().setAxis(name, value);
}

void ScriptedInput::fail(const InputCommand& command, const std::string& why) {
  context_.log().error("input line " + std::to_string(command.line) + ": " + why);
}

// Accepts a null button, so callers can pass on the result of a lookup without testing it.
void ScriptedInput::click(Button* button, const InputCommand& command, const std::string& what) {
  if (!button) return fail(command, "no " + what);
  if (!button->click()) fail(command, "the " + what + " cannot be clicked now");
}

void ScriptedInput::apply(const InputCommand& command) {
  Input& input = context_.input();
  switch (command.kind) {
    case InputKind::Press:
      click(findButtonBoundTo(context_, command.op), command,
            "active button bound to " + command.op);
      break;
    case InputKind::Click: {
      GameObject* at = context_.world().findPath(command.path);
      click(at ? at->getComponent<Button>() : nullptr, command, "button at '" + command.path + "'");
      break;
    }
    case InputKind::Axis:
      input.setAxis(command.name, static_cast<float>(command.value));
      // The input has just been set to 0, so dropping the entry only stops the repeats. With 0.5
      // at 1 s and 0 at 2 s, polls in between keep writing 0.5.
      if (command.value == 0)
        heldAxes_.erase(command.name);
      else
        heldAxes_[command.name] = static_cast<float>(command.value);
      break;
    case InputKind::Key:
      input.setKey(command.key, command.keyState == KeyState::Down);
      break;
    case InputKind::Button:
      input.pressButton(command.name);
      break;
    case InputKind::Touch:
      input.setTouch({command.touchId, command.phase, static_cast<float>(command.x),
                      static_cast<float>(command.y)});
      break;
    case InputKind::Host:
      context_.messages().post(command.object, command.op, command.arg);
      break;
    case InputKind::Quit:
      context_.requestQuit();
      break;
  }
}

}  // namespace cradle
