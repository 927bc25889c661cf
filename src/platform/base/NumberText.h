#pragma once
// Numbers as text, the same on every standard library: the web build's lacks floating-point
// std::from_chars and std::to_chars, so floats go through functions of our own.

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// True when the whole text (no spaces, no '+', no hex) is a number of that type.
bool ParseFloatText(std::string_view text, float& number);
bool ParseFloatText(std::string_view text, double& number);

template <class Number>
bool ParseNumberText(std::string_view text, Number& number) {
  if constexpr (std::is_floating_point_v<Number>) {
    return ParseFloatText(text, number);
  } else {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
  }
}

// The shortest decimal that reads back as the same float, fixed or with an exponent, whichever is
// shorter: 0.1f is "0.1", 1e6f is "1e+06".
std::string ShortestFloatText(float value);
// The same for a double: a frame's length in a replay reads back to the very same number.
std::string ShortestDoubleText(double value);

// The same over the C library, for standard libraries without floating-point std::from_chars and
// std::to_chars (the functions above use these there; tests hold them to the standard ones).
namespace portable {
bool ParseFloatText(std::string_view text, float& number);
bool ParseFloatText(std::string_view text, double& number);
std::string ShortestFloatText(float value);
std::string ShortestDoubleText(double value);
}  // namespace portable

}  // namespace platform
