#pragma once

#include <string_view>

namespace platform {

// The scenario script language, as --help-script prints it.
std::string_view ScriptReference();

}  // namespace platform
