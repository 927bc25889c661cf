#pragma once

#include <charconv>
#include <string_view>

namespace platform {

// True when the whole text, not just a prefix of it, is a number of that type.
template <class Number>
bool ParseNumberText(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end;
}

}  // namespace platform
