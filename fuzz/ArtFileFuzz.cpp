// Art files: any text triangulates or is refused with an ArtError.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/render/Art.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    platform::ParseArt(fuzz::Text(data, size));
  } catch (const platform::ArtError&) {
  }
  return 0;
}
