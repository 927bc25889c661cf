/*
 * Checks how a canvas turns a screen size into a scale, and how anchors, pivot, position and size
 * then become a rectangle on the screen. The fixture sets the screen to half the reference, so
 * offsets and sizes come out halved in the expected rectangles, while anchors stay fractions of
 * the parent. Tests write the layout fields directly and read the rectangles back without running
 * a frame.
 */
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "platform/gui/LayoutFrame.h"

namespace {

using platform::LayoutRect;
using platform::ScreenRect;

class LayoutTest : public test::GuiTest {
 protected:
  LayoutTest() { harness.engine->input.SetScreenSize({960.0f, 540.0f}); }  // half the reference: scale 0.5
};

struct ScaleCase {
  glm::vec2 screen;
  float matchWidthOrHeight;
  float scale;
};

TEST_F(LayoutTest, CanvasScaleBlendsWidthAndHeightGeometricallyAndAPortraitScreenByWidth) {
  // Twice the reference width, the reference height.
  const ScaleCase cases[] = {{{3840, 1080}, 0.0f, 2.0f},
                             {{3840, 1080}, 1.0f, 1.0f},
                             {{3840, 1080}, 0.5f, 1.41421f},
                             {{960, 540}, 0.5f, 0.5f},
                             // a portrait screen scales by its width alone, whatever the blend
                             {{1080, 2400}, 0.5f, 0.5625f},
                             {{1080, 2400}, 1.0f, 0.5625f},
                             {{0, 540}, 0.5f, 1.0f}};
  // Twice the width at equal height with a blend of 0.5 gives 2^0.5 * 1^0.5 = 1.41421, where an
  // arithmetic mean would give 1.5. A screen with no width yields scale 1.
  auto& canvas = *AddCanvas("Canvas").GetComponent<platform::Canvas>();
  for (const auto& c : cases) {
    canvas.matchWidthOrHeight = c.matchWidthOrHeight;
    EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
  }
  // A portrait width of its own: the reference turned on its side holds 1080 across.
  canvas.portraitWidth = 1080.0f;
  EXPECT_NEAR(canvas.ScaleFactorFor({1080, 2400}), 1.0f, 1e-4f);
  EXPECT_NEAR(canvas.ScaleFactorFor({540, 960}), 0.5f, 1e-4f);
  EXPECT_NEAR(canvas.ScaleFactorFor({1920, 1080}), 1.0f, 1e-4f);  // landscape is as before
}

struct PlaceCase {
  const char* what;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, size;
  ScreenRect expected;
};

TEST_F(LayoutTest, AnchorsPivotAndStretchPlaceTheElementOnTheScreen) {
  const PlaceCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {430, 245, 100, 50}},
      {"from the bottom-left", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {200, 100}, {20, 10, 100, 50}},
      {"from the top-right", {1, 1}, {1, 1}, {1, 1}, {-40, -20}, {200, 100}, {840, 480, 100, 50}},
      {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {0, 0}, {200, 100}, {455, 220, 100, 50}},
      {"stretched over all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 960, 540}},
      {"stretched along the bottom, inset", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-100, 80}, {25, 5, 910, 40}},
  };
  platform::SceneObject& canvas = AddCanvas("Canvas");
  // One element serves the whole table; a case writes all five fields, so nothing carries over. In
  // the top-right case the anchor is (960, 540) and the halved offset puts the pivot at (940,
  // 530); taking off 100 by 50 gives the corner (840, 480).
  auto& layout = harness.World().CreateObject("Element", &canvas).AddComponent<LayoutRect>();
  for (const auto& c : cases) {
    layout.anchorMin = c.anchorMin;
    layout.anchorMax = c.anchorMax;
    layout.pivot = c.pivot;
    layout.anchoredPosition = c.anchoredPosition;
    layout.size = c.size;
    // For stretched anchors the size is added to the span between them: 960 - 100 * 0.5 = 910
    // wide, centred on 480, so the left edge is at 25.
    EXPECT_EQ(layout.ScreenRect(), c.expected) << c.what;
  }
}

TEST_F(LayoutTest, ChildrenArePlacedInTheNearestParentRectangle) {
  platform::SceneObject& canvas = AddCanvas("Canvas");
  platform::SceneObject& panel = AddElement("Panel", canvas, {200, 100}, {800, 400});
  platform::SceneObject& group = harness.World().CreateObject("Group", &panel);  // no rectangle of its own
  platform::SceneObject& icon = AddElement("Icon", group, {0, 0}, {0, 0});
  auto& iconLayout = *icon.GetComponent<LayoutRect>();
  // Stretched with no size, the icon takes on its parent rectangle, which shows the ancestor used:
  // the panel's 400 by 200, not the canvas's 960 by 540.
  iconLayout.anchorMax = {1, 1};

  EXPECT_EQ(platform::ScreenRectOf(icon), (ScreenRect{100, 50, 400, 200}));
  EXPECT_EQ(platform::ScreenRectOf(canvas), (ScreenRect{0, 0, 960, 540}));
  EXPECT_EQ(platform::ScreenRectOf(group), std::nullopt);
  EXPECT_EQ(iconLayout.ScreenRect().Centre(), glm::vec2(300, 150));
}

}  // namespace
