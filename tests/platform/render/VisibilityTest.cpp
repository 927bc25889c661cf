#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTest.h"
#include "platform/reflect/Bind.h"

namespace {

using test::RenderTest;

// Counts the visibility reports its object gets.
class SightLog : public platform::Component {
 public:
  void OnBecameVisible() override { reports.push_back("visible"); }
  void OnBecameInvisible() override { reports.push_back("invisible"); }
  std::vector<std::string> reports;
};

class VisibilityTest : public RenderTest {
 protected:
  VisibilityTest() {
    static const bool bound = [] {
      platform::BindComponent<SightLog>("VisibilityTest.SightLog");
      return true;
    }();
    (void)bound;
  }
};

TEST_F(VisibilityTest, EnteringAndLeavingTheViewIsToldOnceEach) {
  // The view reaches x = 10; the square is 2 wide.
  platform::ShapeRenderer& shape = Square("Square", {14, 0, 0});
  auto& log = shape.GetObject().AddComponent<SightLog>();
  Frames(3);
  EXPECT_TRUE(log.reports.empty());
  shape.GetTransform().SetLocalPosition({10.5f, 0, 0});  // its left edge is in view
  Frames(3);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible"}));
  EXPECT_TRUE(shape.IsVisible());
  shape.GetTransform().SetLocalPosition({-4, 2, 0});
  Frames(3);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible"}));
  shape.GetTransform().SetLocalPosition({-11.5f, 0, 0});
  Frames(3);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible", "invisible"}));
  EXPECT_FALSE(shape.IsVisible());
}

TEST_F(VisibilityTest, DepthOutsideTheClipPlanesIsNotInView) {
  camera->farClip = 50;
  platform::ShapeRenderer& shape = Square("Square", {0, 0, 45});  // 55 in front of the camera
  auto& log = shape.GetObject().AddComponent<SightLog>();
  Frames(2);
  EXPECT_TRUE(log.reports.empty());
  shape.GetTransform().SetLocalPosition({0, 0, 30});
  Frames(2);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible"}));
}

TEST_F(VisibilityTest, ARendererSwitchedOffInViewIsToldInvisibleOnce) {
  platform::ShapeRenderer& shape = Square("Square", {0, 0, 0});
  auto& log = shape.GetObject().AddComponent<SightLog>();
  Frames(2);
  shape.SetEnabled(false);
  Frames(3);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible", "invisible"}));
  shape.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible", "invisible", "visible"}));
}

TEST_F(VisibilityTest, HeadlessFramesDrawNothing) {
  Square("Square", {0, 0, 0});
  Frames(2);
  EXPECT_FALSE(harness.engine->renderer.HasTarget());
  EXPECT_EQ(harness.engine->renderer.LastFrame().submissions, 0);
}

}  // namespace
