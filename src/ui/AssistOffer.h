#pragma once
// The game-over panel's offer of ASSIST: after a number of deaths in a row before the first boss came,
// shown once in a launch to a player who plays without it. Counted each time the panel opens.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class BossController;
class GameController;

class AssistOffer : public platform::Component {
 public:
  static void Bind();

  platform::Ref<GameController> game;
  platform::Ref<BossController> bosses;
  platform::Ref<platform::SceneObject> offer;  // its button, hidden until offered
  int earlyDeathsBeforeOffer = 3;

  void OnEnable() override;
};
