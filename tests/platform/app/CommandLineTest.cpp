#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/app/CommandLine.h"

namespace platform {
namespace {

bool Parse(std::vector<const char*> words, CommandLineOptions& options, std::string& error) {
  words.insert(words.begin(), "emberline");
  return ParseCommandLine(static_cast<int>(words.size()), words.data(), options, error);
}

TEST(CommandLineTest, DefaultsHoldWithoutOptions) {
  CommandLineOptions options;
  std::string error;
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
    SCOPED_TRACE(words.front());
    CommandLineOptions options;
    std::string error;
    ASSERT_TRUE(Parse(words, options, error)) << error;
    EXPECT_TRUE(holds(options));
  }
}

TEST(CommandLineTest, BadWordsAreNamedInTheError) {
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
    SCOPED_TRACE(expected);
    CommandLineOptions options;
    std::string error;
    EXPECT_FALSE(Parse(words, options, error));
    EXPECT_EQ(error, expected);
  }
}

// The usage is made from the option table: each option starts a line with its synopsis, and every
// line of its help is there, those after the first under the first.
TEST(CommandLineTest, TheUsageListsEveryOptionOfTheTable) {
  const std::string usage = CommandLineUsage();
  for (const CommandLineOption& option : CommandLineOptionTable()) {
    SCOPED_TRACE(option.name);
    std::string expected = "\n  " + OptionSynopsis(option);
    const size_t at = usage.find(expected);
    ASSERT_NE(at, std::string::npos);
    const size_t column = usage.find_first_not_of(' ', at + expected.size()) - at - 1;
    std::string_view help = option.help;
    size_t from = at;
    for (size_t end = help.find('\n');; end = help.find('\n')) {
      const std::string line(help.substr(0, end));
      from = usage.find(line, from);
      ASSERT_NE(from, std::string::npos) << line;
      EXPECT_EQ(from - usage.rfind('\n', from) - 1, column) << line;
      if (end == std::string_view::npos) break;
      help.remove_prefix(end + 1);
    }
  }
  EXPECT_TRUE(usage.starts_with("usage: emberline [OPTION ...]\n"));
  EXPECT_NE(usage.find("\n  -h, --help "), std::string::npos);
}

}  // namespace
}  // namespace platform
