#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The C++ name of a type as written in the code ("platform::MissingReference").
std::string ReadableTypeName(const std::type_info& type);

}  // namespace platform
