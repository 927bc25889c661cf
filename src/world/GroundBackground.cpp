// GroundController's background layers and decorative flyers.

#include "core/GameController.h"
#include "platform/object/Copy.h"
#include "platform/object/World.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "world/GroundController.h"

namespace {

constexpr float kBackgroundDepth = 2;
// The first flyer's z; each further one lies one unit on (70, 71, 72), so that no two share a
// depth.
constexpr float kFlyerFirstDepth = 70;
// TintFlyers colours children 0 to 4 of each flyer, so each needs at least five, all with a
// ShapeRenderer.
constexpr size_t kFlyerPieces = 5;
constexpr double kBackgroundStepSeconds = 0.1;
const platform::Color kFlyerTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The first parameter is ignored: the layer comes from the pool entry drawn. An empty pool makes
// at() throw.
void GroundController::SpawnBackgroundObject2(int, float x) {
  const int pick = platform::Random::Range(0, static_cast<int>(bgLayerPool.size()));
  const BackgroundSegmentObject& entry = bgLayerPool.at(static_cast<size_t>(pick));
  // Anywhere from the field's bottom to its top: the ruins' art fades out downwards, so that a piece
  // reads as a ruin at any height and never as a slab across the sky.
  const float y = platform::Random::Range(bottomLeft.y, topLeft.y);
  platform::SceneObject& copy = platform::Copy(*entry.segment, {x, y, kBackgroundDepth}, glm::quat(1, 0, 0, 0));
  bgSegments.push_back({entry.layer, &copy, entry.speedModifier});
}

void GroundController::MoveBackground(float delta) {
  for (const auto& piece : bgSegments) {
    if (!piece.segment) continue;
    platform::Transform& transform = piece.segment->GetTransform();
    // Dividing by the layer number gives the parallax: at travelSpeed 6, layer 1 moves 6 units a
    // second and layer 3 only 2. The layer must therefore not be 0.
    const float step = -travelSpeed * delta / static_cast<float>(piece.layer);
    transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(step, 0, 0));
  }
}

// Replaces at most one piece per step. While paused it keeps waiting and checking; it ends once
// moving is false.
platform::Routine GroundController::BgMoveLoop() {
  while (moving) {
    if (!game->paused) {
      for (size_t i = 0; i < bgSegments.size(); ++i) {
        // A copy, not a reference: the entry is erased before the piece is destroyed.
        const platform::Ref<platform::SceneObject> piece = bgSegments[i].segment;
        if (piece && piece->GetTransform().LocalPosition().x < cleanUpPoint) {
          bgSegments.erase(bgSegments.begin() + static_cast<std::ptrdiff_t>(i));
          platform::Destroy(piece);
          SpawnBackgroundObject2(0, spawnPoint);
          // The erase and the new entry have shifted the list, so the scan starts afresh at the
          // next step.
          break;
        }
      }
    }
    co_await platform::WaitSeconds(kBackgroundStepSeconds);
  }
}

void GroundController::TintFlyers() {
  for (const auto& flyer : bgFlyingEnemies) {
    for (size_t i = 0; i < kFlyerPieces; ++i)
      flyer.pointer->Child(i).RequireComponent<platform::ShapeRenderer>().material.color = kFlyerTint;
  }
}

// Called on every frame, even when the ground stands still or the game is paused. A flyer given a
// new flight is only placed at its start; it begins to move on the next call.
void GroundController::MoveBgFlyingEnemiesDecoration() {
  for (size_t i = 0; i < bgFlyingEnemies.size(); ++i) {
    BackgroundFlyingEnemy& flyer = bgFlyingEnemies[i];
    if (flyer.reachedGoal)
      ChooseFlight(flyer, i);
    else
      Fly(flyer);
  }
}

void GroundController::ChooseFlight(BackgroundFlyingEnemy& flyer, size_t index) {
  // The draws come in this order: direction, left height, right height.
  const int fromRight = platform::Random::Range(0, 2);
  const float depth = kFlyerFirstDepth + static_cast<float>(index);
  // Both ends lie one unit outside the field, so flyers turn round out of view.
  const glm::vec3 left(bottomLeft.x - 1, platform::Random::Range(bottomLeft.y, topLeft.y), depth);
  const glm::vec3 right(bottomRight.x + 1, platform::Random::Range(bottomRight.y, topRight.y), depth);
  platform::Transform& transform = flyer.pointer->GetTransform();
  glm::vec3 scale = transform.LocalScale();
  if (fromRight == 1) {
    flyer.fromPoint = right;
    flyer.toPoint = left;
    flyer.side = 0;
    // The sign is set from the absolute value, so earlier flights' mirroring does not add up.
    scale.x = std::abs(scale.x);
  } else {
    flyer.fromPoint = left;
    flyer.toPoint = right;
    flyer.side = 1;
    scale.x = -std::abs(scale.x);  // mirrored to face right
  }
  transform.SetLocalScale(scale);
  flyer.reachedGoal = false;
  transform.SetPosition(flyer.fromPoint);
}

// Moves at the full speed across and half of it up or down: at speed 4, half a second gives 2
// units sideways and 1 vertically. The goal's height only decides between up and down.
void GroundController::Fly(BackgroundFlyingEnemy& flyer) {
  const float delta = platform::Clock::FrameDelta();
  const float sx = flyer.fromPoint.x > flyer.toPoint.x ? -1.0f : 1.0f;
  const float sy = flyer.fromPoint.y > flyer.toPoint.y ? -1.0f : 1.0f;
  platform::Transform& transform = flyer.pointer->GetTransform();
  const glm::vec3 position =
      transform.Position() + glm::vec3(sx * flyer.speed * delta, sy * flyer.speed * delta * 0.5f, 0);
  transform.SetPosition(position);
  // Only x counts as arrival, compared in the direction of flight, since the height need not match
  // the goal's.
  const bool arrived = flyer.side == 0 ? position.x < flyer.toPoint.x : position.x > flyer.toPoint.x;
  if (arrived) flyer.reachedGoal = true;
}
