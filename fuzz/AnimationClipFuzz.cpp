// Animation clip files: any bytes read as a clip or are refused with errors naming the place.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "GameTypes.h"
#include "platform/base/Resources.h"
#include "platform/render/AnimationLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BindGameTypes();
  const auto& assets = fuzz::Assets();
  fuzz::WriteFile(assets / "animations" / "clips" / "Fuzz.json", data, size);
  const platform::Resources resources(assets);
  platform::AnimationLibrary library(resources);
  library.Clip("Fuzz");
  return 0;
}
