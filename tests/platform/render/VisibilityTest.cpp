/*
 * Checks when renderers count as seen and whether their world bounds stay current. A SightLog on
 * the same object records the reports, and the tests move or switch the renderer, run several
 * frames and compare the whole list, so a repeated or missing report shows up. The frames run
 * without a render target, so visibility is worked out even when nothing is drawn.
 */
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
  // Kept in order of arrival, since the tests compare the sequence as well as the number.
  std::vector<std::string> reports;
};

class VisibilityTest : public RenderTest {
 protected:
  VisibilityTest() {
    // The fixture is built anew for each test, but a static local is initialised once per process,
    // so the type is bound a single time.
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
  // Centred on 14, the square spans 13 to 15. Several frames are run at each place to show that a
  // report is not repeated while nothing changes.
  Frames(3);
  EXPECT_TRUE(log.reports.empty());
  shape.GetTransform().SetLocalPosition({10.5f, 0, 0});  // its left edge is in view
  Frames(3);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible"}));
  EXPECT_TRUE(shape.IsVisible());
  shape.GetTransform().SetLocalPosition({-4, 2, 0});
  Frames(3);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible"}));
  // Its right edge is now at -10.5, just past the view's left edge at -10.
  shape.GetTransform().SetLocalPosition({-11.5f, 0, 0});
  Frames(3);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible", "invisible"}));
  EXPECT_FALSE(shape.IsVisible());
}

// Bounds are kept between frames; after each kind of change they must be those a fresh renderer at the
// same pose gives.
TEST_F(VisibilityTest, KeptBoundsFollowEveryChangeOfPoseArtAndFlips) {
  // Spans x 0 to 3 and y -1 to 2. Unlike the square it is not symmetric about its origin, so a
  // flip moves its bounds.
  harness.assets.Write("art/bar.json", R"({"shapes": [{"rect": [0, -1, 3, 2], "color": "#00ff00"}]})");
  platform::ShapeRenderer& kept = Square("Kept", {1, 2, 0});
  platform::SceneObject& holder = harness.World().CreateObject("Holder");
  // Under a parent, the bounds must also follow changes that do not touch the shape's own
  // transform.
  kept.GetObject().SetParent(&holder, false);
  auto boundsOf = [](const platform::ShapeRenderer& shape) {
    platform::Bounds bounds;
    EXPECT_TRUE(shape.WorldBounds(bounds));
    return bounds;
  };
  // The lambdas below capture nothing, so they convert to this plain function pointer.
  struct Change {
    const char* name;
    void (*apply)(platform::SceneObject& parent, platform::ShapeRenderer& shape);
  };
  // The changes add up and their order matters: the flip comes after the art has become the bar.
  // After the first, the square's centre is at (1 - 3.1, 2 + 0.7) = (-2.1, 2.7), so its bounds run
  // from (-3.1, 1.7) to (-1.1, 3.7).
  const Change changes[] = {
      {"holder moved", [](auto& parent, auto&) { parent.GetTransform().SetLocalPosition({-3.1f, 0.7f, 2}); }},
      {"holder turned", [](auto& parent, auto&) { parent.GetTransform().SetLocalEulerAngles({0, 0, 30}); }},
      {"own scale", [](auto&, auto& shape) { shape.GetTransform().SetLocalScale({2, 0.5f, 1}); }},
      {"other art", [](auto&, auto& shape) { shape.art = "bar"; }},
      {"holder moved again", [](auto& parent, auto&) { parent.GetTransform().SetLocalPosition({4, -1, 2}); }},
      {"flipped", [](auto&, auto& shape) { shape.flipX = true; }},  // the bar is off its centre
  };
  (void)boundsOf(kept);
  for (const Change& change : changes) {
    change.apply(holder, kept);
    // Has no parent, so the world pose of the kept shape can be set as its local one, and it has
    // no earlier bounds to reuse.
    platform::ShapeRenderer& fresh = Square("Fresh", {0, 0, 0});
    fresh.art = kept.art;
    fresh.flipX = kept.flipX;
    fresh.GetTransform().SetLocalScale(kept.GetTransform().LossyScale());
    fresh.GetTransform().SetLocalRotation(kept.GetTransform().Rotation());
    fresh.GetTransform().SetLocalPosition(kept.GetTransform().Position());
    const platform::Bounds got = boundsOf(kept), want = boundsOf(fresh);
    EXPECT_NEAR(got.min.x, want.min.x, 1e-5) << change.name;
    EXPECT_NEAR(got.min.y, want.min.y, 1e-5) << change.name;
    EXPECT_NEAR(got.max.x, want.max.x, 1e-5) << change.name;
    EXPECT_NEAR(got.max.y, want.max.y, 1e-5) << change.name;
    EXPECT_EQ(got.min.z, want.min.z) << change.name;
  }
}

TEST_F(VisibilityTest, DepthOutsideTheClipPlanesIsNotInView) {
  camera->farClip = 50;
  platform::ShapeRenderer& shape = Square("Square", {0, 0, 45});  // 55 in front of the camera
  auto& log = shape.GetObject().AddComponent<SightLog>();
  Frames(2);
  EXPECT_TRUE(log.reports.empty());
  // 40 in front of the camera, within the far clip of 50. The square was centred on the screen all
  // along, so depth alone decides.
  shape.GetTransform().SetLocalPosition({0, 0, 30});
  Frames(2);
  EXPECT_EQ(log.reports, std::vector<std::string>({"visible"}));
}

TEST_F(VisibilityTest, ARendererSwitchedOffInViewIsToldInvisibleOnce) {
  platform::ShapeRenderer& shape = Square("Square", {0, 0, 0});
  auto& log = shape.GetObject().AddComponent<SightLog>();
  Frames(2);
  shape.SetEnabled(false);
  // The log is a component of its own and stays enabled, so it still hears that the renderer went
  // out of sight.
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
