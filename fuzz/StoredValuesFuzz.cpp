// Stored values read through the game: a settings file of any bytes, then the main menu, whose progress
// (best score, gems, upgrade levels), stored language and sound switch take what the file holds, a frame,
// and the quit save.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "GameTypes.h"
#include "platform/app/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BindGameTypes();
  const auto& assets = fuzz::Assets();
  const auto file = assets / "stored.json";
  std::filesystem::remove(file.string() + ".bak");
  fuzz::WriteFile(file, data, size);
  platform::EngineOptions options;
  options.assets = assets;
  options.settingsFile = file;
  platform::Engine engine(options);
  if (engine.LoadSceneNow("MainMenu")) engine.RunFrame(1.0 / 60.0);
  engine.NotifyQuit();
  return 0;
}
