// Stored settings files: any bytes load (or are kept aside as corrupt), and saving works afterwards.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/storage/StoredSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = fuzz::Assets() / "settings.json";
  std::filesystem::remove(file.string() + ".bak");
  fuzz::WriteFile(file, data, size);
  platform::StoredSettings settings(file);
  settings.SetInt("ScoreBest", 1);
  settings.Save();
  return 0;
}
