/*
 * Feeds lists of words to ParseCommandLine and compares the filled options or the error text, then
 * checks the usage text against the option table. Parse supplies the program name, so the rows
 * hold just what a player types after it. A row that must be accepted carries a predicate over the
 * options, a row that must be refused carries the whole expected message. Options and error are
 * made anew for each row, so nothing a row sets can help a later one pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/app/CommandLine.h"

namespace platform {
namespace {

// Takes the words by value, so putting the program name in front leaves the caller's row as it
// was. The parser gets a main-style count and array: {"--seed", "7"} arrives as three words, with
// the name at index 0.
bool Parse(std::vector<const char*> words, CommandLineOptions& options, std::string& error) {
  words.insert(words.begin(), "emberline");
  // The count and the pointer are read after the insert, since the insert can move the vector's
  // storage.
  return ParseCommandLine(static_cast<int>(words.size()), words.data(), options, error);
}

TEST(CommandLineTest, DefaultsHoldWithoutOptions) {
  CommandLineOptions options;
  std::string error;
  // The empty list still passes one word, the program name, so this is a launch without options.
  ASSERT_TRUE(Parse({}, options, error));
  EXPECT_FALSE(options.headless);
  EXPECT_EQ(options.seed, 1u);
  EXPECT_DOUBLE_EQ(options.frameDelta, 1.0 / 60.0);
  EXPECT_EQ(options.screen, glm::ivec2(1920, 1080));
  EXPECT_EQ(options.frames, 600);
  EXPECT_TRUE(options.scene.empty());
}

TEST(CommandLineTest, OptionsFillTheirFields) {
  const struct {
    std::vector<const char*> words;
    // A predicate lets a row look at just the fields its words should set. The exact == on doubles
    // relies on the parser rounding 0.02 to the same double as the literal in the row.
    std::function<bool(const CommandLineOptions&)> holds;
  } cases[] = {
      {{"--headless", "--trace"}, [](const auto& o) { return o.headless && o.trace; }},
      {{"--help"}, [](const auto& o) { return o.help; }},
      {{"-h"}, [](const auto& o) { return o.help; }},
      {{"--version"}, [](const auto& o) { return o.version; }},
      {{"--help-script"}, [](const auto& o) { return o.helpScript; }},
      {{"--scene", "Level1"}, [](const auto& o) { return o.scene == "Level1"; }},
      {{"--scene=Level1"}, [](const auto& o) { return o.scene == "Level1"; }},
      {{"--script", "a.scn", "--settings", "s.json"},
       [](const auto& o) { return o.script == "a.scn" && o.settingsFile == "s.json"; }},
      {{"--assets", "data", "--screenshot", "shot.png"},
       [](const auto& o) { return o.assets == "data" && o.screenshot == "shot.png"; }},
      {{"--seed", "4294967295"}, [](const auto& o) { return o.seed == 4294967295u; }},
      {{"--dt", "0.02"}, [](const auto& o) { return o.frameDelta == 0.02; }},
      {{"--dt", "1"}, [](const auto& o) { return o.frameDelta == 1.0; }},
      {{"--dt", "0.0001"}, [](const auto& o) { return o.frameDelta == 0.0001; }},
      {{"--screen", "1280x720"}, [](const auto& o) { return o.screen == glm::ivec2(1280, 720); }},
      {{"--screen", "4096x4096"}, [](const auto& o) { return o.screen == glm::ivec2(4096, 4096); }},
      {{"--frames", "0"}, [](const auto& o) { return o.frames == 0; }},
      {{"--record", "run.scn", "--replay", "best.scn"},
       [](const auto& o) { return o.record == "run.scn" && o.replay == "best.scn"; }},
      // the autopilot's value may be left out, before another option or at the end
      {{"--autopilot"}, [](const auto& o) { return o.autopilot && o.autopilotDelay == 0.2 && o.autopilotError == 0.1; }},
      {{"--autopilot", "--headless"}, [](const auto& o) { return o.autopilot && o.headless && o.autopilotDelay == 0.2; }},
      {{"--autopilot", "0,0.05"}, [](const auto& o) { return o.autopilotDelay == 0 && o.autopilotError == 0.05; }},
      {{"--autopilot=1,0"}, [](const auto& o) { return o.autopilotDelay == 1 && o.autopilotError == 0; }},
  };
  for (const auto& [words, holds] : cases) {
    // Names the row by its option alone. Rows that share an option, such as the three for --dt,
    // show the same trace.
    SCOPED_TRACE(words.front());
    // The autopilot rows also check the default delay of 0.2, which would fail if values from an
    // earlier row were still here.
    CommandLineOptions options;
    std::string error;
    // A refused row ends the test here with the parser's message, because the predicate says
    // nothing useful about options from a failed parse.
    ASSERT_TRUE(Parse(words, options, error)) << error;
    EXPECT_TRUE(holds(options));
  }
}

// A missing value and a bad one read differently: --seed alone "needs" a number, while --seed -1
// "wants" one and quotes what it got. An empty word, or nothing after the equals sign, counts as a
// value that was given, so it is quoted as "".
TEST(CommandLineTest, BadWordsAreNamedInTheError) {
  // Shared starts of the messages, to which a row adds the refused word in quotes. Both ends of
  // the range are allowed: 0.0001 and 1 pass in the test above, 0.00009 is refused here. The nan
  // row matters because nan compares false with both bounds, so a check for too small or too large
  // alone would let it through.
  const std::string dt = "--dt wants a number of seconds from 0.0001 to 1, got ";
  const std::string autopilot = "--autopilot wants two numbers of seconds from 0 to 1, such as 0.2,0.1, got ";
  const std::string screen = "--screen wants WIDTHxHEIGHT in pixels, each from 1 to 4096, such as 1920x1080, got ";
  const struct {
    std::vector<const char*> words;
    std::string error;
  } cases[] = {
      {{"--fast"}, "unknown option \"--fast\""},
      {{"level"}, "unexpected argument \"level\""},
      {{"--seed"}, "--seed needs a whole number from 0 to 4294967295"},
      {{"--seed", "-1"}, "--seed wants a whole number from 0 to 4294967295, got \"-1\""},
      {{"--seed", "4294967296"}, "--seed wants a whole number from 0 to 4294967295, got \"4294967296\""},
      {{"--frames", "ten"}, "--frames wants a whole number, 0 or more, got \"ten\""},
      {{"--dt", "0"}, dt + "\"0\""},
      {{"--dt", "1e30"}, dt + "\"1e30\""},
      {{"--dt", "nan"}, dt + "\"nan\""},
      {{"--dt", "1e-300"}, dt + "\"1e-300\""},
      {{"--dt", "0.00009"}, dt + "\"0.00009\""},
      {{"--screen", "1280"}, screen + "\"1280\""},
      {{"--screen", "0x720"}, screen + "\"0x720\""},
      {{"--screen", "12x7x"}, screen + "\"12x7x\""},
      {{"--screen", "5000x5000"}, screen + "\"5000x5000\""},
      {{"--screen", "4097x1"}, screen + "\"4097x1\""},
      {{"--script"}, "--script needs a file"},
      {{"--script", ""}, "--script wants a file, got \"\""},
      {{"--screenshot="}, "--screenshot wants a file, got \"\""},
      {{"--settings", ""}, "--settings wants a file, got \"\""},
      {{"--assets="}, "--assets wants a folder, got \"\""},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"-h=1"}, "-h takes no value"},
      {{"-v"}, "unknown option \"-v\""},
      {{"--autopilot", "0.2"}, autopilot + "\"0.2\""},
      {{"--autopilot", "0.2,fast"}, autopilot + "\"0.2,fast\""},
      {{"--autopilot", "2,0.1"}, autopilot + "\"2,0.1\""},
      // A value that starts with a minus is the option's, not another option.
      {{"--autopilot", "-1,1e308"}, autopilot + "\"-1,1e308\""},
      {{"--autopilot", "-0.2,0.1", "--headless"}, autopilot + "\"-0.2,0.1\""},
      {{"--replay", "r.scn", "--settings", "s.json"},
       "--replay takes no --settings: watching a replay never touches a save"},
  };
  for (const auto& [words, expected] : cases) {
    // The expected message tells rows apart where the option would not, since --dt stands in
    // several.
    SCOPED_TRACE(expected);
    CommandLineOptions options;
    std::string error;
    // EXPECT lets the message be compared and the remaining rows run even when a bad word is
    // accepted.
    EXPECT_FALSE(Parse(words, options, error));
    EXPECT_EQ(error, expected);
  }
}

// The usage as a player reads it, written out by hand for a few kinds of option: a flag, a value, a
// value that may be left out, a short form, and help that runs on under its first line. Every option of
// the table starts a line of its own.
TEST(CommandLineTest, TheUsageListsEveryOptionOfTheTable) {
  const struct {
    const char* name;
    // The newline in front pins the text to the start of a line. Help text begins at column 24,
    // and a continuation line is indented by the same 24 spaces, so a change of the column width
    // breaks these rows.
    const char* lines;
  } cases[] = {
      {"flag", "\n  --headless            run without a window (also when there is no display)\n"},
      {"value",
       "\n  --settings FILE       the stored settings file (default: the player's own in a window, a throw-away\n"
       "                        one headless)\n"},
      {"value that may be left out",
       "\n  --autopilot [D,E]     the game plays itself as a good player would, from what the camera shows: it\n"
       "                        reacts D seconds late and presses up to E seconds off (default 0.2,0.1);\n"},
      {"short form", "\n  -h, --help            print this"},
      {"help on two lines",
       "\n  --script FILE         run a scenario script (see --help-script); exits 0 only when nothing failed;\n"
       "                        FILE - reads it from standard input, each line run as it arrives\n"},
  };
  const std::string usage = CommandLineUsage();
  EXPECT_TRUE(usage.starts_with("usage: emberline [OPTION ...]\n"));
  for (const auto& [name, lines] : cases) EXPECT_NE(usage.find(lines), std::string::npos) << name << ":" << lines;
  for (const CommandLineOption& option : CommandLineOptionTable()) {
    // With an alias the line starts "-h, --help", without one it starts with the name itself.
    const std::string start = "\n  " + std::string(option.alias.empty() ? "" : std::string(option.alias) + ", ");
    // The space after the name keeps a longer option from standing in for a shorter one: "--screen
    // " is not found in the line of --screenshot.
    EXPECT_NE(usage.find(start + std::string(option.name) + " "), std::string::npos) << option.name;
  }
}

}  // namespace
}  // namespace platform
