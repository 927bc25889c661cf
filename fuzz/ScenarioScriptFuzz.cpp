// Scenario scripts: any text splits into lines, and each line names a command with arguments it takes
// or says why not. Nothing runs: a fuzzed "frames 1000000000" would only measure patience.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const platform::ScriptLine& line : platform::ReadScriptLines(fuzz::Text(data, size)))
    platform::CheckScriptLine(line);
  return 0;
}
