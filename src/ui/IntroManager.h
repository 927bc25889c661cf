#pragma once
// Drives the intro scene: after its title card has shown for 3 seconds, the main menu takes over; a tap,
// a click or any key takes the player there at once.

#include "platform/object/Component.h"

class IntroManager : public platform::Component {
 public:
  static void Bind();

  void OnStart() override;
  void OnFrame() override;
  void LoadMainMenu();
};
