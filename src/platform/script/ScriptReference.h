#pragma once

#include <string>

namespace platform {

// The scenario script language, as --help-script prints it: each command's own help, then values.
std::string ScriptReference();

}  // namespace platform
