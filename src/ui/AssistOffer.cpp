/*
 * Each time the component is enabled, it updates the run of early deaths and decides whether the
 * offer shows, with the count and the offered mark kept in GlobalVariables.
 */
#include "ui/AssistOffer.h"

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "enemies/BossController.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

void AssistOffer::Bind() {
  platform::BindComponent<AssistOffer>("AssistOffer")
      .Field("game", &AssistOffer::game)
      .Field("bosses", &AssistOffer::bosses)
      .Field("offer", &AssistOffer::offer)
      .Field("earlyDeathsBeforeOffer", &AssistOffer::earlyDeathsBeforeOffer);
}

void AssistOffer::OnEnable() {
  GlobalVariables& launch = *GlobalVariables::Instance;
  const Boss* first = bosses->bosses.empty() ? nullptr : &bosses->bosses.front();
  const bool beforeFirstBoss = first && !first->bossIsActive && !first->bossIsDefeated;
  // No boss at all, or a first one that is active or defeated, sets the count to 0. With the
  // default of 3, the third early opening in a row gives 3 >= 3 and is due.
  launch.earlyDeathsInARow = beforeFirstBoss ? launch.earlyDeathsInARow + 1 : 0;
  const bool due = !launch.assistOffered && !game->assist && launch.earlyDeathsInARow >= earlyDeathsBeforeOffer;
  if (due) launch.assistOffered = true;
  offer->SetActive(due);
}
