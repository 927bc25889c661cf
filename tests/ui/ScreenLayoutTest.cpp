// The gameplay screen read as a player reads it, on every shape the game meets, in both languages and
// both text sizes:
// the taunt line (its longest texts, the ending's included) never covers the HUD, labels end before
// the values beside them, one-line texts stay on one line (the controls line on two at most), and the
// JUMP button leaves the right edge's first unit of world, where obstacles and walkers come in, in view.
// The options panel's every row shows its name and its longest value apart, inside the row, on screen;
// so does its page of keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "platform/base/BuildSettings.h"
#include "platform/gui/LayoutFrame.h"
#include "platform/gui/Text.h"
#include "platform/object/World.h"
#include "platform/render/Painter.h"
#include "support/TestEngine.h"
#include "ui/LanguageManager.h"
#include "ui/MenuManager.h"
#include "ui/PlayerOptions.h"
#include "ui/ThumbControls.h"
#include "world/GroundController.h"

namespace {

struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
  bool Inside(const Box& other) const {
    return left >= other.left && right <= other.right && bottom >= other.bottom && top <= other.top;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "[" << box.left << ", " << box.bottom << " .. " << box.right << ", " << box.top << "]";
}

struct Shape {
  const char* name;
  glm::vec2 screen;
};

const Shape kShapes[] = {
    {"4:3", {1024, 768}},          {"16:9", {1280, 720}},           {"16:9 large", {1920, 1080}},
    {"21:9", {2560, 1080}},        {"phone landscape", {2400, 1080}}, {"phone portrait", {1080, 2400}},
};
const char* const kLanguages[] = {"en-US", "de-DE"};
const bool kLargeText[] = {false, true};

// The longest lines the taunt shows: the ending's and the spawner's and the bosses' taunts.
const char* const kLongestTaunts[] = {
    "And this crumbling world is now beyond.",
    "The nightmare run has ended,",
    "EVIL IS GETING STRONGER!",
    "HE IS GOING TO GET YOU!",
};

class ScreenLayoutTest : public ::testing::TestWithParam<std::tuple<Shape, const char*, bool>> {
 protected:
  void SetUp() override {
    BindGameTypes();
    const auto& [shape, language, largeText] = GetParam();
    harness.engine->input.SetScreenSize(shape.screen);
    ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
    harness.Frames(1);
    platform::Find("Canvas")->RequireComponent<LanguageManager>().SetLanguage(language);
    // As in a run: the taunt line in its own place, the start menu closed.
    Menus().CloseMenu(std::string("StartGameMenu"));
    platform::Find("Canvas")->RequireComponent<PlayerOptions>().largeText = largeText;
    // The widest values a run shows.
    for (const char* value : {"Canvas/HUD/ScoreText", "Canvas/HUD/ScoreBestText"}) TextOf(value).text = "88888";
    TextOf("Canvas/HUD/GemValue").text = "888";
    harness.Frames(1);
  }

  static MenuManager& Menus() { return platform::Find("Canvas")->RequireComponent<MenuManager>(); }

  static platform::Text& TextOf(const char* path) { return platform::Find(path)->RequireComponent<platform::Text>(); }

  static Box RectOf(const platform::SceneObject& object) {
    const platform::ScreenRect rect = platform::ScreenRectOf(object).value();
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
  }

  // Where the text's lines are drawn: centred vertically in its box, aligned in it across.
  Box DrawnText(const platform::SceneObject& object) {
    const auto& text = object.RequireComponent<platform::Text>();
    const platform::LayoutFrame frame = platform::LayoutFrame::Of(object, platform::Input::ScreenSize());
    const Box box = RectOf(object);
    const auto extent = painter.MeasureText(text.text, box.right - box.left, frame.TextPixels(text.fontSize), text.bold);
    const float middle = (box.bottom + box.top) / 2, width = static_cast<float>(extent.widest);
    const float left = text.alignment == platform::TextAlignment::Left     ? box.left
                       : text.alignment == platform::TextAlignment::Right ? box.right - width
                                                                          : (box.left + box.right - width) / 2;
    return {left, middle - extent.height / 2, left + width, middle + extent.height / 2};
  }

  int LinesOf(const std::string& path) {
    const platform::SceneObject& object = *platform::Find(path);
    const auto& text = object.RequireComponent<platform::Text>();
    const platform::LayoutFrame frame = platform::LayoutFrame::Of(object, platform::Input::ScreenSize());
    const Box box = RectOf(object);
    return painter.MeasureText(text.text, box.right - box.left, frame.TextPixels(text.fontSize), text.bold).lines;
  }

