/*
 * Checks how the fixture's camera maps pixels to world units and back, and which camera counts as
 * the main one.
 */
#include <gtest/gtest.h>

#include "RenderTest.h"

namespace {

using test::RenderTest;

TEST_F(RenderTest, ScreenToWorldAndBackMeetAgain) {
  camera->GetTransform().SetLocalPosition({3, 2, -10});
  const glm::vec3 world = camera->ScreenToWorld({150, 25, 10});
  // 10 pixels a unit around the camera's centre at pixel (100, 50).
  EXPECT_FLOAT_EQ(world.x, 3 + 5.0f);
  // Screen y grows upwards: pixel 25 is 25 below the centre, so 2.5 units down. The z of 10 is the
  // distance from the camera at -10, which gives world z 0.
  EXPECT_FLOAT_EQ(world.y, 2 - 2.5f);
  EXPECT_FLOAT_EQ(world.z, 0);
  const glm::vec3 back = camera->WorldToScreen(world);
  EXPECT_NEAR(back.x, 150, 1e-3);
  EXPECT_NEAR(back.y, 25, 1e-3);
  EXPECT_NEAR(back.z, 10, 1e-3);
}

TEST_F(RenderTest, TheViewIsSizeHalfTheHeightAndFollowsTheScreensAspect) {
  EXPECT_EQ(camera->PixelWidth(), 200);
  EXPECT_EQ(camera->PixelHeight(), 100);
  const platform::ViewRect view = camera->View();
  EXPECT_FLOAT_EQ(view.min.x, -10);
  // Half the height is 5 and the aspect 200 / 100 = 2, so half the width is 10.
  EXPECT_FLOAT_EQ(view.max.x, 10);
  EXPECT_FLOAT_EQ(view.min.y, -5);
  EXPECT_FLOAT_EQ(view.max.y, 5);
  // The corners of the screen are the corners of the view.
  EXPECT_FLOAT_EQ(camera->ScreenToWorld({0, 0, 0}).x, -10);
  EXPECT_FLOAT_EQ(camera->ScreenToWorld({200, 100, 0}).y, 5);
}

TEST_F(RenderTest, TheMainCameraIsTheOneTaggedSo) {
  platform::SceneObject& other = harness.World().CreateObject("Other");
  other.AddComponent<platform::Camera>();
  EXPECT_EQ(platform::Camera::Main(), camera);
  // With the tagged camera disabled, the untagged one takes its place.
  camera->SetEnabled(false);
  EXPECT_EQ(platform::Camera::Main(), other.GetComponent<platform::Camera>());
}

}  // namespace
