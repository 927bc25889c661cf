#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The keys the game and its scripts know. A gamepad's buttons are keys too (Pad...), so that one press
// reads the same from either.
enum class Key {
  Space, Escape, Return, Left, Right, Up, Down, F3, F11, Tab,
  PadA, PadB, PadStart, PadUp, PadDown, PadLeft, PadRight,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Digit9) + 1;

// Script names: "Space", "Escape", "Return", "Left", "Right", "Up", "Down", "F3", "F11", "Tab", "PadA",
// "PadB", "PadStart", "PadUp", "PadDown", "PadLeft", "PadRight", "A".."Z", "0".."9".
bool ParseKeyName(std::string_view name, Key& key);
// The script name of a key: ParseKeyName reads it back.
std::string KeyName(Key key);

}  // namespace platform
