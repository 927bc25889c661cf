/*
 * Turns the words of the command line into CommandLineOptions and prints the usage from the same
 * table. Each row of kOptions carries an option's names, the wording for its errors and help, and
 * an apply function that checks the value and writes the field. ParseCommandLine finds the row,
 * works out where the value comes from and calls apply, stopping at the first mistake. Options not
 * given keep the defaults of the struct, and one given twice keeps its last value.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>
#include <cmath>

#include "platform/base/NumberText.h"

namespace platform {

namespace {

// SDL's software renderer, which draws headless pictures, fails on larger targets; real screens are smaller.
constexpr int kLargestScreenSide = 4096;

bool IsScreenSide(int pixels) { return pixels > 0 && pixels <= kLargestScreenSide; }

// "1280x720"
bool ParseScreen(std::string_view text, glm::ivec2& size) {
  // Splits at the first lowercase x: "1280x720" gives 1280 and 720. Both sides are parsed straight
  // into size before the range check, so a refused "5000x720" can leave it changed.
  const size_t x = text.find('x');
  return x != std::string_view::npos && ParseNumberText(text.substr(0, x), size.x) &&
         ParseNumberText(text.substr(x + 1), size.y) && IsScreenSide(size.x) && IsScreenSide(size.y);
}

// The field is a template argument, so each use is a plain function that fits the table's apply
// pointer without a capture. The value is ignored, since a flag is given an empty one.
template <auto Field>
bool SetFlag(CommandLineOptions& options, std::string_view) {
  options.*Field = true;
  return true;
}

// Takes any text, the empty one included: "--scene=" leaves the name empty, which means the
// project's first scene.
template <auto Field>
bool Store(CommandLineOptions& options, std::string_view value) {
  options.*Field = value;
  return true;
}

// An empty path would be taken as the option left out, without a word: a mistake in the command.
template <auto Field>
bool StorePath(CommandLineOptions& options, std::string_view value) {
  options.*Field = value;
  return !value.empty();
}

// The one list of options: parsing, --help and the manual page all read it.
constexpr CommandLineOption kOptions[] = {
    {"--headless", "", "", "", "run without a window (also when there is no display)",
     SetFlag<&CommandLineOptions::headless>},
    {"--scene", "", "NAME", "a scene name", "start in that scene instead of the project's first",
     Store<&CommandLineOptions::scene>},
    {"--script", "", "FILE", "a file",
     "run a scenario script (see --help-script); exits 0 only when nothing failed;\n"
     "FILE - reads it from standard input, each line run as it arrives",
     StorePath<&CommandLineOptions::script>},
    {"--frames", "", "N", "a whole number, 0 or more",
     "run N frames, then quit (default: 600 headless without a script, then tell what\n"
     "happened; in a window, until the player quits)",
     [](CommandLineOptions& o, std::string_view v) { return ParseNumberText(v, o.frames) && o.frames >= 0; }},
    {"--seed", "", "N", "a whole number from 0 to 4294967295",
     "seed of the game's random generator (default: 1 headless, the clock in a window)",
     [](CommandLineOptions& o, std::string_view v) { return ParseNumberText(v, o.seed); }},
    {"--settings", "", "FILE", "a file",
     "the stored settings file (default: the player's own in a window, a throw-away\n"
     "one headless)",
     StorePath<&CommandLineOptions::settingsFile>},
    {"--dt", "", "SECONDS", "a number of seconds from 0.0001 to 1",
     "the time of one headless frame (default 1/60, from 0.0001 to 1)",
     [](CommandLineOptions& o, std::string_view v) {
       // Both ends are allowed. A NaN fails these comparisons as well and is refused.
       return ParseNumberText(v, o.frameDelta) && o.frameDelta >= kShortestHeadlessFrame &&
              o.frameDelta <= kLongestHeadlessFrame;
     }},
    {"--screen", "", "WxH", "WIDTHxHEIGHT in pixels, each from 1 to 4096, such as 1920x1080",
     "the headless screen size in pixels (default 1920x1080, sides up to 4096)",
     [](CommandLineOptions& o, std::string_view v) { return ParseScreen(v, o.screen); }},
    {"--assets", "", "DIR", "a folder",
     "the game's data folder (default: EMBERLINE_DATA, else ../share/emberline beside the\n"
     "program, else the assets of the checkout whose build tree holds the program)",
     StorePath<&CommandLineOptions::assets>},
    {"--screenshot", "", "FILE", "a file",
     "after the run, a PNG of the last frame (headless: drawn by SDL's software renderer)",
     StorePath<&CommandLineOptions::screenshot>},
    {"--record", "", "FILE", "a file",
     "write each run's replay (a scenario script) to FILE as the run ends; a window\n"
     "writes replays/last.scn beside the save otherwise, and replays/best.scn for a new best",
     StorePath<&CommandLineOptions::record>},
    {"--replay", "", "FILE", "a file", "watch a replay in a window (any key or tap leaves; no save is touched, so\n"
     "--settings is refused with it)",
     StorePath<&CommandLineOptions::replay>},
    {"--assist", "", "", "", "turn ASSIST, the fairer balance, on (as the start menu's toggle does; it stays on)",
     SetFlag<&CommandLineOptions::assist>},
    {"--autopilot", "", "[D,E]", "two numbers of seconds from 0 to 1, such as 0.2,0.1",
     "the game plays itself as a good player would, from what the camera shows: it\n"
     "reacts D seconds late and presses up to E seconds off (default 0.2,0.1);\n"
     "headless it plays one run, to the game-over menu or the ending (with --frames N,\n"
     "runs after runs for N frames)",
     [](CommandLineOptions& o, std::string_view v) {
       // Set before the value is looked at, because the bare option is enough to turn the
       // autopilot on; an empty value keeps the default delay and error.
       o.autopilot = true;
       if (v.empty()) return true;
       // With a value, both numbers are required: "0.2,0.1" splits into 0.2 and 0.1, while "0.2"
       // alone has no comma and is refused.
       const size_t comma = v.find(',');
       return comma != std::string_view::npos && ParseNumberText(v.substr(0, comma), o.autopilotDelay) &&
              ParseNumberText(v.substr(comma + 1), o.autopilotError) && o.autopilotDelay >= 0 &&
              o.autopilotDelay <= 1 && o.autopilotError >= 0 && o.autopilotError <= 1;
     }},
    {"--trace", "", "", "", "print a line for every scene load, message, delayed call, routine and log line",
     SetFlag<&CommandLineOptions::trace>},
    {"--debug", "", "", "",
     "show the debug overlay (frame rate, warnings, exceptions) from the start; F3 toggles it",
     SetFlag<&CommandLineOptions::debug>},
    {"--help-script", "", "", "", "print the scenario script reference", SetFlag<&CommandLineOptions::helpScript>},
    {"--version", "", "", "", "print the name and version", SetFlag<&CommandLineOptions::version>},
    {"--help", "-h", "", "", "print this", SetFlag<&CommandLineOptions::help>},
};

const CommandLineOption* FindOption(std::string_view name) {
  // Names must match in full; there are no abbreviations. The alias is compared only when there is
  // one: otherwise the empty name of a word such as "=x" would match the first row without an
  // alias.
  for (const CommandLineOption& option : kOptions)
    if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
  return nullptr;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options, std::string& error) {
  // Starts at 1 because argv[0] is the program's own name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    // Only the first '=' separates, so "--record=a=b.scn" gives the value "a=b.scn". Without one,
    // equals is npos and substr returns the whole word as the name.
    const size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const CommandLineOption* option = FindOption(name);
    if (!option) {
      error = (word.starts_with("-") ? "unknown option " : "unexpected argument ") + Quoted(name);
      return false;
    }
    const bool flag = option->value.empty();
    const bool hasInlineValue = equals != std::string_view::npos;
    // An optional value is the next word unless that is an option too ("-1,0.5" is a value).
    const auto isOption = [](std::string_view next) { return FindOption(next.substr(0, next.find('='))) != nullptr; };
    // "--autopilot --debug" leaves the value out, while "--autopilot 0.3,0.1" takes the next word.
    // A misspelt option there counts as a value and is refused by apply. The end of the list is
    // tested first, so argv[i + 1] is read only when that word exists.
    const bool valueLeftOut = option->value.starts_with('[') && !hasInlineValue && (i + 1 == argc || isOption(argv[i + 1]));
    if (flag && hasInlineValue) {
      error = std::string(name) + " takes no value";
      return false;
    }
    // A required value takes the next word whatever it looks like, so a missing one is noticed
    // here only at the end of the line.
    if (!flag && !hasInlineValue && !valueLeftOut && i + 1 == argc) {
      error = std::string(name) + " needs " + std::string(option->wants);
      return false;
    }
    // The increment consumes the next word, so the loop does not read it again as an option. It
    // runs only in this last case, where the checks above have made sure that a word follows.
    const std::string_view value = flag || valueLeftOut ? std::string_view()
                                   : hasInlineValue     ? word.substr(equals + 1)
                                                        : argv[++i];
    if (!option->apply(options, value)) {
      error = std::string(name) + " wants " + std::string(option->wants) + ", got " + Quoted(value);
      return false;
    }
  }
  // Checked after the loop, so the two options conflict in either order.
  if (!options.replay.empty() && !options.settingsFile.empty()) {
    error = "--replay takes no --settings: watching a replay never touches a save";
    return false;
  }
  return true;
}

// The span views the table itself, which lives as long as the program, so callers may keep it.
std::span<const CommandLineOption> CommandLineOptionTable() { return kOptions; }

std::string OptionSynopsis(const CommandLineOption& option) {
  std::string synopsis = option.alias.empty() ? "" : std::string(option.alias) + ", ";
  synopsis += option.name;
  if (!option.value.empty()) synopsis += " " + std::string(option.value);
  return synopsis;
}

std::string CommandLineUsage() {
  constexpr size_t kHelpColumn = 24;
  std::string usage = "usage: emberline [OPTION ...]\n";
  for (const CommandLineOption& option : kOptions) {
    std::string line = "  " + OptionSynopsis(option);
    // Pads the synopsis to the help column: "  --seed N" has 10 characters and grows to 24. One
    // longer than 22 would push its help to the right, keeping two spaces between them.
    line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
    std::string_view help = option.help;
    // Writes one line for each '\n' in the help. The first follows the synopsis, and the later
    // ones follow blanks of the column's width, so the text stays aligned.
    for (size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
      usage += line + std::string(help.substr(0, end)) + "\n";
      line.assign(kHelpColumn, ' ');
      // Drops the written line together with its '\n'; otherwise the next search would find the
      // same one again.
      help.remove_prefix(end + 1);
    }
    // The text after the last '\n', or the whole help when it has a single line and the loop never
    // ran.
    usage += line + std::string(help) + "\n";
  }
  return usage;
}

}  // namespace platform
