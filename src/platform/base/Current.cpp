/*
 * Prints the readable type name of the service that has no current instance, then aborts, so it
 * never returns.
 */
#include "platform/base/Current.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/TypeName.h"

namespace platform {

void NoCurrentService(const std::type_info& service) {
  std::fprintf(stderr, "%s::Current() was called while no engine is running\n", ReadableTypeName(service).c_str());
  std::abort();
}

}  // namespace platform
