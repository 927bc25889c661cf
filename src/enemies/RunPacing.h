#pragma once
// ASSIST's rising curve: a table of score -> spawn interval, cap and flyer health, a calmer pair for
// while a boss attacks (so that the gun can serve both), and the distance after the last boss at which
// the run is won. Sits beside the spawner and the boss controller, whose thresholds finish the curve,
// so that the balance of a run is read in one place. Nothing is pushed: under ASSIST the spawner asks
// for the step in force each time it spawns; without it the spawner keeps its own fixed values.

#include <optional>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class BossController;
class GameController;

// From `score` on (until the next step's): a flyer every `spawnInterval` seconds, at most
// `maximumEnemies` at once, each taking 1 to `mostHealth` hits.
struct SpawnStep {
  int score = 0;
  float spawnInterval = 2.5f;
  int maximumEnemies = 8;
  int mostHealth = 7;

  static void Bind();
};

class RunPacing : public platform::Component {
 public:
  static void Bind();

  std::vector<SpawnStep> steps;  // by rising score
  float fightSpawnInterval = 4;  // at least this while a boss attacks
  int fightMaximumEnemies = 2;   // at most this
  int endDistance = 1000;        // the score past which a run with every boss defeated is won
  platform::Ref<BossController> bosses;
  platform::Ref<GameController> game;

  void OnCreate() override;
  void OnStart() override;

  // The step in force at that score; the first one below the first step's score; null without steps.
  const SpawnStep* StepAt(int score) const;
  // The step in force now, calmed while a boss attacks; null without steps.
  std::optional<SpawnStep> Now() const;
};
