// Language files: any bytes translate the main menu's interface or are refused by name; lookups of the
// keys the game asks for directly answer either way.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/object/World.h"
#include "ui/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BindGameTypes();
  const auto& assets = fuzz::Assets();
  fuzz::WriteFile(assets / "resources" / "Languages" / "en-US.txt", data, size);
  platform::EngineOptions options;
  options.assets = assets;
  options.settingsFile = assets / "settings.json";
  platform::Engine engine(options);
  if (!engine.LoadSceneNow("MainMenu")) return 0;
  if (platform::SceneObject* canvas = engine.world.Find("Canvas"))
    if (auto* languages = canvas->GetComponent<LanguageManager>())
      for (const char* key : {"#mm_Sound_ON", "#mm_Sound_OFF", ""}) languages->GetWordForKey(key);
  return 0;
}
