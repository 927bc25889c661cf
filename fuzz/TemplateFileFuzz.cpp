// Template files: any bytes load or are refused with errors, and a loaded template copies into a scene
// that then runs a frame.

#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>

#include "FuzzSupport.h"
#include "GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/object/Copy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BindGameTypes();
  const auto& assets = fuzz::Assets();
  static const bool sceneWritten = [&] {
    std::ofstream(assets / "scenes" / "Empty.json") << R"({"objects": [{"name": "Camera"}]})";
    return true;
  }();
  (void)sceneWritten;
  fuzz::WriteFile(assets / "templates" / "Fuzz.json", data, size);
  platform::EngineOptions options;
  options.assets = assets;
  options.settingsFile = assets / "settings.json";
  platform::Engine engine(options);
  if (!engine.LoadSceneNow("Empty")) return 0;
  if (const platform::SceneObject* fuzzed = engine.templates.Get("Fuzz")) {
    platform::Copy(*fuzzed, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    engine.RunFrame(1.0 / 60.0);
  }
  return 0;
}
