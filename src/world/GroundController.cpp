/*
 * Lays ground across the camera's view, scrolls it left and turns scrolling time into score. At
 * the start the field is measured, the x positions where pieces come and go are derived from its
 * width, and the space between them is filled; each step needs the one before. StartMoveLoop then
 * sets moving, which gates both the shift in each frame and the two routines that replace pieces
 * past cleanUpPoint. The game's paused flag holds all of this without ending the routines.
 */
#include "world/GroundController.h"

#include <cmath>

#include "core/GameController.h"
#include "platform/object/Copy.h"
#include "platform/object/MissingReference.h"
#include "platform/object/World.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/reflect/Bind.h"
#include "platform/render/Camera.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

namespace {

// New segments follow the rightmost copy at this fixed spacing, whatever segmentSize says.
constexpr float kSegmentSpacing = 10;
// One segment at most is replaced per step, which at a spacing of 10 keeps up with speeds to about
// 200 units a second.
constexpr double kSegmentStepSeconds = 0.05;
// The play-field outline touches nothing; it only marks the field.
constexpr const char* kPlayFieldLayer = "PlayField";

float LocalX(const platform::SceneObject& object) { return object.GetTransform().LocalPosition().x; }

}  // namespace

void GroundController::Bind() {
  using G = GroundController;
  using CommonObjectModel::CollisionMessage;
  // The routine names must match the strings StartMoveLoop passes. OnGameObjectCollision is bound
  // twice under one name, the casts picking the overload.
  platform::BindComponent<G>("GroundController")
      .Field("segmentPool", &G::segmentPool)
      .Field("segments", &G::segments)
      .Field("spawnPoint", &G::spawnPoint)
      .Field("screenSize", &G::screenSize)
      .Field("segmentSize", &G::segmentSize, platform::AboveZero())  // 0 would never fill the screen
      .Field("travelSpeed", &G::travelSpeed)
      .Field("cleanUpPoint", &G::cleanUpPoint)
      .Field("segmentSpawnLimit", &G::segmentSpawnLimit)
      .Field("moving", &G::moving)
      .Field("segmentPoolHolder", &G::segmentPoolHolder)
      .Field("game", &G::game)
      .Field("backgroundLayerPool", &G::backgroundLayerPool)
      .Field("bgLayer1", &G::bgLayer1)
      .Field("bgLayerPool", &G::bgLayerPool)
      .Field("bgSegments", &G::bgSegments)
      .Field("edgePoints", &G::edgePoints)
      .Field("bottomLeft", &G::bottomLeft)
      .Field("topLeft", &G::topLeft)
      .Field("topRight", &G::topRight)
      .Field("bottomRight", &G::bottomRight)
      .Field("activeGroundEnemies", &G::activeGroundEnemies)
      .Field("powerups", &G::powerups)
      .Field("powerupChance", &G::powerupChance)
      .Field("powerupsChancesIntervals", &G::powerupsChancesIntervals)
      .Field("lastScoreUpdate", &G::lastScoreUpdate)
      .Field("scoreUpdateInterval", &G::scoreUpdateInterval)
      .Field("bgBoltParticle", &G::bgBoltParticle)
      .Field("bgFlyingEnemies", &G::bgFlyingEnemies)
      .Field("lastSpawnSegment", &G::lastSpawnSegment)
      .Operation<&G::StartMoveLoop>("StartMoveLoop")
      .Operation<&G::Restart>("Restart")
      .Operation<&G::GetPlayFieldSize>("GetPlayFieldSize")
      .Operation<&G::SpawnInitalField>("SpawnInitalField")
      .Operation<&G::SpawnSegment>("SpawnSegment")
      .Operation<&G::ClearSegment>("ClearSegment")
      .Operation<&G::CleanAll>("CleanAll")
      .Operation<&G::SpawnBackgroundObject2>("SpawnBackgroundObject2")
      .Operation<&G::MoveBgFlyingEnemiesDecoration>("MoveBgFlyingEnemiesDecoration")
      .Operation<&G::SpawnPowerup>("SpawnPowerup")
      .Operation<&G::SetPowerupPosition>("SetPowerupPosition")
      .Operation<&G::ActivateGroundEnemies>("ActivateGroundEnemies")
      .Operation<&G::DissableGroundEnemies>("DissableGroundEnemies")
      .Operation<static_cast<void (G::*)(std::string_view)>(&G::OnGameObjectCollision)>("OnGameObjectCollision")
      .Operation<static_cast<void (G::*)(const CollisionMessage&)>(&G::OnGameObjectCollision)>("OnGameObjectCollision")
      .Routine("SegmentMoveLoop", &G::SegmentMoveLoop)
      .Routine("BgMoveLoop", &G::BgMoveLoop);
}

