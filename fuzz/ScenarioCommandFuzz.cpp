// Scenario commands run against the loaded gameplay scene: selectors, property paths, values, and the
// commands that read and change the world (get, set, call, copy, expect). Commands that run frames are
// left out: a fuzzed "seconds 100000" would only measure patience.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/script/LogRecorder.h"
#include "platform/script/ScriptRunner.h"

namespace {

bool ChangesOrReadsTheWorld(const platform::ScriptLine& line) {
  if (line.words.empty()) return false;
  const std::string& command = line.words[0].text;
  return command == "get" || command == "set" || command == "call" || command == "copy" || command == "expect";
}

}  // namespace

// A fresh engine per input: a command may quit the game or load another scene.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BindGameTypes();
  platform::EngineOptions options;
  options.assets = fuzz::Assets();
  options.settingsFile = fuzz::Assets() / "settings.json";
  platform::Engine engine(options);
  if (!engine.LoadSceneNow("Gameplay")) return 0;
  std::string kept;
  for (const platform::ScriptLine& line : platform::ReadScriptLines(fuzz::Text(data, size)))
    if (ChangesOrReadsTheWorld(line)) kept += line.text + "\n";
  platform::LogRecorder log;
  std::ostringstream out;
  platform::ScriptContext context{engine, log, out, 1.0 / 60.0};
  platform::RunScript(kept, "fuzz.scn", context);
  return 0;
}
