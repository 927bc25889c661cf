/*
 * Copies the score, the kill count and the new-best result from the game controller whenever it is
 * enabled; changes made while the panel stays open are not picked up.
 */
#include "ui/RunResult.h"

#include <string>

#include "core/GameController.h"
#include "platform/gui/Text.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

void RunResult::Bind() {
  platform::BindComponent<RunResult>("RunResult")
      .Field("game", &RunResult::game)
      .Field("scoreValue", &RunResult::scoreValue)
      .Field("killsValue", &RunResult::killsValue)
      .Field("newBest", &RunResult::newBest);
}

void RunResult::OnEnable() {
  scoreValue->text = std::to_string(game->score);
  if (killsValue) killsValue->text = std::to_string(game->kills);
  newBest->SetActive(game->IsNewBest());
}