// --- start-up

void GroundController::OnStart() {
  GetPlayFieldSize();
  SetSpawnAndCleanUpPoints();
  // Replaces whatever the scene stored, so that the random pick covers the whole pool.
  segmentSpawnLimit = static_cast<int>(segmentPool.size());
  SpawnInitalField();
  TintFlyers();
}

// Runs again after a change of view, so it must stay repeatable: the outline collider is created
// once and later only given new points. Throws without a main camera.
void GroundController::GetPlayFieldSize() {
  const platform::Camera* main = platform::Camera::Main();
  if (!main) throw platform::MissingReference("no main camera to measure the play field from");
  const platform::Camera& camera = *main;
  measuredAspect_ = camera.Aspect();
  const float distance = camera.nearClip;
  const auto width = static_cast<float>(camera.PixelWidth()), height = static_cast<float>(camera.PixelHeight());
  auto corner = [&](float x, float y) { return glm::vec2(camera.ScreenToWorld({x, y, distance})); };
  bottomLeft = corner(0, 0);
  topLeft = corner(0, height);
  topRight = corner(width, height);
  bottomRight = corner(width, 0);

  auto* outline = GetObject().GetComponent<platform::EdgeCollider2D>();
  if (!outline) {
    outline = &GetObject().AddComponent<platform::EdgeCollider2D>();
    outline->layer = kPlayFieldLayer;
  }
  // The first corner is repeated at the end to close the outline.
  edgePoints = {bottomLeft, topLeft, topRight, bottomRight, bottomLeft};
  outline->SetPoints(edgePoints);
  screenSize = std::abs(bottomLeft.x - bottomRight.x);
}

void GroundController::SetSpawnAndCleanUpPoints() {
  // Repeated addition, as the layout was tuned with it.
  const float half = segmentSize * 0.5f;
  // With segmentSize 10 and screenSize 28, s goes from -5 through 5 to 15, the first value not
  // below 14, which gives a spawnPoint of 20 and a cleanUpPoint of -20.
  float s = 0 - half;
  while (s < screenSize * 0.5f) s += segmentSize;
  spawnPoint = s + half;
  cleanUpPoint = -(s + half);
}

// A resized window or a rotated phone: the camera shows more or less of the world's width, at the same
// height. The segments laid stay where they are and the field's edges are measured again; the points
// where segments come and go lie beyond the widest view's edges (20 against 14 units at 21:9), so the
// ground laid already reaches any new edge.
void GroundController::FollowViewShape() {
  const platform::Camera* camera = platform::Camera::Main();
  // The aspect is stored by GetPlayFieldSize, so the measuring is done once per change and not in
  // each frame.
  if (!camera || camera->Aspect() == measuredAspect_) return;
  GetPlayFieldSize();
  SetSpawnAndCleanUpPoints();
}

void GroundController::SpawnInitalField() {
  // For points at 20 and -20 and a segmentSize of 10 this is 3, so four segments are laid, at -20,
  // -10, 0 and 10.
  const int last = static_cast<int>(std::abs(spawnPoint - cleanUpPoint) / segmentSize) - 1;
  if (last < 0) return;
  // The opening ground is made of pool entry 0 alone, the plain one, and gets neither powerups nor
  // activated enemies.
  const platform::SceneObject& plain = *segmentPool.at(0).segmentPiece;
  for (int i = 0; i <= last; ++i) {
    const glm::vec3 position(cleanUpPoint + static_cast<float>(i) * segmentSize, 0, 0);
    segments.push_back(&platform::Copy(plain, position, glm::quat(1, 0, 0, 0)));
  }
  for (int i = 0; i <= last; ++i) SpawnBackgroundObject2(0, cleanUpPoint + static_cast<float>(i) * kSegmentSpacing);
}

// --- the run

