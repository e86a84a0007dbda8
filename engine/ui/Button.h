#pragma once
// A button bound by name to an operation of a script: "Type.operation" on a target object
// (its own object when none is set), with an optional argument. The binding is resolved
// once, when the button is created. A click selects the button (before the operation runs,
// so the operation sees it selected); a button without a binding only gets selected.
// Pointers hit it through the rectangle on its object.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;
class UiRect;
struct OpInfo;

class Button final : public Script<Button> {
 public:
  static const ComponentType& staticType();

  // Selects the button and runs the bound operation when the button is active, enabled and
  // interactable. Returns whether the click was taken and the bound operation, if any, ran.
  bool click();
  // "Type.operation" as written in the scene.
  const std::string& binding() const { return op_; }
  // The argument the bound operation gets, empty for none.
  const std::string& argument() const { return arg_; }
  bool interactable() const { return interactable_; }
  void setInteractable(bool value) { interactable_ = value; }
  // The hit area; nullptr when the object has no rectangle.
  UiRect* rect() const;

  void onCreate() override;

 private:
  ObjectRef target_;
  std::string op_;
  std::string arg_;
  bool interactable_ = true;
  Ref<Component> bound_;
  const OpInfo* boundOp_ = nullptr;
};

}  // namespace cradle
