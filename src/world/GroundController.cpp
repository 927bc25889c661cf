#include "world/GroundController.h"

#include "platform/reflect/Bind.h"

void GroundController::Bind() {
  using G = GroundController;
  using CommonObjectModel::CollisionMessage;
  platform::BindComponent<G>("GroundController")
      .Field("moving", &G::moving)
      .Operation("StartMoveLoop", &G::StartMoveLoop)
      .Operation("Restart", &G::Restart)
      .Operation("OnGameObjectCollision", static_cast<void (G::*)(std::string)>(&G::OnGameObjectCollision))
      .Operation("OnGameObjectCollision", static_cast<void (G::*)(CollisionMessage)>(&G::OnGameObjectCollision));
}

void GroundController::StartMoveLoop() { moving = true; }

void GroundController::Restart() { moving = false; }

void GroundController::OnGameObjectCollision(std::string) {}

void GroundController::OnGameObjectCollision(CommonObjectModel::CollisionMessage) {}
