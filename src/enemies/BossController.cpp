#include "enemies/BossController.h"

#include "platform/reflect/Bind.h"

void BossController::Bind() {
  platform::BindComponent<BossController>("BossController")
      .Operation("Reset", &BossController::Reset)
      .Operation("AreAllBossesDefeated", &BossController::AreAllBossesDefeated);
}
