// The player against the real ground pieces at the real speed: walls carry it back and it is never
// inside ground, it can still jump and land, runs back to x = 0, steps onto a low lip, is stopped by a
// ceiling, and dies when carried out of the play field. Each case also at frames of 0.3 s.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/CollisionTags.h"
#include "platform/object/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/GameplayScene.h"

namespace {

using platform::SceneObject;

// How deep the physics' resting contact may sink the player into a top.
constexpr float kResting = 0.03f;

class PlayerFootingTest : public test::GameplayScene, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    GameplayScene::SetUp();
    player = platform::Find("Player");
  }
  // Every new segment is `name`; the first arrives with its left end at x = 15.
  void RunInto(const std::string& name) {
    for (auto& entry : ground->segmentPool) entry.segmentPiece = platform::Templates::Current().Get(name);
    game->PlayerStart();
  }
  // The ground of the newest segment rises to `top`.
  void RaiseNewestGround(float top) {
    auto& box = *ground->segments.back()->Child(0).GetComponent<platform::BoxCollider>();
    const float bottom = box.center.y - box.size.y / 2;
    box.size.y = top - bottom;
    box.center.y = (top + bottom) / 2;
  }
  float Delta() const { return static_cast<float>(GetParam()); }
  void Frame() {
    harness.Frames(1, GetParam());
    deepest = std::max(deepest, DeepestOverlap());
  }
  void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += Delta()) Frame();
  }
  void Jump() {
    game->PlayerJump();
    Frame();
  }
  // The deepest overlap of the player's box with any ground piece (the smaller of its two extents).
  float DeepestOverlap() const {
    const platform::Bounds body = Body().Bounds();
    float deepestHere = 0;
    for (const auto& segment : ground->segments)
      for (size_t i = 0; i < segment->ChildCount(); ++i) {
        const SceneObject& piece = segment->Child(i);
        if (piece.tag != CollisionTags::kGround) continue;
        const platform::Bounds box = piece.GetComponent<platform::BoxCollider>()->Bounds();
        const float across = std::min(body.max.x, box.max.x) - std::max(body.min.x, box.min.x);
        const float along = std::min(body.max.y, box.max.y) - std::max(body.min.y, box.min.y);
        deepestHere = std::max(deepestHere, std::min(across, along));
      }
    return deepestHere;
  }
  const platform::BoxCollider& Body() const { return *player->GetComponent<platform::BoxCollider>(); }
  float X() const { return player->GetTransform().Position().x; }
  float Feet() const { return Body().Bounds().min.y; }
  float Head() const { return Body().Bounds().max.y; }

  SceneObject* player = nullptr;
  float deepest = 0;
};

// A plain ground piece at the real speed comes as a wall of the given height; the newest segment arrives
// with its left end at x = 15, after 2.4 s.
TEST_P(PlayerFootingTest, AWallCarriesThePlayerBackUntilItDiesAtTheLeftEdge) {
  RunInto("SegmentPlain");
  RaiseNewestGround(3);
  float lowestX = 0;
  for (float t = 0; t < 8 && game->playerState != PlayerState::Dead; t += Delta()) {
    Frame();
    lowestX = std::min(lowestX, X());
  }
  EXPECT_EQ(game->playerState, PlayerState::Dead);
  EXPECT_LT(lowestX, ground->bottomLeft.x + 1.0f) << "carried to the left edge";
  EXPECT_LT(Feet(), kResting) << "not lifted onto the wall";
  EXPECT_LE(deepest, kResting);
}

TEST_P(PlayerFootingTest, JumpsOntoAWallItIsPressedAgainstThenRunsBackToTheMiddle) {
  RunInto("SegmentPlain");
  RaiseNewestGround(3);
  for (float t = 0; t < 8 && X() > -2.0f; t += Delta()) Frame();
  ASSERT_LE(X(), -2.0f) << "carried back";
  Jump();
  RunFor(1.0f);
  EXPECT_EQ(game->playerState, PlayerState::Running) << "the ground landed it";
  EXPECT_NEAR(Feet(), 3, kResting) << "on top of the wall";
  RunFor(0.8f);
  EXPECT_NEAR(X(), 0, 0.05f) << "ran back once nothing held it";
  EXPECT_LE(deepest, kResting);
}

// The high step: a gap of 4 reaches the player after 3 s, the step's face 0.67 s later.
constexpr float kHighStepTop = 3.8f;

TEST_P(PlayerFootingTest, AJumpTooLowForTheHighStepIsPushedBackAndFallsIntoTheGap) {
  RunInto("SegmentHighStep");
  RunFor(3.25f);  // just over the gap, so that the jump meets the face
  Jump();
  float lowestX = 0;
  for (float t = 0; t < 3 && game->playerState != PlayerState::Dead; t += Delta()) {
    Frame();
    lowestX = std::min(lowestX, X());
  }
  EXPECT_EQ(game->playerState, PlayerState::Dead);
  EXPECT_LT(lowestX, -0.1f) << "pushed back by the face";
  EXPECT_LE(deepest, kResting);
}

TEST_P(PlayerFootingTest, TheAirJumpCarriesThePlayerOntoTheHighStep) {
  RunInto("SegmentHighStep");
  RunFor(2.7f);
  Jump();
  RunFor(0.3f);
  Jump();
  bool stoodOnTop = false;
  for (float t = 0; t < 1.2f; t += Delta()) {
    Frame();
    stoodOnTop = stoodOnTop || (std::abs(Feet() - kHighStepTop) < kResting && game->playerState == PlayerState::Running);
  }
  EXPECT_TRUE(stoodOnTop);
  EXPECT_NE(game->playerState, PlayerState::Dead);
  EXPECT_LE(deepest, kResting);
}

TEST_P(PlayerFootingTest, ALowLipIsSteppedOntoWithoutHoldingThePlayerBack) {
  RunInto("SegmentPlain");
  RaiseNewestGround(0.15f);
  RunFor(3.0f);
  EXPECT_NEAR(Feet(), 0.15f, kResting);
  EXPECT_GT(X(), -0.1f);
}

TEST_P(PlayerFootingTest, ALedgeOverheadStopsARisingPlayer) {
  RunInto("SegmentLedge");
  // The ledge (underside at 2.5, from x = -2 to 3 of its segment) is over the player from 2.9 s to 3.9 s.
  RunFor(3.2f);
  Jump();
  float highestHead = 0;
  for (float t = 0; t < 0.4f; t += Delta()) {
    Frame();
    highestHead = std::max(highestHead, Head());
  }
  EXPECT_LE(highestHead, 2.5f + kResting);
  EXPECT_LE(deepest, kResting);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, PlayerFootingTest, ::testing::Values(1.0 / 60.0, 0.3),
                         [](const ::testing::TestParamInfo<double>& frame) { return frame.param < 0.1 ? std::string("Smooth") : std::string("Slow"); });

}  // namespace
