#pragma once
// FocusGroup: the buttons of one panel that keys and a gamepad reach. One of them has the focus (its
// `focused` flag, which drawing shows); the arrow keys, Tab and the gamepad's pad move it along the list,
// skipping buttons that are hidden or not interactable; Return or the gamepad's A clicks it; Escape or B
// clicks the `back` button, when there is one. Whoever owns the panels decides which group reads the
// keys (HandleKeys), so that only the panel on top answers. When the panel opens the focus is on `first`,
// and nothing is read in the frame it opened, so that the key that opened it does not also press.

#include <cstdint>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {

class Button;

class FocusGroup : public Component {
 public:
  std::vector<Ref<Button>> buttons;
  int first = 0;
  int back = -1;  // the button that Escape and B click; -1 for none
  // While set the group reads no keys: a control of the panel waits for a key of its own.
  bool suspended = false;

  void OnEnable() override;
  void OnDisable() override;

  // This frame's keys: move, press or go back.
  void HandleKeys();
  // `step` buttons further along the list, wrapping around.
  void MoveFocus(int step);
  void Press();
  void Back();
  // Null when no button of the group can take the focus.
  Button* Focused();

 private:
  bool Takes(int index) const;
  void FocusOn(int index);

  int focused_ = -1;
  std::uint64_t openedFrame_ = 0;
};

}  // namespace platform
