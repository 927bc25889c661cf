/*
 * Writes a small project.json into a scratch asset folder, loads it as a project and looks at the
 * ad settings that come out. A mode left out falls back to the build's, and an unknown one is
 * logged and leaves the defaults in force. The parser of mode names is also tried alone, without a
 * file.
 */
#include <gtest/gtest.h>

#include "platform/base/Project.h"
#include "platform/base/Resources.h"
#include "support/TestEngine.h"

namespace {

// The folder lasts only for this call, so each project is loaded from a file of its own and
// nothing carries over.
platform::Project ProjectOf(const std::string& json) {
  test::TestAssets assets;
  assets.Write("project.json", json);
  return platform::Project::Load(platform::Resources(assets.Root()));
}

// The data may name a mode; without one the build's holds ("none" unless the build asks for another).
TEST(AdSettingsTest, TheModeAndTheThreeIdentifiersAreReadAndTheBuildsModeIsTheDefault) {
  EXPECT_EQ(ProjectOf("{}").ads.mode, platform::BuildAdMode());
  EXPECT_EQ(ProjectOf(R"({"ads": {"appId": "app"}})").ads.mode, platform::BuildAdMode());
  const platform::AdSettings ads =
      ProjectOf(R"({"ads": {"mode": "simulated", "appId": "app", "interstitialUnitId": "i", "videoUnitId": "v"}})").ads;
  EXPECT_EQ(ads.mode, platform::AdMode::Simulated);
  EXPECT_EQ(ads.appId, "app");
  EXPECT_EQ(ads.interstitialUnitId, "i");
  EXPECT_EQ(ads.videoUnitId, "v");
  EXPECT_EQ(ProjectOf(R"({"ads": {"mode": "none"}})").ads.mode, platform::AdMode::None);
}

TEST(AdSettingsTest, AnUnknownModeIsLoggedByNameAndTheDefaultsHold) {
  test::LogCapture log;
  const platform::Project project = ProjectOf(R"({"firstScene": "Elsewhere", "ads": {"mode": "live"}})");
  EXPECT_EQ(project.ads.mode, platform::BuildAdMode());
  // The file names another first scene, yet the default holds: one bad mode discards the other
  // values of the file too.
  EXPECT_EQ(project.firstScene, "Intro");
  EXPECT_TRUE(log.Contains("ads.mode must be \"none\", \"test\" or \"simulated\", not \"live\"")) << log.lines.size();
}

TEST(AdSettingsTest, ModesAreReadByTheirNamesOnly) {
  const struct {
    const char* name;
    bool known;
    platform::AdMode mode;
  } cases[] = {{"none", true, platform::AdMode::None},
               {"test", true, platform::AdMode::TestPlaceholders},
               {"simulated", true, platform::AdMode::Simulated},
               {"Test", false, platform::AdMode::Simulated},
               {"", false, platform::AdMode::Simulated}};
  for (const auto& [name, known, expected] : cases) {
    SCOPED_TRACE(name);
    // Starts at a known value, so the rows with an unknown name show that a failed parse leaves it
    // alone.
    platform::AdMode mode = platform::AdMode::Simulated;
    EXPECT_EQ(platform::ParseAdMode(name, mode), known);
    EXPECT_EQ(mode, expected);
  }
}

}  // namespace
