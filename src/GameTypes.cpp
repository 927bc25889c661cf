#include "GameTypes.h"

#include "ui/IntroManager.h"

void BindGameTypes() {
  static const bool bound = [] {
    IntroManager::Bind();
    return true;
  }();
  (void)bound;
}
