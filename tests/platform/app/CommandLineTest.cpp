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
  };
  for (const auto& [words, expected] : cases) {
    SCOPED_TRACE(expected);
    CommandLineOptions options;
    std::string error;
    EXPECT_FALSE(Parse(words, options, error));
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
}  // namespace platform
