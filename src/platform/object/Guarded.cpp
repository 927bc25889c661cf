/*
 * Turns exceptions caught by RunGuarded into log entries.
 */
#include "platform/object/Guarded.h"

#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"

namespace platform {

void LogCallbackException(const std::exception& error, std::string_view where) {
  std::string kind = ReadableTypeName(typeid(error));
  // Keeps the part after the last "::": in "platform::MissingReference" that is at 8, so 10
  // characters go and "MissingReference" stays.
  if (auto colons = kind.rfind("::"); colons != std::string::npos) kind.erase(0, colons + 2);
  Log::Exception(kind + ": " + error.what(), "in " + std::string(where));
}

void LogUnknownCallbackException(std::string_view where) {
  Log::Exception("unknown exception", "in " + std::string(where));
}

}  // namespace platform
