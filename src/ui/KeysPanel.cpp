/*
 * Rebinds keys in two steps: choosing a cell records an action and a device, and a later frame
 * takes the first newly pressed key that fits and writes it to the options. StopWaiting ends a
 * wait and gives the panel's focus group its keys back. Choosing, binding and resetting then
 * redraw the cells from the options. While `options` is unset, nothing is bound or redrawn.
 */
#include "ui/KeysPanel.h"

#include <algorithm>
#include <cctype>

#include "platform/gui/FocusGroup.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"
#include "ui/LanguageManager.h"
#include "ui/PlayerOptions.h"
#include "ui/SoundManager.h"

namespace {

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundTable::BUTTON_CLICK);
}

}  // namespace

void KeysPanel::Bind() {
  using P = KeysPanel;
  platform::BindComponent<P>("KeysPanel")
      .Field("options", &P::options)
      .Field("keyboardKeys", &P::keyboardKeys)
      .Field("gamepadKeys", &P::gamepadKeys)
      .Operation<&P::ChooseKeyboard>("ChooseKeyboard")
      .Operation<&P::ChooseGamepad>("ChooseGamepad")
      .Operation<&P::Reset>("Reset")
      .Operation<&P::Back>("Back")
      .Operation<&P::ShowKeys>("ShowKeys");
}

void KeysPanel::OnEnable() { ShowKeys(); }

void KeysPanel::OnDisable() { StopWaiting(); }

void KeysPanel::ChooseKeyboard(int action) { Choose(action, false); }

void KeysPanel::ChooseGamepad(int action) { Choose(action, true); }

void KeysPanel::Choose(int action, bool gamepad) {
  Click();
  if (action < 0 || action >= kKeyActionCount) return;
  // Compared before StopWaiting clears the wait. With action 2 awaited on the keyboard, pressing
  // that cell again only ends the wait, while pressing action 2's gamepad cell moves the wait
  // there.
  const bool same = waitingFor_ == action && waitingOnGamepad_ == gamepad;
  StopWaiting();
  if (!same) {
    waitingFor_ = action;
    waitingOnGamepad_ = gamepad;
    waitingSince_ = platform::Clock::Current().Frame();
    if (auto* focus = GetObject().GetComponent<platform::FocusGroup>()) focus->suspended = true;
  }
  ShowKeys();
}

// Leaves waitingOnGamepad_ as it was, since that flag is read only together with a waitingFor_ of
// zero or more. Calling this with no wait under way is fine.
void KeysPanel::StopWaiting() {
  waitingFor_ = -1;
  if (auto* focus = GetObject().GetComponent<platform::FocusGroup>()) focus->suspended = false;
}

void KeysPanel::OnFrame() {
  if (waitingFor_ < 0 || platform::Clock::Current().Frame() == waitingSince_ || !options) return;
  // A key that is not bindable or belongs to the other device is passed over and the wait goes on.
  // If two fitting keys go down in one frame, the lower key index wins.
  for (size_t i = 0; i < platform::kKeyCount; ++i) {
    const auto key = static_cast<platform::Key>(i);
    if (!platform::Input::KeyWentDown(key) || !KeyBindings::Bindable(key)) continue;
    if (KeyBindings::IsGamepadKey(key) != waitingOnGamepad_) continue;
    // The action is read here, before StopWaiting resets it to -1. Choose has already checked its
    // range.
    options->keys.Bind(static_cast<KeyAction>(waitingFor_), key);
    options->Commit();
    Click();
    StopWaiting();
    ShowKeys();
    return;
  }
}

void KeysPanel::Reset() {
  Click();
  StopWaiting();
  if (options) options->ResetKeys();
  ShowKeys();
}

void KeysPanel::Back() {
  Click();
  StopWaiting();
  if (options) options->CloseKeys();
}

std::string KeysPanel::Word(const std::string& key) const {
  // Only the direct parent is asked for the language manager; without one the key itself is shown.
  const platform::SceneObject* canvas = GetObject().Parent();
  const LanguageManager* languages = canvas ? canvas->GetComponent<LanguageManager>() : nullptr;
  return languages ? languages->GetWordForKey(key) : key;
}

// A key by its name in the player's language where it has one ("#key_Space"), else as its script name.
void KeysPanel::ShowKeys() {
  if (!options) return;
  const auto label = [&](const std::optional<platform::Key>& key) {
    if (!key) return Word("#op_None");
    const std::string name = platform::KeyName(*key);
    std::string word = Word("#key_" + name);
    // A lookup without a match hands the key back, so the prefix that is still there marks a
    // missing word: "Space" then shows as "SPACE".
    if (word.starts_with("#key_")) {
      word = name;
      std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    }
    return word;
  };
  for (int action = 0; action < kKeyActionCount; ++action) {
    const auto index = static_cast<size_t>(action);
    const auto show = [&](std::vector<platform::Ref<platform::Text>>& cells, bool gamepad, std::string value) {
      // A cell list may be shorter than the list of actions or have empty entries; those rows are
      // skipped.
      if (index >= cells.size() || !cells[index]) return;
      const bool waiting = waitingFor_ == action && waitingOnGamepad_ == gamepad;
      cells[index]->text = waiting ? Word("#op_PressKey") : std::move(value);
    };
    show(keyboardKeys, false, label(options->keys.keyboard[index]));
    show(gamepadKeys, true, label(options->keys.gamepad[index]));
  }
}
