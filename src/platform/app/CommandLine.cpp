#include "platform/app/CommandLine.h"

#include <cmath>

#include "platform/base/NumberText.h"

namespace platform {

namespace {

// SDL's software renderer, which draws headless pictures, fails on larger targets; real screens are smaller.
constexpr int kLargestScreenSide = 4096;

bool IsScreenSide(int pixels) { return pixels > 0 && pixels <= kLargestScreenSide; }

// "1280x720"
bool ParseScreen(std::string_view text, glm::ivec2& size) {
  const size_t x = text.find('x');
  return x != std::string_view::npos && ParseNumberText(text.substr(0, x), size.x) &&
         ParseNumberText(text.substr(x + 1), size.y) && IsScreenSide(size.x) && IsScreenSide(size.y);
}

struct Option {
  std::string_view name;
  std::string_view wants;  // what the value must be; empty for a flag
  // False for a bad value.
  bool (*apply)(CommandLineOptions& options, std::string_view value);
};

template <auto Field>
bool SetFlag(CommandLineOptions& options, std::string_view) {
  options.*Field = true;
  return true;
}

template <auto Field>
bool Store(CommandLineOptions& options, std::string_view value) {
  options.*Field = value;
  return true;
}

constexpr Option kOptions[] = {
    {"--headless", "", SetFlag<&CommandLineOptions::headless>},
    {"--help", "", SetFlag<&CommandLineOptions::help>},
    {"--help-script", "", SetFlag<&CommandLineOptions::helpScript>},
    {"--trace", "", SetFlag<&CommandLineOptions::trace>},
    {"--debug", "", SetFlag<&CommandLineOptions::debug>},
    {"--scene", "a scene name", Store<&CommandLineOptions::scene>},
    {"--script", "a file", Store<&CommandLineOptions::script>},
    {"--settings", "a file", Store<&CommandLineOptions::settingsFile>},
    {"--assets", "a folder", Store<&CommandLineOptions::assets>},
    {"--screenshot", "a file", Store<&CommandLineOptions::screenshot>},
    {"--record", "a file", Store<&CommandLineOptions::record>},
    {"--replay", "a file", Store<&CommandLineOptions::replay>},
    {"--seed", "a whole number from 0 to 4294967295",
     [](CommandLineOptions& o, std::string_view v) { return ParseNumberText(v, o.seed); }},
    {"--dt", "a positive number of seconds, at most 1",
     [](CommandLineOptions& o, std::string_view v) {
       return ParseNumberText(v, o.frameDelta) && o.frameDelta > 0 && o.frameDelta <= kLongestHeadlessFrame;
     }},
    {"--screen", "WIDTHxHEIGHT in pixels, each from 1 to 4096, such as 1920x1080",
     [](CommandLineOptions& o, std::string_view v) { return ParseScreen(v, o.screen); }},
    {"--frames", "a whole number, 0 or more",
     [](CommandLineOptions& o, std::string_view v) { return ParseNumberText(v, o.frames) && o.frames >= 0; }},
};

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions)
    if (option.name == name) return &option;
  return nullptr;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    const size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const Option* option = FindOption(name);
    if (!option) {
      error = (word.starts_with("-") ? "unknown option " : "unexpected argument ") + Quoted(name);
      return false;
    }
    const bool flag = option->wants.empty();
    const bool hasInlineValue = equals != std::string_view::npos;
    if (flag && hasInlineValue) {
      error = std::string(name) + " takes no value";
      return false;
    }
    if (!flag && !hasInlineValue && i + 1 == argc) {
      error = std::string(name) + " needs " + std::string(option->wants);
      return false;
    }
    const std::string_view value = flag             ? std::string_view()
                                   : hasInlineValue ? word.substr(equals + 1)
                                                    : argv[++i];
    if (!option->apply(options, value)) {
      error = std::string(name) + " wants " + std::string(option->wants) + ", got " + Quoted(value);
      return false;
    }
  }
  return true;
}

std::string_view CommandLineUsage() {
  return R"(usage: emberline [OPTION ...]
  --headless            run without a window (also when there is no display)
  --scene NAME          start in that scene instead of the project's first
  --script FILE         run a scenario script (see --help-script); exits 0 only when nothing failed;
                        FILE - reads it from standard input, each line run as it arrives
  --frames N            without a script, run N frames (default 600) and tell what happened
  --seed N              seed of the game's random generator (default: 1 headless, the clock in a window)
  --settings FILE       the stored settings file (default: the player's own in a window, a
                        throw-away one headless)
  --dt SECONDS          the time of one headless frame (default 1/60, at most 1)
  --screen WxH          the headless screen size in pixels (default 1920x1080, sides up to 4096)
  --assets DIR          the game's data folder (default: assets)
  --screenshot FILE     after the run, a PNG of the last frame (drawn by SDL's software renderer)
  --record FILE         write each run's replay (a scenario script) to FILE as the run ends; a window
                        writes replays/last.scn beside the save otherwise, and replays/best.scn for a new best
  --replay FILE         watch a replay in a window (any key or tap leaves; saves stay untouched)
  --trace               print a line for every scene load, message, delayed call, routine and log line
  --debug               show the debug overlay (frame rate, warnings, exceptions) from the start; F3 toggles it
  --help-script         print the scenario script reference
  --help                print this
)";
}

}  // namespace platform
