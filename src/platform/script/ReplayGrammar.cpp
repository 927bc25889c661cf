/*
 * Decides whether a text is a replay that may be played, and whether a script line leaves the
 * session one that can be recorded as a replay. ReplayProblem checks size, then the mark of an
 * unreproducible session, then the lines in order, stopping at the first problem. LineProblem
 * carries the part reached from line to line. Both decisions look commands up in the same table,
 * so a new row there affects what is played and what counts as replayable.
 */
#include "platform/script/ReplayGrammar.h"

#include <algorithm>
#include <array>

#include "platform/base/FileRead.h"

namespace platform {

namespace {

// The order matters: parts are compared with `>=` and `std::max`, so they must stay in the order a
// replay goes through them.
enum class Part { StartState, Launch, Play, EndCheck };

struct ReplayCommand {
  std::string_view name;
  Part part;
};

// A command that is not listed here is refused in a replay. The names are those of the script
// commands and must match them in full: "expect" does not stand for "expect frame".
constexpr std::array kReplayCommands = {
    ReplayCommand{"setting clear", Part::StartState}, ReplayCommand{"setting set", Part::StartState},
    ReplayCommand{"launch", Part::Launch},            ReplayCommand{"resume", Part::Launch},
    ReplayCommand{"delta", Part::Play},
    ReplayCommand{"frames", Part::Play},              ReplayCommand{"load", Part::Play},
    ReplayCommand{"key", Part::Play},                 ReplayCommand{"pointer", Part::Play},
    ReplayCommand{"stick", Part::Play},               ReplayCommand{"screen", Part::Play},
    ReplayCommand{"focus", Part::Play},               ReplayCommand{"pause", Part::Play},
    ReplayCommand{"watch from here", Part::Play},     ReplayCommand{"expect", Part::EndCheck},
    ReplayCommand{"expect frame", Part::EndCheck},    ReplayCommand{"expect scene", Part::EndCheck},
};

// Lines of a script a replay plays the same without holding them: they run frames or give input the
// recorder keeps as its own lines, or they only look.
constexpr std::array<std::string_view, 15> kRecordedOrLookingCommands = {
    "seconds",       "tap",         "get",          "echo",           "screenshot",
    "view",          "find",        "log clear",    "expect log",     "expect no log",
    "expect setting", "expect host call", "expect ads", "expect frame", "expect scene"};

// Gives null for a command that replays do not hold.
const ReplayCommand* FindReplayCommand(std::string_view name) {
  const auto found = std::find_if(kReplayCommands.begin(), kReplayCommands.end(),
                                  [name](const ReplayCommand& command) { return command.name == name; });
  return found == kReplayCommands.end() ? nullptr : &*found;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view FirstLine(std::string_view text) {
  text = WithoutByteOrderMark(text);
  // Without a line break `find` gives npos, and the whole text is the first line.
  return text.substr(0, text.find('\n'));
}

// An end check reads a property; one that calls an operation would run code.
bool CallsAnOperation(const CheckedLine& checked) {
  // `checked.command` must not be null; both callers rule that out first. A quoted "call" is a
  // property's name, as in the `expect` command itself.
  return checked.command->name == "expect" && checked.arguments.size() > 1 && !checked.arguments[1].quoted &&
         checked.arguments[1].text == "call";
}

// A line's problem in a replay, if it has one; `part` is the furthest part reached so far.
std::string LineProblem(const ScriptLine& line, Part& part) {
  // The ordinary script check comes first, so a line that is wrong in any script keeps that
  // problem's message.
  const CheckedLine checked = CheckScriptLine(line);
  if (!checked.command) return checked.problem;
  const ReplayCommand* command = FindReplayCommand(checked.command->name);
  if (!command)
    return "\"" + std::string(checked.command->name) +
           "\" is not a line of a replay (a replay is data: see \"Replays\" in --help-script)";
  if (CallsAnOperation(checked)) return "an end check of a replay reads a property and calls nothing";
  if (command->part == Part::StartState && part != Part::StartState)
    return "the stored settings a replay starts from come before its launch";
  if (command->part == Part::Launch && part != Part::StartState) return "a replay launches once";
  // Covers end checks too, as EndCheck is the greater of the two: an `expect` before the launch is
  // refused like a `frames` would be.
  if (command->part >= Part::Play && part == Part::StartState) return "a replay launches before its first frame";
  // An end check counts as Play, so play lines may still follow it. For example, `setting set`,
  // `resume`, `frames`, `expect` moves the part through StartState, Launch, Play and Play; a
  // second `resume` is then refused.
  part = std::max(part, command->part == Part::EndCheck ? Part::Play : command->part);
  return {};
}

}  // namespace

// The result is a view into the caller's text, which must outlive it; at most one mark is removed.
std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// An empty result means the first line does not carry the mark.
std::string UnreproducibleReason(std::string_view text) {
  const std::string_view first = FirstLine(text);
  if (!first.starts_with(kUnreproducibleMark)) return {};
  std::string_view reason = first.substr(kUnreproducibleMark.size());
  // A file with CRLF line ends leaves a carriage return here, which would otherwise end up in the
  // message.
  if (reason.ends_with('\r')) reason.remove_suffix(1);
  return "it cannot be reproduced: " + std::string(reason);
}

// An empty result means the text can be played. Problems of the whole text start with "NAME: ",
// those of a line with "NAME:LINE: ".
std::string ReplayProblem(std::string_view text, std::string_view name) {
  const std::string whole = std::string(name) + ": ";
  // Tested before any line is read, so an oversized text costs no parsing; a text of exactly the
  // limit passes.
  if (text.size() > kLargestReplay) return whole + "is larger than " + SizeText(kLargestReplay) + ", more than a replay holds";
  if (const std::string reason = UnreproducibleReason(text); !reason.empty()) return whole + reason;
  Part part = Part::StartState;
  bool frames = false;
  for (const ScriptLine& line : ReadScriptLines(WithoutByteOrderMark(text))) {
    if (const std::string problem = LineProblem(line, part); !problem.empty())
      return std::string(name) + ":" + std::to_string(line.number) + ": " + problem;
    // One `frames` line anywhere is enough; a launch followed only by input has nothing to show.
    frames = frames || line.words[0].text == "frames";
  }
  if (!frames) return whole + "holds no frames to watch (an empty file, or only the start of one)";
  return {};
}

bool KeepsTheSessionReplayable(const CheckedLine& line) {
  if (!line.command) return true;  // a line that does not run changes nothing
  // Must precede the table lookup: `expect` is listed there, so its calling form would otherwise
  // be taken as replayable.
  if (CallsAnOperation(line)) return false;
  const std::string_view name = line.command->name;
  if (const ReplayCommand* replayed = FindReplayCommand(name))
    return replayed->part != Part::StartState && replayed->part != Part::Launch;
  // A command in neither table counts as breaking the replay: `tap` is listed and keeps it, `set`
  // is not and ends it.
  return std::find(kRecordedOrLookingCommands.begin(), kRecordedOrLookingCommands.end(), name) !=
         kRecordedOrLookingCommands.end();
}

// This text is written by hand, not built from the tables or `kLargestReplay`, so a change to the
// grammar or the size limit must be repeated here.
std::string_view ReplayGrammarReference() {
  return R"(Replays (--replay FILE, WATCH BEST RUN) are data: a replay holds only these lines, in this order,
and any other line is refused, as FILE:LINE: with the reason, before a frame runs:
  setting clear, setting set KEY VALUE   the stored settings the run starts from
  resume SCENE WxH FRAME ... DRAWS [ENTRY]  once, before the first frame: the clock and random
                                         generator as they stood when the run's scene began to load
                                         (at ENTRY, when the load named one)
  (or launch SEED WxH SCENE              a replay of a whole session since its launch, as older ones are)
  delta S, frames N, load NAME, key, pointer, stick, screen, focus, pause, watch from here
  expect SELECTOR PROPERTY OP VALUE, expect frame OP N, expect scene == NAME   the end checks
A replay is at most 16 MB; a byte order mark at its start is skipped; a file without frames is refused.
A replay whose first line is "# This replay cannot be reproduced: WHY" (a scripted session that ran lines
a replay cannot hold) is refused by --replay and --script alike.
)";
}

}  // namespace platform
