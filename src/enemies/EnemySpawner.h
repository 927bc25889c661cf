#pragma once
// The flying enemies: copies them at the spawn points on a timer with a random health, drifts them
// towards the player's column and lets them sink, counts bullet hits, and removes them with a burst of
// embers when they die or touch the ground, the kill zone or the player. Keeps the list of enemies on
// screen that ground enemies share and the bomb empties, and launches a meteor at the player every
// period (MeteorShower.cpp); the meteor lives in the same lists.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "common/CollisionMessage.h"
#include "common/EnemyDescription.h"
#include "platform/object/Component.h"
#include "platform/object/CopyPool.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

class GameController;
class GroundController;
class RunPacing;
struct SpawnStep;

class EnemySpawner : public platform::Component, public CommonObjectModel::CollisionHandler {
 public:
  static void Bind();
  static inline platform::Ref<EnemySpawner> Instance;  // the most recently created

  std::vector<CommonObjectModel::EnemyDescription> activeEnemies;
  std::vector<platform::Ref<platform::SceneObject>> enemyPool;
  platform::Ref<GameController> game;
  float spawnInterval = 0.1f;
  int maximumEnemies = 8;
  int mostHealth = 7;  // a flyer comes with 1 to this many hits
  bool moveEnemy = false;
  std::vector<platform::Ref<platform::SceneObject>> spawnVectors;
  std::vector<platform::Ref<platform::SceneObject>> visibleEnemies;
  std::vector<platform::Ref<platform::SceneObject>> enemiDieParticles;
  std::vector<platform::Ref<platform::SceneObject>> hitSparkParticles;  // a bullet's hit on one that lives on
  // How flyers move, units a second: towards the player's column (x = 0) and down, fast outside the
  // slow band around y = 0, parked within `columnHalfWidth` of the column. Under ASSIST they fly on
  // across it the way they face, are taken out of play beyond x = +-`goneBeyond`, and sink slower in
  // the band.
  float driftSpeed = 1.25f;
  float columnHalfWidth = 0.3f;
  float slowBandHalfHeight = 5.5f;
  float slowSinkSpeed = 0.3f;
  float fastSinkSpeed = 1.0f;
  float goneBeyond = 16;
  float assistSlowSinkSpeed = 0.2f;
  // ASSIST's rising curve, which paces the spawns in place of the fixed values above; none: those always.
  platform::Ref<RunPacing> pacing;

  // The meteor shower
  platform::Ref<GroundController> ground;
  platform::Ref<platform::SceneObject> meteorTemplate;
  float meteorShowerTime = 5;
  platform::Ref<platform::SceneObject> meteorSpawnPoint;
  platform::Ref<platform::SceneObject> meteor;
  // Shown at the top edge where the next meteor will enter, through its warning; none: no marker.
  platform::Ref<platform::SceneObject> meteorMarker;

  void OnCreate() override;
  void OnFrame() override;

  void StartGame();
  void Restart();
  platform::Routine SpawnEnemy();
  void AddToVisibleEnemies(platform::Ref<platform::SceneObject> obj);
  void RemoveFromVisibleEmenies(platform::Ref<platform::SceneObject> obj);
  void DestroyEnemyObject(platform::Ref<platform::SceneObject> go);
  void PlayDeathParticle(glm::vec3 pos);
  void PlayHitSparks(glm::vec3 pos);
  void KillEnemy(platform::Ref<platform::SceneObject> pointer);
  // The bomb: every enemy on screen dies as KillEnemy would kill it, front first, in one pass over each
  // list. Returns how many of them were not the meteor.
  int KillEveryOnScreen();
  void OnGameObjectCollision(std::string_view msg) override;
  void OnGameObjectCollision(const CommonObjectModel::CollisionMessage& cm) override;

  void SpawnMeteor();

  // Whether the object is listed in visibleEnemies.
  bool IsOnScreen(const platform::SceneObject& object) const;

 private:
  // The interval, cap and health range in force: the curve's under ASSIST, else the fixed fields.
  SpawnStep Pace() const;
  bool DriftsThrough() const;
  void SpawnOneEnemy(int mostHealthNow);
  platform::CopyPool& CopiesOf(size_t templateIndex);
  void MoveEnemies();
  float Drift(const platform::SceneObject& enemy) const;
  float Sink(float y) const;
  bool FlewAway(platform::SceneObject& enemy);
  void RunMeteorShower();
  bool MeteorInFlight() const;
  void PushMeteor() const;
  // Chooses where the next meteor starts and shows the marker where it will enter the view.
  void AimMeteor();
  void ForgetMeteorAim();
  void ShowMeteorMarker() const;
  void HitByProjectile(platform::SceneObject& sender);
  static void PlayFromPool(const std::vector<platform::Ref<platform::SceneObject>>& pool, glm::vec3 pos);
  // The first entry of activeEnemies for that object, or the end.
  std::vector<CommonObjectModel::EnemyDescription>::iterator FindActive(const platform::SceneObject& object);
  // The first entry of visibleEnemies for that object, or the end.
  std::vector<platform::Ref<platform::SceneObject>>::const_iterator FindOnScreen(const platform::SceneObject& object) const;
  // Switched off, destroyed if it is the spawner's own, off the screen list, with its burst.
  void Kill(platform::SceneObject& object, bool spawnedHere);

  // The bomb's lists, kept for their room: the screen list as it was, and the spawner's own enemies by
  // handle, so that a kill finds its entry without a search of the crowd.
  struct Spawned {
    std::uint64_t handle;  // index and generation in one, for sorting
    bool killed = false;
  };
  std::vector<platform::Ref<platform::SceneObject>> dying_;
  std::vector<Spawned> spawned_;

  float lastShowerTime = 0;  // seconds since scene load at the start of the meteor period
  bool meteorAimed_ = false;
  // A pool for each template of enemyPool, at its index: a spawn reuses an enemy that was destroyed.
  std::vector<std::unique_ptr<platform::CopyPool>> enemyCopies_;
};