void GroundController::StartMoveLoop() {
  // A second call while running would start another pair of loops.
  if (moving) return;
  // Set before the routines start, because they run only while it is true.
  moving = true;
  StartRoutine("SegmentMoveLoop");
  StartRoutine("BgMoveLoop");
}

// Clears first, since SpawnInitalField appends to the lists. Resetting lastSpawnSegment lets the
// first new segment be any entry of the pool.
void GroundController::Restart() {
  CleanAll();
  SpawnInitalField();
  lastScoreUpdate = 0;
  lastSpawnSegment = 0;
}

void GroundController::OnFrame() {
  FollowViewShape();
  if (moving && !game->paused) {
    const float delta = platform::Clock::FrameDelta();
    for (const auto& segment : segments) {
      if (!segment) continue;
      platform::Transform& transform = segment->GetTransform();
      transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(-travelSpeed * delta, 0, 0));
    }
    MoveBackground(delta);
    CountDistance(delta);
    MoveBolt();
  }
  // Outside the check above, so the flyers go on while the ground stands still.
  MoveBgFlyingEnemiesDecoration();
}

// Despite its name, lastScoreUpdate holds the seconds scrolled since the last point, not a time of
// day.
void GroundController::CountDistance(float delta) {
  lastScoreUpdate += delta;
  if (lastScoreUpdate >= scoreUpdateInterval) {
    game->AddScore(1);
    lastScoreUpdate = 0;  // the excess is dropped
  }
}

void GroundController::MoveBolt() {
  // True for scores 0, 8, 16 and so on. For as long as such a score stands, the bolt jumps to a
  // new x in each unpaused frame, keeping its height and depth.
  if ((game->score & 7) != 0) return;
  if (!bgBoltParticle) throw platform::MissingReference("GroundController.bgBoltParticle is not set");
  platform::Transform& bolt = bgBoltParticle->GetTransform();
  glm::vec3 position = bolt.Position();
  position.x = platform::Random::Range(topLeft.x, topRight.x);
  bolt.SetPosition(position);
}

platform::Routine GroundController::SegmentMoveLoop() {
  while (moving) {
    if (!game->paused) {
      for (const auto& segment : segments) {
        if (segment && LocalX(*segment) <= cleanUpPoint) {
          ClearSegment(segment);
          SpawnSegment();
          // Clearing and spawning both change the list being walked, so the loop must not go on.
          break;
        }
      }
    }
    co_await platform::WaitSeconds(kSegmentStepSeconds);
  }
}

// Needs at least one segment still in the list, as the new one is placed from the last. With two
// or more pool entries, special pieces never follow each other: after a pick of 2 the next is 0,
// and only then is the choice free again.
void GroundController::SpawnSegment() {
  int pick = platform::Random::Range(0, segmentSpawnLimit);
  if (segmentSpawnLimit >= 2) {
    // After any entry but the plain one, the plain one follows.
    if (lastSpawnSegment != 0) pick = 0;
    lastSpawnSegment = pick;
  }
  const platform::SceneObject& piece = *segmentPool.at(static_cast<size_t>(pick)).segmentPiece;
  platform::SceneObject& copy = platform::Copy(piece, {spawnPoint, 0, 0}, glm::quat(1, 0, 0, 0));
  ActivateGroundEnemies(&copy);
  copy.SetParent(nullptr);
  // Placed from the rightmost copy and not left at spawnPoint, so that the lateness of a step
  // opens no gap: with the last one at 9.7, the new one goes to 19.7.
  copy.GetTransform().SetLocalPosition({LocalX(*segments.back()) + kSegmentSpacing, 0, 0});
  SpawnPowerup(&copy);
  segments.push_back(&copy);
}

// The reference is taken by value because callers pass an element of segments, which the erase
// removes before the object is destroyed.
void GroundController::ClearSegment(platform::Ref<platform::SceneObject> segment) {
  if (!segment) return;
  std::erase(segments, segment);
  platform::Destroy(*segment);
}

void GroundController::CleanAll() {
  // Walked from the back, so that erasing an entry does not shift those still to be visited.
  for (size_t i = segments.size(); i-- > 0;) ClearSegment(segments[i]);
  for (size_t i = bgSegments.size(); i-- > 0;) {
    platform::Ref<platform::SceneObject> piece = bgSegments[i].segment;
    bgSegments.erase(bgSegments.begin() + static_cast<std::ptrdiff_t>(i));
    platform::Destroy(piece);
  }
}
