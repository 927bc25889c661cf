#pragma once
// The main menu's WATCH BEST RUN: shown when a replay of the best run is kept beside the save (and the
// app can show one); pressed, the window shows that replay and comes back to the main menu.

#include "platform/object/Component.h"

class WatchBestRun : public platform::Component {
 public:
  static void Bind();

  void OnCreate() override;
  void Watch();
};
