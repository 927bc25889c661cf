#include "GameTypes.h"

#include "platform/PlatformTypes.h"
#include "ui/IntroManager.h"

void BindGameTypes() {
  static const bool bound = [] {
    platform::BindPlatformTypes();
    IntroManager::Bind();
    return true;
  }();
  (void)bound;
}
