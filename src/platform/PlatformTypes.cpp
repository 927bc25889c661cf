#include "platform/PlatformTypes.h"

namespace platform {

void BindPlatformTypes() {
  static const bool bound = [] {
    return true;
  }();
  (void)bound;
}

}  // namespace platform
