/*
 * Turns script names into keys and back: a table covers the named keys, while letters and digits
 * are computed from their place in the enum, where each must stay an unbroken run.
 */
#include "platform/input/Key.h"

#include <array>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 17> kNamed{{
    {"Space", Key::Space},       {"Escape", Key::Escape},     {"Return", Key::Return}, {"Left", Key::Left},
    {"Right", Key::Right},       {"Up", Key::Up},             {"Down", Key::Down},     {"F3", Key::F3},
    {"F11", Key::F11},           {"Tab", Key::Tab},           {"PadA", Key::PadA},     {"PadB", Key::PadB},
    {"PadStart", Key::PadStart}, {"PadUp", Key::PadUp},       {"PadDown", Key::PadDown},
    {"PadLeft", Key::PadLeft},   {"PadRight", Key::PadRight},
}};

}  // namespace

bool ParseKeyName(std::string_view name, Key& key) {
  for (const auto& [keyName, value] : kNamed) {
    if (keyName == name) {
      key = value;
      return true;
    }
  }
  // Also turns away an empty name before name[0] is read.
  if (name.size() != 1) return false;
  const char c = name[0];
  if (c >= 'A' && c <= 'Z') {
    // "C" is two past 'A', so it gives Key::A + 2; lower case is not matched.
    key = static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    return true;
  }
  if (c >= '0' && c <= '9') {
    key = static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
    return true;
  }
  return false;
}

std::string KeyName(Key key) {
  for (const auto& [keyName, value] : kNamed)
    if (value == key) return std::string(keyName);
  const int index = static_cast<int>(key);
  if (key >= Key::A && key <= Key::Z) return std::string(1, static_cast<char>('A' + index - static_cast<int>(Key::A)));
  // Whatever is neither in the table nor a letter is taken for a digit, so a new named key needs a
  // row in kNamed.
  return std::string(1, static_cast<char>('0' + index - static_cast<int>(Key::Digit0)));
}

}  // namespace platform
