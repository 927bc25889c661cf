/*
 * Registers the enemy record's fields with the reflection layer, so they can be reached by name.
 */
#include "common/EnemyDescription.h"

#include "platform/reflect/Bind.h"

namespace CommonObjectModel {

void BindEnemyDescription() {
  platform::BindRecord<EnemyDescription>("EnemyDescription")
      .Field("health", &EnemyDescription::health)
      .Field("pointer", &EnemyDescription::pointer);
}

}  // namespace CommonObjectModel
