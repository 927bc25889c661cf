// Sound files: any text gives recipes or an error naming the place.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/audio/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ClipRecipes recipes;
  std::string error;
  platform::ReadClipRecipes(fuzz::Text(data, size), recipes, error);
  return 0;
}
