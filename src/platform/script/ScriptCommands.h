#pragma once
// The commands of scenario scripts, by area. A command is named by its leading words ("frames",
// "setting set", "expect no log"); the rest of the line are its arguments.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/script/Comparison.h"
#include "platform/script/ScriptContext.h"

namespace platform {

// What a line came to. Only expectations pass; a line that cannot run fails like a failed expectation.
struct LineOutcome {
  enum class Kind { Done, Passed, Failed };
  Kind kind = Kind::Done;
  std::string reason;  // why it failed

  static LineOutcome Done() { return {}; }
  static LineOutcome Passed() { return {Kind::Passed, {}}; }
  static LineOutcome Failed(std::string why) { return {Kind::Failed, std::move(why)}; }
};

// Passed, or failed with "expected OP EXPECTED, got ACTUAL".
LineOutcome Expectation(const Value& actual, const Comparison& comparison, const Value& expected);

using ScriptWords = std::span<const ScriptWord>;

struct ScriptCommand {
  std::string_view name;
  std::string_view usage;  // of the arguments, shown when their number does not fit
  std::string_view help;   // what it does, for --help-script; "\n" starts a further line
  size_t minArguments;
  size_t maxArguments;
  // Throws ScriptError when the line cannot run.
  LineOutcome (*run)(ScriptContext& context, ScriptWords arguments);
};

inline constexpr size_t kAnyNumber = static_cast<size_t>(-1);

std::span<const ScriptCommand> FrameCommands();    // load, frames, seconds, delta, seed, expect scene, screenshot
std::span<const ScriptCommand> InputCommands();    // key, pointer, tap, focus, pause
std::span<const ScriptCommand> ObjectCommands();   // call, set, get, copy, expect SELECTOR ...
std::span<const ScriptCommand> SettingCommands();  // setting ..., expect setting
std::span<const ScriptCommand> LogCommands();      // log clear, expect log, expect no log, echo
std::span<const ScriptCommand> AdCommands();       // ads ..., expect ads
std::span<const ScriptCommand> HostCommands();     // expect host call
std::span<const ScriptCommand> SightCommands();    // view, find: what a player would see

// Every command, area by area, in the order --help-script lists them.
using ScriptCommandArea = std::span<const ScriptCommand> (*)();
std::span<const ScriptCommandArea> ScriptCommandAreas();

// The command with the longest name that the line starts with, and the words after that name; null when
// no command fits.
const ScriptCommand* FindScriptCommand(ScriptWords words, ScriptWords& arguments);

}  // namespace platform
