#pragma once
// The flying-enemy spawner. For now: the calls of the run loop and the collision interface; spawning,
// movement and hits come with the enemies.

#include <string>

#include "common/CollisionMessage.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class EnemySpawner : public platform::Component, public CommonObjectModel::CollisionHandler {
 public:
  static void Bind();
  static inline platform::Ref<EnemySpawner> Instance;  // the most recently created

  void OnCreate() override { Instance = this; }

  void StartGame() {}
  void Restart() {}
  void OnGameObjectCollision(std::string msg) override;
  void OnGameObjectCollision(CommonObjectModel::CollisionMessage cm) override;
};
