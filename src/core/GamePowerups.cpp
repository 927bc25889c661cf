// Powerups the player picks up.
#include "core/GameController.h"

void GameController::HandlePowerupPickup(platform::Ref<platform::SceneObject>) {}

void GameController::PowerupPickupGeneral(platform::Ref<platform::SceneObject>) {}
