#pragma once
// The main menu's quit control: hidden where the app cannot quit (a web page, which the player closes).

#include "platform/object/Component.h"

class QuitButton : public platform::Component {
 public:
  static void Bind();

  void OnCreate() override;
};
