#pragma once
// The real gameplay scene at 1920x1080 (the camera sees x from -10.7 to 10.7 and y from -2 to 10), loaded
// and one frame in, with the hub, the ground and the spawner at hand.

#include <gtest/gtest.h>

#include "GameTypes.h"
#include "common/CollisionMessage.h"
#include "core/GameController.h"
#include "enemies/EnemySpawner.h"
#include "platform/base/BuildSettings.h"
#include "platform/object/Copy.h"
#include "platform/object/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestEngine.h"
#include "ui/SoundManager.h"
#include "world/GroundController.h"

namespace test {

class GameplayScene : public ::testing::Test {
 protected:
  void SetUp() override {
    BindGameTypes();
    harness.engine->random.Seed(5);
    ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
    harness.Frames(1);
    FindTheScene();
  }

  // AGAIN on the game-over menu: the scene loads afresh at the frame's end and starts in the next frame;
  // the hub and the rest at hand are then the fresh scene's.
  void PlayAgain() {
    game->RestartGame();
    harness.Frames(2);
    FindTheScene();
  }

  // What a test fixture keeps of the scene beside these is found again in its own override, after this.
  virtual void FindTheScene() {
    game = platform::Find("GameController")->GetComponent<GameController>();
    ground = platform::Find("GroundController")->GetComponent<GroundController>();
    spawner = platform::Find("EnemySpawner")->GetComponent<EnemySpawner>();
    sounds = platform::Find("SoundManager")->GetComponent<SoundManager>();
  }

  // A run begun on plain ground (no gap to fall into), the player settled on it.
  void StartRun(int settleFrames = 30) {
    ground->segmentSpawnLimit = 1;
    game->PlayerStart();
    harness.Frames(settleFrames);
  }

  // A flying enemy of the scene's templates ("Demon", "Wisp") listed with that health, as a spawn makes it.
  platform::SceneObject& AddFlyer(const char* kind, glm::vec3 at, int health) {
    const platform::SceneObject& original = *platform::Find(std::string("EnemyTemplates/") + kind);
    platform::SceneObject& copy = platform::Copy(original, at, glm::quat(1, 0, 0, 0), &spawner->GetObject());
    spawner->activeEnemies.push_back({health, &copy});
    return copy;
  }

  // One of the gun's own bullets, flying from `from` at `velocity`.
  platform::SceneObject& Fire(glm::vec3 from, glm::vec3 velocity) {
    platform::SceneObject& shot = platform::Copy(*platform::Find("Gun/Bullet"), from, glm::quat(1, 0, 0, 0));
    shot.SetActive(true);
    shot.RequireComponent<platform::RigidBody>().velocity = velocity;
    return shot;
  }

  platform::SceneObject& Thing(const char* tag) {
    platform::SceneObject& thing = harness.World().CreateObject(tag);
    thing.tag = tag;
    return thing;
  }

  static CommonObjectModel::CollisionMessage Touch(platform::SceneObject& sender, platform::SceneObject& other) {
    return {sender.tag, other.tag, &sender, &other, {}};
  }

  // Death-burst pool entries now playing.
  int BurstsPlaying() const {
    int playing = 0;
    for (const auto& burst : spawner->enemiDieParticles)
      playing += burst->RequireComponent<platform::ParticleSystem>().IsPlaying() ? 1 : 0;
    return playing;
  }

  TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  GameController* game = nullptr;
  GroundController* ground = nullptr;
  EnemySpawner* spawner = nullptr;
  SoundManager* sounds = nullptr;
};

}  // namespace test
