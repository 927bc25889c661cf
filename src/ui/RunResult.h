#pragma once
// The game-over panel's account of the run: the run's score (its distance), the enemies it killed, and
// the new-best line when the run beat the best score it started with. Written each time the panel opens.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameController;
namespace platform {
class Text;
}

class RunResult : public platform::Component {
 public:
  static void Bind();

  platform::Ref<GameController> game;
  platform::Ref<platform::Text> scoreValue;
  platform::Ref<platform::Text> killsValue;  // none: not shown
  platform::Ref<platform::SceneObject> newBest;

  void OnEnable() override;
};
