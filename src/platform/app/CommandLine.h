#pragma once
// The options of the emberline executable.

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>


namespace platform {

// The longest headless frame (`--dt`, the script's `delta`): already three times the longest a window
// lets through, and run in steps like any long frame.
inline constexpr double kLongestHeadlessFrame = 1.0;
// The shortest: below it game time would barely move, or not at all, and `seconds` would run for ever.
inline constexpr double kShortestHeadlessFrame = 1e-4;
inline constexpr std::string_view kHeadlessFrameRange = "from 0.0001 to 1";

struct CommandLineOptions {
  bool headless = false;
  bool help = false;        // print the usage
  bool helpScript = false;  // print the script reference
  bool version = false;     // print the name and version
  bool trace = false;
  bool debug = false;  // show the debug overlay from the start
  std::string scene;                   // empty: the project's first scene
  std::filesystem::path script;        // empty: run `frames` frames and tell what happened
  std::filesystem::path settingsFile;  // empty: the player's own settings file
  std::filesystem::path assets;        // found at run time unless given (platform/app/DataFolder.h)
  std::filesystem::path screenshot;  // empty: none
  std::filesystem::path replay;      // empty: play; else watch that replay in a window
  std::filesystem::path record;
  bool assist = false;     // the game's fairer balance on
  bool autopilot = false;  // the game plays itself
  double autopilotDelay = 0.2;  // seconds the autopilot reacts late
  double autopilotError = 0.1;  // seconds its presses come early or late, at most      // empty: a window keeps its runs beside the save, headless none
  std::uint32_t seed = 1;
  double frameDelta = 1.0 / 60.0;
  glm::ivec2 screen{1920, 1080};
  int frames = 600;
};

// Options are "--name VALUE" or "--name=VALUE". False, with `error` naming the word, for an unknown
// option, a stray argument, and a missing or bad value.
bool ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options, std::string& error);

// One option of the table that parsing, the usage and the manual page share.
struct CommandLineOption {
  std::string_view name;   // "--scene"
  std::string_view alias;  // a short form ("-h"), or empty
  std::string_view value;  // the value's name in the usage ("NAME"); empty for a flag; "[NAME]": may be left out
  std::string_view wants;  // what the value must be, for the error about a bad one
  std::string_view help;   // what it does; lines apart by '\n'
  // False for a bad value.
  bool (*apply)(CommandLineOptions& options, std::string_view value);
};

std::span<const CommandLineOption> CommandLineOptionTable();
// "-h, --help" or "--scene NAME"
std::string OptionSynopsis(const CommandLineOption& option);
std::string CommandLineUsage();

}  // namespace platform
