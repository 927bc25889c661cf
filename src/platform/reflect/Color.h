#pragma once

#include <string_view>

namespace platform {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// "#rrggbb" or "#rrggbbaa"; false (and `color` untouched) for anything else.
bool ParseColorText(std::string_view text, Color& color);

}  // namespace platform
