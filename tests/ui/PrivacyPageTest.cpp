#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameTypes.h"
#include "platform/base/BuildSettings.h"
#include "platform/gui/Button.h"
#include "support/TestEngine.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// PRIVACY POLICY opens the page shipped in the game's data, in both languages, and the page says what
// the game does: the save stays on the device and nothing is sent.
TEST(PrivacyPageTest, TheButtonOpensTheShippedPage) {
  BindGameTypes();
  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  ASSERT_TRUE(harness.engine->LoadSceneNow("MainMenu"));
  harness.Frames(2);
  platform::Find("Canvas/MainPanel/Privacy")->RequireComponent<platform::Button>().Click();

  const std::filesystem::path page = std::filesystem::absolute(platform::BuildSettings::kDefaultAssetRoot) / "privacy.html";
  EXPECT_EQ(harness.engine->app.LastOpenedAddress(), "file://" + page.generic_string());
  const std::string text = Read(page);
  for (const char* said : {"sends nothing anywhere", "stays on your device", "sendet nichts", "bleibt auf deinem Gerät"})
    EXPECT_NE(text.find(said), std::string::npos) << said;
}

// A file's address is percent-encoded, so a folder with a space or a non-ASCII name still opens.
TEST(PrivacyPageTest, AFileAddressIsPercentEncoded) {
  test::TestEngine harness;
  harness.assets.Write("Spiel daten/ä#1.html", "<p>hi</p>");
  ASSERT_TRUE(platform::App::OpenFile(harness.assets.Root() / "Spiel daten/ä#1.html"));
  EXPECT_EQ(harness.engine->app.LastOpenedAddress(),
            "file://" + harness.assets.Root().generic_string() + "/Spiel%20daten/%C3%A4%231.html");

  test::LogCapture log;
  EXPECT_FALSE(platform::App::OpenFile(harness.assets.Root() / "gone.html"));
  EXPECT_TRUE(log.Contains("gone.html: there is no such file"));
}

}  // namespace
