#pragma once
// The rule of the game's two process-wide components: the first one created claims `instance` and its
// object survives scene loads; any later one destroys its own object at once.

#include "platform/object/Ref.h"
#include "platform/object/World.h"

template <class T>
bool ClaimProcessWideInstance(platform::Ref<T>& instance, T& candidate) {
  if (instance && instance.Get() != &candidate) {
    platform::Destroy(candidate.GetObject());
    return false;
  }
  instance = &candidate;
  platform::World::Current().KeepAcrossScenes(candidate.GetObject());
  return true;
}
