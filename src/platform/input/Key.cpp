#include "platform/input/Key.h"

#include <array>
#include <utility>

namespace platform {

bool ParseKeyName(std::string_view name, Key& key) {
  constexpr std::array<std::pair<std::string_view, Key>, 17> named{{
      {"Space", Key::Space},       {"Escape", Key::Escape},     {"Return", Key::Return}, {"Left", Key::Left},
      {"Right", Key::Right},       {"Up", Key::Up},             {"Down", Key::Down},     {"F3", Key::F3},
      {"F11", Key::F11},           {"Tab", Key::Tab},           {"PadA", Key::PadA},     {"PadB", Key::PadB},
      {"PadStart", Key::PadStart}, {"PadUp", Key::PadUp},       {"PadDown", Key::PadDown},
      {"PadLeft", Key::PadLeft},   {"PadRight", Key::PadRight},
  }};
  for (const auto& [keyName, value] : named) {
    if (keyName == name) {
      key = value;
      return true;
    }
  }
  if (name.size() != 1) return false;
  const char c = name[0];
  if (c >= 'A' && c <= 'Z') {
    key = static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    return true;
  }
  if (c >= '0' && c <= '9') {
    key = static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
    return true;
  }
  return false;
}

}  // namespace platform
