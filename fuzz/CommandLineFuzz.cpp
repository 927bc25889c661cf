// The command line: any words (the input split at zero bytes) parse into options or give an error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"emberline", ""};
  for (const char c : fuzz::Text(data, size)) {
    if (c == '\0') {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  platform::CommandLineOptions options;
  std::string error;
  platform::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error);
  return 0;
}
