// The options where they act in a run: vibration reaches the host only when the player turned it on,
// the controls fade from each part's own colour and come back to it exactly, and a layout written by
// something else (a screen shape's) is taken as given, the options laid over it.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "core/GameController.h"
#include "platform/base/BuildSettings.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/Text.h"
#include "platform/object/World.h"
#include "support/TestEngine.h"
#include "ui/PlayerOptions.h"

namespace {

class PlayerOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindGameTypes();
    ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
    harness.Frames(1);
    options = &platform::Find("Canvas")->RequireComponent<PlayerOptions>();
    game = &platform::Find("GameController")->RequireComponent<GameController>();
  }

  static platform::LayoutRect& RectOf(const char* path) {
    return platform::Find(path)->RequireComponent<platform::LayoutRect>();
  }
  static platform::Color& ImageColour(const char* path) {
    return platform::Find(path)->RequireComponent<platform::Image>().color;
  }

  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  PlayerOptions* options = nullptr;
  GameController* game = nullptr;
};

TEST_F(PlayerOptionsTest, VibrationReachesTheHostOnlyWhenTurnedOn) {
  game->PlayerStart();
  harness.Frames(2);
  game->PlayerDie();
  EXPECT_TRUE(harness.engine->desktopHost.Calls().empty());
  options->vibration = true;
  game->isGod = false;
  game->playerState = PlayerState::Running;
  game->PlayerDie();
  const auto& calls = harness.engine->desktopHost.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "Vibrate");
  EXPECT_EQ(calls[1].method, "Rumble");
}

TEST_F(PlayerOptionsTest, ControlsFadeFromTheirOwnColoursAndComeBackExactly) {
  const platform::Color jump = ImageColour("Canvas/UIRoot/btnJump");
  const platform::Color handle = ImageColour("Canvas/UIRoot/AimJoystick/Background/Handle");
  const platform::Color label = platform::Find("Canvas/UIRoot/#gp_Jump")->RequireComponent<platform::Text>().color;
  options->controlOpacity = 40;
  harness.Frames(1);
  EXPECT_FLOAT_EQ(ImageColour("Canvas/UIRoot/btnJump").a, jump.a * 0.4f);
  EXPECT_FLOAT_EQ(ImageColour("Canvas/UIRoot/btnJump").r, jump.r);
  EXPECT_FLOAT_EQ(ImageColour("Canvas/UIRoot/AimJoystick/Background/Handle").a, handle.a * 0.4f);
  EXPECT_FLOAT_EQ(platform::Find("Canvas/UIRoot/#gp_Jump")->RequireComponent<platform::Text>().color.a, label.a * 0.4f);
  options->controlOpacity = 100;
  harness.Frames(1);
  EXPECT_EQ(ImageColour("Canvas/UIRoot/btnJump"), jump);
  EXPECT_EQ(ImageColour("Canvas/UIRoot/AimJoystick/Background/Handle"), handle);
}

TEST_F(PlayerOptionsTest, ALayoutWrittenByAnotherIsTakenAsGivenAndTheOptionsLaidOverIt) {
  options->leftHanded = true;
  options->controlSize = ControlSize::Large;
  harness.Frames(1);
  // Another layout (as a phone's portrait one) moves the stick up and makes it smaller.
  platform::LayoutRect& stick = RectOf("Canvas/UIRoot/AimJoystick");
  stick.anchorMin = stick.anchorMax = {0, 0};
  stick.pivot = {0, 0};
  stick.anchoredPosition = {40, 200};
  stick.size = {300, 300};
  harness.Frames(1);
  EXPECT_EQ(stick.anchorMin.x, 1);
  EXPECT_EQ(stick.pivot.x, 1);
  EXPECT_FLOAT_EQ(stick.anchoredPosition.x, -40 * 1.3f);
  EXPECT_FLOAT_EQ(stick.anchoredPosition.y, 200 * 1.3f);
  EXPECT_FLOAT_EQ(stick.size.x, 300 * 1.3f);
  // Nothing written since: nothing moves again.
  harness.Frames(3);
  EXPECT_FLOAT_EQ(stick.size.x, 300 * 1.3f);
  options->leftHanded = false;
  options->controlSize = ControlSize::Medium;
  harness.Frames(1);
  EXPECT_EQ(stick.anchorMin.x, 0);
  EXPECT_FLOAT_EQ(stick.anchoredPosition.x, 40);
  EXPECT_FLOAT_EQ(stick.size.x, 300);
}

}  // namespace
