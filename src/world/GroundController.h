#pragma once
// The scrolling world: measures the play field from the camera (again whenever the view changes shape),
// lays ground segments across it and
// scrolls them left, replacing the leftmost with a new one drawn from the pool; awards a point per
// half second of scrolling; scrolls the background layers, flies the decorative flyers, puts
// powerups on new segments and brings their ground enemies to life.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "common/CollisionMessage.h"
#include "common/EnemyDescription.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Bounds.h"
#include "platform/reflect/Color.h"
#include "platform/time/Routine.h"
#include "world/WorldRecords.h"

class GameController;

class GroundController : public platform::Component {
 public:
  static void Bind();

  std::vector<CommonObjectModel::Segment> segmentPool;
  std::vector<platform::Ref<platform::SceneObject>> segments;
  float spawnPoint = 2;
  float screenSize = 1;
  float segmentSize = 1;
  float travelSpeed = 1;
  float cleanUpPoint = -1;
  int segmentSpawnLimit = 1;
  bool moving = false;
  platform::Ref<platform::SceneObject> segmentPoolHolder;
  platform::Ref<GameController> game;
  std::vector<platform::Ref<platform::SceneObject>> backgroundLayerPool;
  std::vector<platform::Ref<platform::SceneObject>> bgLayer1;
  std::vector<BackgroundSegmentObject> bgLayerPool;
  std::vector<BackgroundSegmentObject> bgSegments;
  std::vector<glm::vec2> edgePoints;
  glm::vec2 bottomLeft{0.0f}, topLeft{0.0f}, topRight{0.0f}, bottomRight{0.0f};
  std::vector<CommonObjectModel::EnemyDescription> activeGroundEnemies;
  std::vector<platform::Ref<platform::SceneObject>> powerups;
  float powerupChance = 50;
  std::vector<float> powerupsChancesIntervals;
  float lastScoreUpdate = 0;
  float scoreUpdateInterval = 0.5f;
  platform::Ref<platform::SceneObject> bgBoltParticle;
  std::vector<BackgroundFlyingEnemy> bgFlyingEnemies;
  int lastSpawnSegment = 0;

  void OnStart() override;
  void OnFrame() override;

  // Segments
  void StartMoveLoop();
  void Restart();
  void GetPlayFieldSize();
  void SpawnInitalField();
  void SpawnSegment();
  void ClearSegment(platform::Ref<platform::SceneObject> segment);
  void CleanAll();
  platform::Routine SegmentMoveLoop();

  // Background and flyers
  void SpawnBackgroundObject2(int layer, float x);
  platform::Routine BgMoveLoop();
  void MoveBgFlyingEnemiesDecoration();

  // Powerups
  void SpawnPowerup(platform::Ref<platform::SceneObject> segment);
  void SetPowerupPosition(platform::Ref<platform::SceneObject> powerup, platform::Ref<platform::SceneObject> segment);
  // The node itself, then its descendants depth first (pre-order); empty for a missing node.
  std::vector<platform::SceneObject*> GetAllChildrenObjects(platform::SceneObject* node) const;
  // The bounds of the holder's box collider; zero bounds at the origin without one.
  platform::Bounds GetColliderPoints(const platform::SceneObject& holder) const;

  // Ground enemies
  // Brings every node tagged "Enemy" in the tree to life and records it (new segments only).
  void ActivateGroundEnemies(platform::Ref<platform::SceneObject> segment);
  void DissableGroundEnemies();
  void OnGameObjectCollision(std::string_view msg);
  // A visible ground enemy hit by a bullet, or touched by the shielded player, dies.
  void OnGameObjectCollision(const CommonObjectModel::CollisionMessage& cm);

 private:
  void SetSpawnAndCleanUpPoints();
  void FollowViewShape();
  void TintFlyers();
  void MoveBackground(float delta);
  void CountDistance(float delta);
  void MoveBolt();
  void ChooseFlight(BackgroundFlyingEnemy& flyer, size_t index);
  void Fly(BackgroundFlyingEnemy& flyer);
  void HearContactsOf(platform::SceneObject& enemy);

  float measuredAspect_ = 0;  // the camera's when the play field was last measured
};