  // Every element of the HUD: its box, and its drawn text where that reaches beyond.
  std::vector<std::pair<std::string, Box>> HudParts() {
    std::vector<std::pair<std::string, Box>> parts;
    const platform::SceneObject& root = *platform::Find("Canvas/HUD");
    for (size_t i = 0; i < root.ChildCount(); ++i) {
      const platform::SceneObject& part = root.Child(i);
      Box box = RectOf(part);
      if (part.GetComponent<platform::Text>()) {
        const Box drawn = DrawnText(part);
        box = {std::min(box.left, drawn.left), std::min(box.bottom, drawn.bottom), std::max(box.right, drawn.right),
               std::max(box.top, drawn.top)};
      }
      parts.emplace_back(part.name, box);
    }
    return parts;
  }

  // Each of the longest taunts, drawn on the screen and inside its box, covers none of `parts`.
  void ExpectEveryTauntClearOf(const std::vector<std::pair<std::string, Box>>& parts) {
    const glm::vec2 screen = platform::Input::ScreenSize();
    const Box whole{0, 0, screen.x, screen.y};
    platform::SceneObject& taunt = *platform::Find("Canvas/Taunt");
    for (const char* line : kLongestTaunts) {
      SCOPED_TRACE(line);
      taunt.RequireComponent<platform::Text>().text = line;
      const Box drawn = DrawnText(taunt);
      EXPECT_TRUE(drawn.Inside(whole)) << drawn;
      EXPECT_TRUE(drawn.Inside(RectOf(taunt))) << drawn << " overflows its box " << RectOf(taunt);
      for (const auto& [name, box] : parts) EXPECT_FALSE(drawn.Overlaps(box)) << drawn << " covers " << name << " " << box;
    }
  }

  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  platform::Painter painter;
};

TEST_P(ScreenLayoutTest, TheTauntLineNeverCoversTheHud) { ExpectEveryTauntClearOf(HudParts()); }

// Over any menu, with every part it may show, the taunt line moves clear of the menu's texts and buttons.
TEST_P(ScreenLayoutTest, OverAMenuTheTauntCrossesNoneOfItsTexts) {
  for (const char* name : {"StartGameMenu", "PauseMenu", "GameOverMenu", "UpgradesMenu"}) {
    SCOPED_TRACE(name);
    Menus().ShowMenu(std::string(name));
    platform::SceneObject& menu = *platform::Find(std::string("Canvas/") + name);
    for (size_t i = 0; i < menu.ChildCount(); ++i) menu.Child(i).SetActive(true);  // the offer, the marks too
    harness.Frames(1);
    std::vector<std::pair<std::string, Box>> parts;
    for (size_t i = 0; i < menu.ChildCount(); ++i) {
      const platform::SceneObject& part = menu.Child(i);
      parts.emplace_back(part.name, part.GetComponent<platform::Text>() ? DrawnText(part) : RectOf(part));
    }
    ExpectEveryTauntClearOf(parts);
    Menus().CloseMenu(std::string(name));
    harness.Frames(1);
  }
}

TEST_P(ScreenLayoutTest, LabelsEndBeforeValuesAndOneLineTextsStayOnOne) {
  const std::pair<const char*, const char*> besides[] = {
      {"Canvas/HUD/#gp_Best", "Canvas/HUD/ScoreBestText"},
      {"Canvas/GameOverMenu/#gp_RunScore", "Canvas/GameOverMenu/RunScoreValue"},
      {"Canvas/GameOverMenu/RunScoreValue", "Canvas/GameOverMenu/#gp_RunKills"},
      {"Canvas/GameOverMenu/#gp_RunKills", "Canvas/GameOverMenu/RunKillsValue"},
  };
  // Reference pixels between a label and its value, so that the label never reads as part of it.
  constexpr float kGap = 16;
  TextOf("Canvas/GameOverMenu/RunScoreValue").text = "88888";
  for (const auto& [label, value] : besides) {
    SCOPED_TRACE(label);
    const platform::SceneObject& labelObject = *platform::Find(label);
    const float gap = kGap * platform::LayoutFrame::Of(labelObject, platform::Input::ScreenSize()).scale;
    EXPECT_LT(DrawnText(labelObject).right + gap, DrawnText(*platform::Find(value)).left);
  }
  // The shop's rows, narrow enough for a portrait screen: each name above its value, both ending before
  // the row's buy button.
  for (const char* row : {"Multishot", "Shield"}) {
    SCOPED_TRACE(row);
    const std::string shop = "Canvas/UpgradesMenu/";
    TextOf((shop + row + "Current").c_str()).text = "88 seconds";
    const Box name = DrawnText(*platform::Find(shop + "#gp_Upgrade" + row));
    const Box value = DrawnText(*platform::Find(shop + row + "Current"));
    const Box buy = RectOf(*platform::Find(shop + "Buy" + row));
    EXPECT_LT(value.top, name.bottom) << value << " runs into " << name;
    EXPECT_LT(std::max(name.right, value.right), buy.left) << name << " or " << value << " runs into " << buy;
  }
  for (const char* path : {"Canvas/HUD/#gp_Multishot", "Canvas/UpgradesMenu/#gp_UpgradeMultishot",
                           "Canvas/GameOverMenu/#gp_RunScore"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(LinesOf(path), 1);
  }
  // The controls line, large enough to read on a phone, takes two lines where one is too short for it,
  // and stays on the screen and clear of the SHOP button above it.
  const platform::SceneObject& controls = *platform::Find("Canvas/StartGameMenu/#gp_Controls");
  EXPECT_LE(LinesOf("Canvas/StartGameMenu/#gp_Controls"), 2);
  const glm::vec2 screen = platform::Input::ScreenSize();
  EXPECT_TRUE(DrawnText(controls).Inside({0, 0, screen.x, screen.y})) << DrawnText(controls);
  EXPECT_LT(DrawnText(controls).top, RectOf(*platform::Find("Canvas/StartGameMenu/Shop")).bottom);
}

// On the top edge, out of the thumbs' way, and clear of every part of the HUD at its widest.
TEST_P(ScreenLayoutTest, ThePauseControlSitsOnTheTopEdgeClearOfTheHud) {
  const Box pause = RectOf(*platform::Find("Canvas/UIRoot/PauseButton"));
  EXPECT_GT(pause.bottom, platform::Input::ScreenSize().y * 0.8f) << pause;
  for (const auto& [name, box] : HudParts()) EXPECT_FALSE(pause.Overlaps(box)) << "covers " << name << " " << box;
}

// The run's account (score and kills) reads as one line of its own, between the subtitle and AGAIN.
TEST_P(ScreenLayoutTest, GameOverAccountStandsApartFromSubtitleAndButtons) {
  const char* const account[] = {"#gp_RunScore", "RunScoreValue", "#gp_RunKills", "RunKillsValue"};
  const std::string panel = "Canvas/GameOverMenu/";
  TextOf((panel + "RunScoreValue").c_str()).text = "88888";
  TextOf((panel + "RunKillsValue").c_str()).text = "8888";
  const platform::SceneObject& again = *platform::Find(panel + "Restart");
  const float gap = 24 * platform::LayoutFrame::Of(again, platform::Input::ScreenSize()).scale;
  const Box subtitle = DrawnText(*platform::Find(panel + "#gp_GameOverSubtitle"));
  const glm::vec2 screen = platform::Input::ScreenSize();
  for (const char* part : account) {
    SCOPED_TRACE(part);
    const Box drawn = DrawnText(*platform::Find(panel + part));
    EXPECT_GT(drawn.bottom, RectOf(again).top + gap);
    EXPECT_LT(drawn.top + gap / 2, subtitle.bottom);
    EXPECT_TRUE(drawn.Inside({0, 0, screen.x, screen.y})) << drawn;
  }
  EXPECT_TRUE(RectOf(*platform::Find(panel + "Shop")).Inside({0, 0, screen.x, screen.y}));
}

// In portrait the world is a strip above the controls, so the button covers none of it; in landscape it
// sits below the ground's line, which stays in view where gaps and walkers come in.
TEST_P(ScreenLayoutTest, JumpButtonLeavesTheRightEdgesFirstUnitInView) {
  const GroundController& ground = platform::Find("GroundController")->RequireComponent<GroundController>();
  const glm::vec2 viewOrigin = platform::Input::WorldViewOrigin(), viewSize = platform::Input::WorldViewSize();
  const float pixelsPerUnit = viewSize.y / (ground.topLeft.y - ground.bottomLeft.y);
  const Box button = RectOf(*platform::Find("Canvas/UIRoot/btnJump"));
  const Box edge{viewOrigin.x + viewSize.x - pixelsPerUnit, viewOrigin.y, viewOrigin.x + viewSize.x,
                 viewOrigin.y + viewSize.y};
  EXPECT_FALSE(button.Overlaps(edge));
  const float groundLine = platform::Find("Canvas/UIRoot")->RequireComponent<ThumbControls>().groundLine;
  const float line = viewOrigin.y + (groundLine - ground.bottomLeft.y) * pixelsPerUnit;
  if (platform::Input::ScreenSize().x > platform::Input::ScreenSize().y) {
    EXPECT_LT(button.top, line) << button << " crosses the ground's line at " << line;
    EXPECT_LT(DrawnText(*platform::Find("Canvas/UIRoot/#gp_Jump")).top, line);
  }
}

// Each row's name ends before its value begins, both inside the row, with the longest value each shows.
TEST_P(ScreenLayoutTest, OptionRowsKeepNameAndValueApartInsideTheRow) {
  const std::pair<const char*, const char*> rows[] = {
      {"LeftHanded", "#op_Off"},   {"ControlSize", "#op_Medium"}, {"ControlOpacity", ""},
      {"ScreenShake", "#op_Off"},  {"Flashes", "#op_Reduced"},    {"Vibration", "#op_NoVibration"},
      {"TextSize", "#op_Normal"}, {"ThreatOutlines", "#op_Off"},
  };
  const auto& languages = platform::Find("Canvas")->RequireComponent<LanguageManager>();
  const glm::vec2 screen = platform::Input::ScreenSize();
  const std::string panel = "Canvas/OptionsPanel/";
  for (const auto& [row, longest] : rows) {
    SCOPED_TRACE(row);
    const std::string path = panel + row;
    TextOf((path + "/Value").c_str()).text = *longest ? languages.GetWordForKey(longest) : "100 %";
    const platform::SceneObject& label = *platform::Find(path + "/#op_" + row);
    const Box name = DrawnText(label), value = DrawnText(*platform::Find(path + "/Value"));
    const Box box = RectOf(*platform::Find(path));
    const float gap = 16 * platform::LayoutFrame::Of(label, screen).scale;
    EXPECT_LT(name.right + gap, value.left) << name << " runs into " << value;
    EXPECT_TRUE(name.Inside(box)) << name << " outside " << box;
    EXPECT_TRUE(value.Inside(box)) << value << " outside " << box;
    EXPECT_TRUE(box.Inside({0, 0, screen.x, screen.y})) << box;
    EXPECT_EQ(LinesOf(path + "/#op_" + row), 1);
  }
  for (const char* part : {"#op_Title", "Back/#op_Back"}) {
    SCOPED_TRACE(part);
    EXPECT_TRUE(DrawnText(*platform::Find(panel + part)).Inside({0, 0, screen.x, screen.y}));
  }
}

// Each action's name ends before its keys, and the longest word a cell shows stays on one line inside it.
TEST_P(ScreenLayoutTest, KeyRowsKeepNameAndKeysApartAndEachKeyOnOneLine) {
  const char* const actions[] = {"Jump", "Pause", "AimUp", "AimDown", "AimLeft", "AimRight"};
  const std::pair<const char*, const char*> longest[] = {{"Keyboard", "#key_Space"}, {"Keyboard", "#op_PressKey"},
                                                         {"Gamepad", "#key_PadRight"}, {"Gamepad", "#key_PadDown"},
                                                         {"Gamepad", "#op_PressKey"}};
  const auto& languages = platform::Find("Canvas")->RequireComponent<LanguageManager>();
  const glm::vec2 screen = platform::Input::ScreenSize();
  const std::string panel = "Canvas/KeysPanel/";
  for (const char* action : actions) {
    SCOPED_TRACE(action);
    const std::string row = panel + action;
    const platform::SceneObject& label = *platform::Find(row + "/#op_Key" + action);
    const Box name = DrawnText(label);
    EXPECT_TRUE(name.Inside({0, 0, screen.x, screen.y})) << name;
    EXPECT_EQ(LinesOf(row + "/#op_Key" + action), 1);
    const float gap = 16 * platform::LayoutFrame::Of(label, screen).scale;
    EXPECT_LT(name.right + gap, RectOf(*platform::Find(row + "/Keyboard")).left) << name;
    for (const auto& [cell, word] : longest) {
      SCOPED_TRACE(word);
      const std::string key = row + "/" + cell + "/Key";
      TextOf(key.c_str()).text = languages.GetWordForKey(word);
      EXPECT_TRUE(DrawnText(*platform::Find(key)).Inside(RectOf(*platform::Find(row + "/" + cell))));
      EXPECT_EQ(LinesOf(key), 1);
    }
  }
  EXPECT_TRUE(RectOf(*platform::Find(panel + "Reset")).Inside({0, 0, screen.x, screen.y}));
  EXPECT_TRUE(DrawnText(*platform::Find(panel + "Reset/#op_Reset")).Inside(RectOf(*platform::Find(panel + "Reset"))));
}

std::string NameOf(const ::testing::TestParamInfo<ScreenLayoutTest::ParamType>& info) {
  std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param) +
                     (std::get<2>(info.param) ? "_large" : "");
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::ValuesIn(kLanguages),
                                            ::testing::ValuesIn(kLargeText)),
                         NameOf);

}  // namespace
