#include "enemies/EnemySpawner.h"

#include "platform/reflect/Bind.h"

void EnemySpawner::Bind() {
  using E = EnemySpawner;
  using CommonObjectModel::CollisionMessage;
  platform::BindComponent<E>("EnemySpawner")
      .Operation("StartGame", &E::StartGame)
      .Operation("Restart", &E::Restart)
      .Operation("OnGameObjectCollision", static_cast<void (E::*)(std::string)>(&E::OnGameObjectCollision))
      .Operation("OnGameObjectCollision", static_cast<void (E::*)(CollisionMessage)>(&E::OnGameObjectCollision));
}

void EnemySpawner::OnGameObjectCollision(std::string) {}

void EnemySpawner::OnGameObjectCollision(CommonObjectModel::CollisionMessage) {}

void EnemySpawner::AddToVisibleEnemies(platform::Ref<platform::SceneObject>) {}

void EnemySpawner::RemoveFromVisibleEmenies(platform::Ref<platform::SceneObject>) {}

void EnemySpawner::DestroyEnemyObject(platform::Ref<platform::SceneObject>) {}

void EnemySpawner::PlayDeathParticle(glm::vec3) {}

void EnemySpawner::KillEnemy(platform::Ref<platform::SceneObject>) {}
