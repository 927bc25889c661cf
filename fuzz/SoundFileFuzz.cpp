// Sound files: any text gives recipes or an error naming the place.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ClipRecipes recipes;
  std::string error;
  platform::ReadClipRecipes(std::string_view(reinterpret_cast<const char*>(data), size), recipes, error);
  return 0;
}
