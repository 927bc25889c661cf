#pragma once
// Button: an element that runs its actions when a pointer goes down and up on it (see PointerRouter) or
// when Click() is called.

#include <string_view>
#include <vector>

#include "platform/gui/ButtonAction.h"
#include "platform/object/Component.h"
#include "platform/reflect/Color.h"

namespace platform {

class Button : public Component {
 public:
  // Only an interactable button takes pointers; Click() runs regardless, as scripts call it directly.
  bool interactable = true;
  std::vector<ButtonAction> onClick;
  // What the Image on the button's object is multiplied by when drawn: normally, while a pointer holds
  // the button, and while it is not interactable.
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
  Color disabledColor{0.5f, 0.5f, 0.5f, 0.6f};
  // While the keys' focus is on it (FocusGroup): drawn with this colour and a little larger.
  Color focusedColor{1.3f, 1.25f, 1.2f, 1.0f};
  bool focused = false;

  // Runs the actions in order, each guarded; one that cannot run is logged and the next still runs.
  void Click();

 private:
  void Run(const ButtonAction& action, size_t index);
  void Fail(const ButtonAction& action, size_t index, std::string_view reason) const;
};

}  // namespace platform
