// Replays from strangers: any bytes are either refused with a line and a reason, or a replay whose lines
// are all of the replay grammar. Nothing runs.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/script/ReplayGrammar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const std::string problem = platform::ReplayProblem(text, "r.scn");
  // A file it takes has frames to watch, so it is never empty.
  if (problem.empty() && platform::WithoutByteOrderMark(text).empty()) std::abort();
  if (!problem.empty() && !problem.starts_with("r.scn:")) std::abort();
  platform::UnreproducibleReason(text);
  return 0;
}
