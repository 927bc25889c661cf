// Scene files: any bytes load or are refused with errors, and a loaded scene runs a frame. The scene sits
// among the game's own assets, so its references to templates, art, sounds and clips are followed.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "GameTypes.h"
#include "platform/app/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BindGameTypes();
  const auto& assets = fuzz::Assets();
  fuzz::WriteFile(assets / "scenes" / "Fuzz.json", data, size);
  platform::EngineOptions options;
  options.assets = assets;
  options.settingsFile = assets / "settings.json";
  platform::Engine engine(options);
  if (engine.LoadSceneNow("Fuzz")) engine.RunFrame(1.0 / 60.0);
  return 0;
}
