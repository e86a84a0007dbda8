#pragma once
// Callbacks that the persistent ad layer keeps for scene scripts. Each names its owner
// component and runs only while the owner lives, so a callback left behind by an unloaded
// scene is skipped instead of reaching a dead script.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cradle {

class Component;

// A callback without arguments. With no function it runs the owner's registered operation
// `name`; with one, `name` only identifies it. Two actions are the same when owner and
// name are.
class AdAction {
 public:
  AdAction() = default;
  AdAction(Component& owner, std::string name, std::function<void()> fn = {});
  // Without an owner: the function must stay valid for as long as the action is kept.
  AdAction(std::string name, std::function<void()> fn);

  explicit operator bool() const { return set_; }
  bool sameAs(const AdAction& other) const;
  const std::string& name() const { return name_; }
  // False when unset or when the owner is gone.
  bool operator()() const;

 private:
  std::weak_ptr<Component> owner_;
  bool owned_ = false;
  std::string name_;
  std::function<void()> fn_;
  bool set_ = false;
};

// A callback taking a text; std::nullopt stands for "no answer" (ads off).
class AdTextAction {
 public:
  using Fn = std::function<void(const std::optional<std::string>&)>;

  AdTextAction() = default;
  AdTextAction(Component& owner, Fn fn);

  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool operator()(const std::optional<std::string>& text) const;

 private:
  std::weak_ptr<Component> owner_;
  Fn fn_;
};

}  // namespace cradle
