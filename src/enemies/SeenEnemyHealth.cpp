/*
 * Appends object and health pairs to the list, first from the spawner's active enemies, then for
 * the current boss, and leaves entries already there alone.
 */
#include "enemies/SeenEnemyHealth.h"

#include "enemies/BossController.h"
#include "enemies/EnemySpawner.h"

void ListEnemyHealth(platform::HealthList& out) {
  EnemySpawner* spawner = EnemySpawner::Instance.Get();
  if (!spawner) return;
  // An entry whose reference yields no object is skipped.
  for (const CommonObjectModel::EnemyDescription& enemy : spawner->activeEnemies)
    if (const platform::SceneObject* object = enemy.pointer.Get()) out.emplace_back(object, enemy.health);
  // The boss controller sits beside the spawner.
  const BossController* bosses = spawner->GetObject().GetComponent<BossController>();
  if (!bosses || !bosses->currentBoss) return;
  if (const platform::SceneObject* model = bosses->currentBoss->model.Get())
    out.emplace_back(model, bosses->currentBoss->currentHealth);
}
