// project.json: any bytes give a project (the defaults when broken) that an engine starts with and runs
// a frame of.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "GameTypes.h"
#include "platform/app/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BindGameTypes();
  const auto& assets = fuzz::Assets();
  fuzz::WriteFile(assets / "project.json", data, size);
  platform::EngineOptions options;
  options.assets = assets;
  options.settingsFile = assets / "settings.json";
  platform::Engine engine(options);
  engine.RunFrame(1.0 / 60.0);
  return 0;
}
