#pragma once
// Runs a scenario script line by line against the context's engine. Every expectation prints
// "ok LINE" or "FILE:NUMBER: FAIL LINE: expected ..., got ..." (the script's name and the line's number
// first, so that an editor can jump there); a line that cannot run prints "FILE:NUMBER: FAIL LINE: why"
// and counts as failed; the run goes on either way, and ends with "N passed, M failed". When the game asks
// to quit, the run stops after that frame.

#include <istream>
#include <string>
#include <string_view>

#include "platform/script/ScriptCommands.h"
#include "platform/script/ScriptContext.h"
#include "platform/script/ScriptLines.h"

namespace platform {

struct ScriptSummary {
  int passed = 0;
  int failed = 0;
};

// A whole script held as text; `name` is what failures name it by (its file, or "-" for standard input).
ScriptSummary RunScript(std::string_view script, std::string_view name, ScriptContext& context);
// A script read as it arrives (another program driving the game): each line runs once it is read, and
// its results are flushed before the next is read. The end of the input ends the script.
ScriptSummary RunScript(std::istream& script, std::string_view name, ScriptContext& context);

// A line's command and arguments, or why it cannot run before it meets the game: its words do not split,
// the command is unknown, or it takes another number of arguments.
struct CheckedLine {
  const ScriptCommand* command = nullptr;  // null: see `problem`
  ScriptWords arguments;
  std::string problem;
};
CheckedLine CheckScriptLine(const ScriptLine& line);

}  // namespace platform
