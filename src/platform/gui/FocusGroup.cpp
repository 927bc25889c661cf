/*
 * Keeps at most one button of the list marked as focused and turns this frame's keys into moves
 * and clicks. The state is one index, `focused_`, with -1 for none; FocusOn clears the old
 * button's flag before it sets the new one. A button can be hidden or disabled after it took the
 * focus, so Focused() checks it again at each use instead of relying on the index.
 */
#include "platform/gui/FocusGroup.h"

#include "platform/gui/Button.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

bool AnyWentDown(std::initializer_list<Key> keys) {
  for (Key key : keys)
    if (Input::KeyWentDown(key)) return true;
  return false;
}

}  // namespace

// The panel's buttons become shown after the panel itself, so the first focus is taken on trust and
// checked when the keys are next read.
void FocusGroup::OnEnable() {
  openedFrame_ = Clock::Current().Frame();
  FocusOn(-1);
  if (first >= 0 && first < static_cast<int>(buttons.size()) && buttons[static_cast<size_t>(first)]) {
    focused_ = first;
    buttons[static_cast<size_t>(first)]->focused = true;
  }
}

void FocusGroup::OnDisable() { FocusOn(-1); }

bool FocusGroup::Takes(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons.size())) return false;
  const Button* button = buttons[static_cast<size_t>(index)].Get();
  return button && button->interactable && button->GetObject().ActiveInHierarchy();
}

void FocusGroup::FocusOn(int index) {
  if (focused_ >= 0 && focused_ < static_cast<int>(buttons.size()))
    if (Button* old = buttons[static_cast<size_t>(focused_)].Get()) old->focused = false;
  focused_ = Takes(index) ? index : -1;
  if (focused_ >= 0) buttons[static_cast<size_t>(focused_)]->focused = true;
}

Button* FocusGroup::Focused() {
  if (!Takes(focused_)) return nullptr;
  return buttons[static_cast<size_t>(focused_)].Get();
}

void FocusGroup::MoveFocus(int step) {
  const int count = static_cast<int>(buttons.size());
  if (count == 0) return;
  // With no focus, the start lies one step outside the list: step 1 goes from -1 to 0, and step -1
  // goes from 0 to the last button. With three buttons, (0 - 1) % 3 is -1 in C++, and adding 3
  // before the second remainder gives 2.
  int at = focused_ < 0 ? (step > 0 ? -1 : 0) : focused_;
  for (int tried = 0; tried < count; ++tried) {
    at = ((at + step) % count + count) % count;
    if (Takes(at)) return FocusOn(at);
  }
  FocusOn(-1);
}

void FocusGroup::Press() {
  if (Button* button = Focused()) button->Click();
}

void FocusGroup::Back() {
  if (Takes(back)) buttons[static_cast<size_t>(back)]->Click();
}

void FocusGroup::HandleKeys() {
  if (suspended || Clock::Current().Frame() == openedFrame_) return;
  // A page of the panel may have hidden the focused button.
  if (!Focused()) MoveFocus(1);
  if (AnyWentDown({Key::Up, Key::Left, Key::PadUp, Key::PadLeft})) MoveFocus(-1);
  if (AnyWentDown({Key::Down, Key::Right, Key::Tab, Key::PadDown, Key::PadRight})) MoveFocus(1);
  // Read after the moves, so an arrow and Return in one frame click the newly focused button.
  // Return wins over Escape.
  if (AnyWentDown({Key::Return, Key::PadA}))
    Press();
  else if (AnyWentDown({Key::Escape, Key::PadB}))
    Back();
}

}  // namespace platform
