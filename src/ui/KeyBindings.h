#pragma once
// The keys of the run's actions as the player chose them: one key on the keyboard and at most one
// button on a gamepad for each. A key given to an action that another holds swaps with it, so that no
// key ever does two things. The keyboard may take Space, Escape, the letters and the digits (the arrow
// keys, Return and Tab belong to the menus, and the arrows always aim too); a gamepad its buttons and
// its pad. By default: Space jumps, Escape pauses, W A S D aim; A jumps and Start pauses on a gamepad,
// whose right stick aims.

#include <array>
#include <optional>
#include <string_view>

#include "platform/input/Key.h"

namespace platform {
class StoredSettings;
}

enum class KeyAction { Jump, Pause, AimUp, AimDown, AimLeft, AimRight };
inline constexpr int kKeyActionCount = 6;

class KeyBindings {
 public:
  std::array<platform::Key, kKeyActionCount> keyboard{platform::Key::Space, platform::Key::Escape, platform::Key::W,
                                                      platform::Key::S,     platform::Key::A,      platform::Key::D};
  std::array<std::optional<platform::Key>, kKeyActionCount> gamepad{platform::Key::PadA, platform::Key::PadStart};

  bool operator==(const KeyBindings&) const = default;

  static const KeyBindings& Defaults();
  static bool IsGamepadKey(platform::Key key);
  // Whether the key may be given to an action, on its own device.
  static bool Bindable(platform::Key key);
  // The script and save name of an action ("Jump", "AimUp", ...); false for no such name.
  static std::string_view ActionName(KeyAction action);
  static bool ParseAction(std::string_view name, KeyAction& action);

  // Gives the key to the action on the key's device, swapping with the action that held it; false (and
  // nothing changes) for a key no action may take.
  bool Bind(KeyAction action, platform::Key key);
  // Whether any key of the action went down in this frame.
  bool WentDown(KeyAction action) const;
  // Whether no key is bound twice on either device.
  bool Distinct() const;

  // Stored as "OptionKey<Action>" and "OptionPad<Action>", each the key's script name ("" for no
  // button). A name that is no key the action's device may take, or a set that binds a key twice,
  // keeps that device's defaults, with a warning naming the key.
  static KeyBindings Load(const platform::StoredSettings& settings);
  // Writes the keys that differ from `stored`.
  void Store(platform::StoredSettings& settings, const KeyBindings& stored) const;
};
