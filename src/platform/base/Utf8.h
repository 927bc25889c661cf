#pragma once
// Checks on text that comes from files.

#include <string_view>

namespace platform {

// True when the bytes are well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

}  // namespace platform
