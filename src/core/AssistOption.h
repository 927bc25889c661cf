#pragma once
// ASSIST, the fairer balance a player may choose: the rising curve of RunPacing with its calm while a
// boss attacks, flyers drifting through the player's column and sinking slower, boss shots aimed at a
// player in the air. Off, the game plays by its own fixed rules. Remembered under the stored key
// "Assist" (1 on); the start menu's toggle, the game-over panel's offer, --assist and a script's
// `setting set Assist 1` turn it on. A run keeps the choice it started with, and the marks on the HUD
// and on the game-over panel show it, so that a score made with it is never taken for one without.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameController;
namespace platform {
class Text;
}

class AssistOption : public platform::Component {
 public:
  static void Bind();
  static constexpr const char* kStoredKey = "Assist";
  // Whether the stored settings hold ASSIST on (exactly 1).
  static bool StoredOn();

  platform::Ref<GameController> game;
  platform::Ref<platform::Text> toggleLabel;                 // the start menu's toggle; none: no toggle
  std::vector<platform::Ref<platform::SceneObject>> marks;  // shown while the run is one with ASSIST

  void OnStart() override;

  // The start menu's toggle, between runs.
  void Toggle();
  // The game-over panel's offer: on for the next run, which its button has just begun.
  void TurnOn();

 private:
  void Store(bool on);
  // The stored choice becomes the run's: the game, the marks and the toggle's label follow it.
  void Apply();
};
