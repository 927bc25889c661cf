/*
 * Makes a boss entry's fields reachable by name through the reflection layer, the state that
 * changes during a run (health, flags, phase) as well as the values a scene sets.
 */
#include "enemies/Boss.h"

#include "platform/reflect/Bind.h"

void Boss::Bind() {
  platform::BindRecord<Boss>("Boss")
      .Field("model", &Boss::model)
      .Field("scoreTrigger_Stalk", &Boss::scoreTrigger_Stalk)
      .Field("scoreTrigger_Attack", &Boss::scoreTrigger_Attack)
      .Field("currentHealth", &Boss::currentHealth)
      .Field("totalHealth", &Boss::totalHealth)
      .Field("initialPosition", &Boss::initialPosition)
      .Field("bossIsActive", &Boss::bossIsActive)
      .Field("bossIsDefeated", &Boss::bossIsDefeated)
      .Field("phase", &Boss::phase);
}
