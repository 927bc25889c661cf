#pragma once
// The game without a window, as the command line asks: a scenario script (a file, or "-" for the lines
// read from `in` as they arrive), or a number of frames and an account of them. Log lines go to `err` as
// "[kind] message".

#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/script/ScriptContext.h"

namespace platform {

// What the executable adds to each engine it starts (the game's autopilot).
using EngineSetup = std::function<void(Engine& engine)>;

// The process's exit code: 0 when the run went as asked (and, with a script, nothing failed).
int RunHeadless(const CommandLineOptions& options, std::istream& in = std::cin, std::ostream& out = std::cout,
                std::ostream& err = std::cerr, const EngineSetup& setup = {});

// The text of the replay `file` when it is one to watch (a regular file within the size cap, in the
// replay grammar); else nothing, with why (FILE:LINE: for a line) told to `err`.
std::optional<std::string> ReadReplay(const std::filesystem::path& file, std::ostream& err);

// --replay: the replay's script runs as a headless one does, on a store in a private folder (never a
// save), and `watcher` shows its frames.
int WatchReplay(const CommandLineOptions& options, FrameWatcher& watcher, std::ostream& out = std::cout,
                std::ostream& err = std::cerr);

}  // namespace platform
