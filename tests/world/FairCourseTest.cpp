// The course is fair to a human: a scripted player that reads the ground ahead and presses jump with a
// timing error of up to 100 ms (6 frames) survives three minutes in most seeds, and the same player
// pressing on time never dies. Enemies are taken by a shield that never runs out: the course is on trial.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "GameTypes.h"
#include "common/CollisionTags.h"
#include "core/GameController.h"
#include "platform/base/BuildSettings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/TestEngine.h"
#include "world/GroundController.h"

namespace {

using platform::SceneObject;

constexpr int kRunFrames = 3 * 60 * 60;
constexpr int kSeeds = 20;
constexpr int kMaxError = 6;  // frames either way
// A player this low has fallen into a gap (the shield's short invulnerability may hide the kill zone).
constexpr float kBelowTheGround = -3;

struct Piece {
  float left, right, top, bottom;
};

// Leaves the floor when its end is this far past the player's front, and meets a rise this far ahead.
constexpr float kTakeOffOverhang = 0.6f;
constexpr float kRiseLead = 1.8f;

// Presses jump a fixed lead before each gap edge or rise ahead, and the air jump at the top of the arc;
// each press comes `error` frames off, drawn anew for every press.
class ScriptedPlayer {
 public:
  ScriptedPlayer(GameController& game, GroundController& ground, int maxError, unsigned seed)
      : game_(game), ground_(ground), maxError_(maxError), errors_(seed) {}

  void Frame() {
    if (pressAt_ && frame_ >= *pressAt_) {
        game_.PlayerJump();
      pressAt_.reset();
    }
    if (!pressAt_) Plan();
    ++frame_;
  }

 private:
  void Plan() {
    const platform::Bounds body = game_.player->GetComponent<platform::BoxCollider>()->Bounds();
    const float velocityY = game_.player->GetComponent<platform::RigidBody>()->velocity.y;
    if (game_.playerState == PlayerState::Areal) {
      if (!game_.jumpedOnce && velocityY <= 0 && !airJumpPlanned_) Press(0), airJumpPlanned_ = true;
      return;
    }
    airJumpPlanned_ = false;
    // Frames until the player must leave: the end of the ground it stands on, or a rise ahead.
    std::vector<Piece> pieces = Pieces();
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.left < b.left; });
    const float feet = body.min.y;
    std::optional<Piece> support;
    for (const Piece& piece : pieces) {
      const bool under = piece.left < body.max.x && piece.right > body.min.x && std::abs(piece.top - feet) < 0.3f;
      if (under && (!support || piece.right > support->right)) support = piece;
    }
    std::optional<float> distance;
    if (support) {
      for (const Piece& piece : pieces)  // ground that goes on at the same height is one floor
        if (piece.left <= support->right + 0.01f && piece.right > support->right && std::abs(piece.top - support->top) < 0.05f)
          support->right = piece.right;
      distance = support->right - body.max.x + kTakeOffOverhang;
    }
    for (const Piece& piece : pieces) {
      const bool wall = piece.left >= body.max.x - 0.05f && piece.top > feet + 0.2f && piece.bottom < body.max.y;
      if (wall) {
        distance = std::min(distance.value_or(1e9f), piece.left - body.max.x - kRiseLead);
        break;
      }
    }
    if (!distance) return;
    const int nominal = static_cast<int>(std::floor(*distance / (ground_.travelSpeed / 60.0f)));
    if (nominal <= maxError_) Press(nominal);
  }

  void Press(int nominal) {
    std::uniform_int_distribution<int> error(-maxError_, maxError_);
    pressAt_ = frame_ + std::max(0, nominal + (maxError_ ? error(errors_) : 0));
  }

  std::vector<Piece> Pieces() const {
    std::vector<Piece> pieces;
    for (const auto& segment : ground_.segments)
      for (size_t i = 0; i < segment->ChildCount(); ++i) {
        const SceneObject& child = segment->Child(i);
        if (child.tag != CollisionTags::kGround) continue;
        const platform::Bounds box = child.GetComponent<platform::BoxCollider>()->Bounds();
        pieces.push_back({box.min.x, box.max.x, box.max.y, box.min.y});
      }
    return pieces;
  }

  GameController& game_;
  GroundController& ground_;
  int maxError_;
  std::mt19937 errors_;
  int frame_ = 0;
  std::optional<int> pressAt_;
  bool airJumpPlanned_ = false;
};

// Seconds survived, up to three minutes.
float Survive(unsigned seed, int maxError) {
  BindGameTypes();
  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  harness.engine->random.Seed(seed);
  if (!harness.engine->LoadSceneNow("Gameplay")) return 0;
  harness.Frames(1);
  auto& game = *platform::Find("GameController")->GetComponent<GameController>();
  auto& ground = *platform::Find("GroundController")->GetComponent<GroundController>();
  game.PlayerStart();
  ScriptedPlayer player(game, ground, maxError, seed);
  for (int frame = 0; frame < kRunFrames; ++frame) {
    // The course alone is on trial: a shield that never runs out takes every enemy.
    game.isShieldOn = true;
    game.shieldLevel = 3;
    player.Frame();
    harness.Frames(1);
    const bool fell = game.player->GetTransform().Position().y < kBelowTheGround;
    if (game.playerState == PlayerState::Dead || fell) return static_cast<float>(frame) / 60;
  }
  return kRunFrames / 60.0f;
}

TEST(FairCourseTest, APlayerPressingOnTimeNeverDiesAndOneUpTo100msOffSurvivesMostSeeds) {
  int survivors = 0;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    EXPECT_EQ(Survive(seed, 0), kRunFrames / 60.0f) << "seed " << seed << " on time";
    const float seconds = Survive(seed, kMaxError);
    if (seconds >= kRunFrames / 60.0f) ++survivors;
    std::printf("seed %2u: %5.1f s with errors of up to 100 ms\n", seed, seconds);
  }
  std::printf("%d of %d seeds survive three minutes with errors of up to 100 ms\n", survivors, kSeeds);
  EXPECT_GT(survivors, kSeeds / 2);
}

}  // namespace
