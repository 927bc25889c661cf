// Animator controller files: any bytes read as a controller, its clips taken from the game's own, or are
// refused with errors naming the place.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "GameTypes.h"
#include "platform/base/Resources.h"
#include "platform/render/AnimationLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BindGameTypes();
  const auto& assets = fuzz::Assets();
  fuzz::WriteFile(assets / "animations" / "Fuzz.json", data, size);
  const platform::Resources resources(assets);
  platform::AnimationLibrary library(resources);
  library.Controller("Fuzz");
  return 0;
}
