/*
 * Holds one array of keys for each device, both indexed by KeyAction, and moves them to and from
 * the stored settings. Bind keeps each array free of duplicates by swapping, while Load has to
 * check for them, since stored text can hold anything. WentDown then asks the input about both
 * devices.
 */
#include "ui/KeyBindings.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/storage/StoredSettings.h"

namespace {

// In the order of KeyAction, whose values index this table. The names are also part of the setting
// names, such as "OptionKeyJump", so renaming one loses the players' stored choice.
constexpr std::string_view kActionNames[kKeyActionCount] = {"Jump", "Pause", "AimUp", "AimDown", "AimLeft", "AimRight"};

size_t IndexOf(KeyAction action) { return static_cast<size_t>(action); }

std::string KeyboardSetting(size_t action) { return "OptionKey" + std::string(kActionNames[action]); }
std::string GamepadSetting(size_t action) { return "OptionPad" + std::string(kActionNames[action]); }

void Warn(const std::string& setting, const std::string& why) {
  platform::Log::Warning("Stored \"" + setting + "\" " + why + "; using the default keys");
}

// The stored key of a setting, when it is one its device may take; none when absent or not.
std::optional<platform::Key> StoredKey(const platform::StoredSettings& settings, const std::string& setting,
                                       bool gamepad, bool& damaged) {
  if (!settings.HasKey(setting)) return std::nullopt;
  const std::string name = settings.GetString(setting, "?");
  // An empty name is a valid choice of no button, so it gives none without marking the set as
  // damaged.
  if (gamepad && name.empty()) return std::nullopt;
  platform::Key key;
  // Parsing comes first because key has no value until it succeeds.
  if (!platform::ParseKeyName(name, key) || !KeyBindings::Bindable(key) || KeyBindings::IsGamepadKey(key) != gamepad) {
    Warn(setting, "is no key its device may give an action");
    damaged = true;
    return std::nullopt;
  }
  return key;
}

}  // namespace

const KeyBindings& KeyBindings::Defaults() {
  static const KeyBindings defaults;
  return defaults;
}

bool KeyBindings::IsGamepadKey(platform::Key key) { return key >= platform::Key::PadA && key <= platform::Key::PadRight; }

bool KeyBindings::Bindable(platform::Key key) {
  // This and IsGamepadKey depend on the order of platform::Key: a key added anywhere after PadA
  // becomes bindable.
  return key == platform::Key::Space || key == platform::Key::Escape || key >= platform::Key::PadA;
}

std::string_view KeyBindings::ActionName(KeyAction action) { return kActionNames[IndexOf(action)]; }

bool KeyBindings::ParseAction(std::string_view name, KeyAction& action) {
  for (int i = 0; i < kKeyActionCount; ++i) {
    if (kActionNames[i] != name) continue;
    action = static_cast<KeyAction>(i);
    return true;
  }
  return false;
}

bool KeyBindings::Bind(KeyAction action, platform::Key key) {
  if (!Bindable(key)) return false;
  const size_t index = IndexOf(action);
  if (IsGamepadKey(key)) {
    const auto holder = std::find(gamepad.begin(), gamepad.end(), key);
    // The holder takes what this action had, which may be nothing: by default, giving PadA to
    // AimUp leaves Jump without a button. If the action already holds the key, nothing changes.
    if (holder != gamepad.end()) *holder = gamepad[index];
    gamepad[index] = key;
  } else {
    const auto holder = std::find(keyboard.begin(), keyboard.end(), key);
    if (holder != keyboard.end()) *holder = keyboard[index];
    keyboard[index] = key;
  }
  return true;
}

bool KeyBindings::WentDown(KeyAction action) const {
  const size_t index = IndexOf(action);
  if (platform::Input::KeyWentDown(keyboard[index])) return true;
  return gamepad[index] && platform::Input::KeyWentDown(*gamepad[index]);
}

bool KeyBindings::Distinct() const {
  for (size_t i = 0; i < keyboard.size(); ++i) {
    for (size_t j = i + 1; j < keyboard.size(); ++j) {
      if (keyboard[i] == keyboard[j]) return false;
      // Two empty optionals compare equal, so without the first test the four aim actions, empty
      // by default, would count as a double binding.
      if (gamepad[i] && gamepad[i] == gamepad[j]) return false;
    }
  }
  return true;
}

KeyBindings KeyBindings::Load(const platform::StoredSettings& settings) {
  KeyBindings loaded;
  bool keyboardDamaged = false, gamepadDamaged = false;
  for (size_t i = 0; i < loaded.keyboard.size(); ++i) {
    if (const auto key = StoredKey(settings, KeyboardSetting(i), false, keyboardDamaged)) loaded.keyboard[i] = *key;
    // StoredKey gives none both for an absent setting and for a stored "no button". HasKey tells
    // them apart: absent keeps the default, empty removes it.
    if (settings.HasKey(GamepadSetting(i))) loaded.gamepad[i] = StoredKey(settings, GamepadSetting(i), true, gamepadDamaged);
  }
  // One bad name drops the device's whole set, as a default put among chosen keys could repeat one
  // of them.
  if (keyboardDamaged) loaded.keyboard = Defaults().keyboard;
  if (gamepadDamaged) loaded.gamepad = Defaults().gamepad;
  // Valid names can still clash with defaults: if AimUp is stored as A and AimLeft is not stored,
  // both hold A.
  if (!loaded.Distinct()) {
    platform::Log::Warning("Stored keys (OptionKey..., OptionPad...) bind a key twice; using the default keys");
    return {};
  }
  return loaded;
}

void KeyBindings::Store(platform::StoredSettings& settings, const KeyBindings& stored) const {
  for (size_t i = 0; i < keyboard.size(); ++i) {
    // Compared with `stored`, not with the defaults, so that a key put back to its default still
    // replaces the earlier choice.
    if (keyboard[i] != stored.keyboard[i]) settings.SetString(KeyboardSetting(i), platform::KeyName(keyboard[i]));
    if (gamepad[i] != stored.gamepad[i])
      settings.SetString(GamepadSetting(i), gamepad[i] ? platform::KeyName(*gamepad[i]) : std::string());
  }
}
