#pragma once
// The flying-enemy spawner. For now: the calls of the run loop and the collision interface; spawning,
// movement and hits come with the enemies.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "common/CollisionMessage.h"
#include "common/EnemyDescription.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class EnemySpawner : public platform::Component, public CommonObjectModel::CollisionHandler {
 public:
  static void Bind();
  static inline platform::Ref<EnemySpawner> Instance;  // the most recently created

  void OnCreate() override { Instance = this; }

  std::vector<CommonObjectModel::EnemyDescription> activeEnemies;
  bool moveEnemy = false;
  std::vector<platform::Ref<platform::SceneObject>> visibleEnemies;

  void StartGame() {}
  void Restart() {}
  void AddToVisibleEnemies(platform::Ref<platform::SceneObject> obj);
  void RemoveFromVisibleEmenies(platform::Ref<platform::SceneObject> obj);
  void DestroyEnemyObject(platform::Ref<platform::SceneObject> go);
  void PlayDeathParticle(glm::vec3 pos);
  void KillEnemy(platform::Ref<platform::SceneObject> pointer);
  void OnGameObjectCollision(std::string msg) override;
  void OnGameObjectCollision(CommonObjectModel::CollisionMessage cm) override;
};
